"""The writing game's pictures: the tracing points."""
from common import *

SW = 8


def point():
    """A point still to reach: a white dot ringed in navy."""
    body = circle(50, 50, 42, WHITE, NAVY, SW) + circle(50, 50, 12, "#c9d6ea")
    write("writing/point.svg", svg(100, 100, body))


def start():
    """The first point of a stroke: green, so the child sees where to begin."""
    body = circle(50, 50, 42, GREEN, NAVY, SW) + circle(50, 50, 14, WHITE)
    write("writing/start.svg", svg(100, 100, body))


def build():
    for f in (point, start):
        f()
