#!/usr/bin/env python3
"""Draws the 36 frames of the letter carousel's drum: a merry-go-round seen
from the front, turned 10 degrees further in each frame (frame 9 is a quarter
turn). Every pattern on it repeats each quarter turn, so frames 0, 9, 18 and
27 are the same picture and the drum can rest on any of them.

Run from anywhere: python3 make_drum.py  (writes drum_00.svg ... drum_35.svg
next to this file). Plain SVG only: polygons, ellipses, rects, hex colours.
"""
import math
import os

WIDTH, HEIGHT = 600, 520
CX = 300
OUTLINE = "#2b2d42"

# Roof: a cone from the apex to a rim ellipse, with a scalloped valance.
APEX_Y = 30
RIM_Y, RIM_RX, RIM_RY = 118, 280, 38
VALANCE = 30
# The central drum, its painted panels and the platform it stands on.
DRUM_R, DRUM_TOP, DRUM_BOTTOM, DRUM_RY = 165, 150, 420, 26
PLATFORM_Y, PLATFORM_RX, PLATFORM_RY, PLATFORM_SIDE = 430, 285, 44, 32
POLE_R = 240

ROOF = ("#e63946", "#fff1d0")
ROOF_BACK = ("#a4262f", "#d9c9a6")
PANELS = ("#bde0fe", "#fdf0d5")
PLATFORM_SIDES = ("#3a86ff", "#ffbe0b")
BULBS = ("#3bb273", "#8338ec")


def fmt(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def arc(cx, cy, rx, ry, a0, a1, steps=8):
    """Points of an ellipse seen as a circle on the ground: angle 0 faces the
    viewer (lowest point), positive angles to the right."""
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + rx * math.sin(a), cy + ry * math.cos(a)))
    return out


def front_part(a0, a1):
    """The part of the sector a0..a1 (degrees) that faces the viewer, or None."""
    # Bring the sector's middle into -180..180.
    mid = (a0 + a1) / 2
    shift = math.floor((mid + 180) / 360) * 360
    a0, a1 = a0 - shift, a1 - shift
    lo, hi = max(a0, -90), min(a1, 90)
    return (lo, hi) if lo < hi else None


def back_part(a0, a1):
    mid = (a0 + a1) / 2
    shift = math.floor(mid / 360) * 360
    a0, a1 = a0 - shift, a1 - shift
    lo, hi = max(a0, 90), min(a1, 270)
    return (lo, hi) if lo < hi else None


def sectors(count, turn):
    width = 360 / count
    for k in range(count):
        yield k, turn + k * width, turn + (k + 1) * width


def polygon(points, fill, stroke=True, width=4):
    line = f' stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{fmt(points)}" fill="{fill}"{line}/>'


def platform(turn):
    parts = []
    for k, a0, a1 in sectors(16, turn):
        part = front_part(a0, a1)
        if not part:
            continue
        top = arc(CX, PLATFORM_Y, PLATFORM_RX, PLATFORM_RY, *part)
        bottom = arc(CX, PLATFORM_Y + PLATFORM_SIDE, PLATFORM_RX, PLATFORM_RY, *part)
        parts.append(polygon(top + bottom[::-1], PLATFORM_SIDES[k % 2], width=3))
    parts.append(
        f'<ellipse cx="{CX}" cy="{PLATFORM_Y}" rx="{PLATFORM_RX}" ry="{PLATFORM_RY}" '
        f'fill="#f6bd60" stroke="{OUTLINE}" stroke-width="5"/>')
    parts.append(
        f'<ellipse cx="{CX}" cy="{PLATFORM_Y - 4}" rx="{PLATFORM_RX - 40}" ry="{PLATFORM_RY - 10}" '
        f'fill="#f7d08a"/>')
    return parts


def pole(angle, front):
    a = math.radians(angle)
    x = CX + POLE_R * math.sin(a)
    top = RIM_Y + VALANCE + RIM_RY * math.cos(a) * 0.8
    bottom = PLATFORM_Y + (PLATFORM_RY - 10) * math.cos(a)
    width = 12 if front else 8
    fill = "#ffd166" if front else "#c9a227"
    shape = [f'<rect x="{x - width / 2:.1f}" y="{top:.1f}" width="{width}" '
             f'height="{bottom - top:.1f}" rx="{width / 2}" fill="{fill}" '
             f'stroke="{OUTLINE}" stroke-width="{3 if front else 2}"/>']
    return shape, x, (top + bottom) / 2


def poles(turn, front):
    parts = []
    for k, a0, _ in sectors(8, turn + 22.5):
        facing = math.cos(math.radians(a0)) > 0
        if facing != front:
            continue
        shape, x, y = pole(a0, front)
        parts += shape
        r = 17 if front else 12
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{BULBS[k % 2]}" '
                     f'stroke="{OUTLINE}" stroke-width="{3 if front else 2}"/>')
    return parts


def drum(turn):
    parts = []
    for k, a0, a1 in sectors(8, turn):
        part = front_part(a0, a1)
        if not part:
            continue
        top = arc(CX, DRUM_TOP, DRUM_R, DRUM_RY, *part)
        bottom = arc(CX, DRUM_BOTTOM, DRUM_R, DRUM_RY, *part)
        parts.append(polygon(top + bottom[::-1], PANELS[k % 2], width=4))
    return parts


def roof(turn):
    parts = []
    apex = (CX, APEX_Y)
    # The far half first, darker, then the near half over it.
    for k, a0, a1 in sectors(16, turn):
        part = back_part(a0, a1)
        if part:
            parts.append(polygon([apex] + arc(CX, RIM_Y, RIM_RX, RIM_RY, *part),
                                 ROOF_BACK[k % 2], width=3))
    for k, a0, a1 in sectors(16, turn):
        part = front_part(a0, a1)
        if part:
            parts.append(polygon([apex] + arc(CX, RIM_Y, RIM_RX, RIM_RY, *part), ROOF[k % 2],
                                 width=3))
    # The valance: one scallop per sector, below the near rim.
    for k, a0, a1 in sectors(16, turn):
        part = front_part(a0, a1)
        if not part:
            continue
        rim = arc(CX, RIM_Y, RIM_RX, RIM_RY, *part)
        lo, hi = part
        mid = math.radians((lo + hi) / 2)
        depth = VALANCE * (0.6 + 0.4 * math.cos(mid))
        x0, y0 = rim[-1]
        x1, y1 = rim[0]
        cx = (x0 + x1) / 2
        cy = (y0 + y1) / 2 + depth * 2
        path = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in rim)
        path += f" Q {cx:.1f} {cy:.1f} {x1:.1f} {y1:.1f} Z"
        parts.append(f'<path d="{path}" fill="{ROOF[(k + 1) % 2]}" stroke="{OUTLINE}" '
                     f'stroke-width="3" stroke-linejoin="round"/>')
    parts.append(f'<circle cx="{CX}" cy="{APEX_Y - 6}" r="16" fill="#ffd166" '
                 f'stroke="{OUTLINE}" stroke-width="5"/>')
    return parts


def frame(index):
    turn = -10 * index  # forward frames carry the near side to the left
    body = platform(turn) + poles(turn, False) + drum(turn) + poles(turn, True) + roof(turn)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n' + "\n".join(body) + "\n</svg>\n")


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art",
                          "carousel")
    for i in range(36):
        with open(os.path.join(folder, f"drum_{i:02d}.svg"), "w") as out:
            out.write(frame(i))


if __name__ == "__main__":
    main()
