"""Shared palette and SVG helpers for the Letter Train pictures ."""
import os

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")

NAVY = "#2b2d42"
WHITE = "#ffffff"
GI_SHADE = "#dde4ef"
RED = "#ef476f"
APPLE = "#e63946"
ORANGE = "#ff9f1c"
YELLOW = "#ffd23f"
GOLD = "#ffc43d"
GOLD_DARK = "#e59a12"
GOLD_LIGHT = "#fff0b3"
GREEN = "#57cc99"
GREEN_DARK = "#2d9a5c"
LEAF = "#70c94f"
BLUE = "#3a86ff"
SKY = "#8ecae6"
PURPLE = "#9b5de5"
PINK = "#ff8fab"
HOT_PINK = "#f15bb5"
BROWN = "#a0673a"
CREAM = "#fff6e0"
CHEEK = "#ff8fa3"
MOUTH = "#d63c4f"


def num(v):
    """Short text for a coordinate."""
    v = round(float(v), 2)
    return str(int(v)) if v == int(v) else str(v)


def attrs(fill=None, stroke=NAVY, sw=None, extra=""):
    parts = []
    parts.append(f'fill="{fill}"' if fill else 'fill="none"')
    if stroke and sw:
        parts.append(f'stroke="{stroke}" stroke-width="{num(sw)}" '
                     'stroke-linejoin="round" stroke-linecap="round"')
    if extra:
        parts.append(extra)
    return " ".join(parts)


def path(d, fill=None, stroke=NAVY, sw=None, extra=""):
    return f'<path d="{d}" {attrs(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill=None, stroke=NAVY, sw=None, extra=""):
    return f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill=None, stroke=NAVY, sw=None, extra=""):
    return (f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" '
            f'{attrs(fill, stroke, sw, extra)}/>')


def rect(x, y, w, h, rx=0, fill=None, stroke=NAVY, sw=None, extra=""):
    r = f' rx="{num(rx)}"' if rx else ""
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r} '
            f'{attrs(fill, stroke, sw, extra)}/>')


def line(x1, y1, x2, y2, stroke=NAVY, sw=6, extra=""):
    return (f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" '
            f'stroke="{stroke}" stroke-width="{num(sw)}" stroke-linecap="round" {extra}/>')


def polygon(points, fill=None, stroke=NAVY, sw=None, extra=""):
    pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(fill, stroke, sw, extra)}/>'


def group(body, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    return f"<g{t}{e}>\n{body}\n</g>"


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    import math
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, outer, inner, fill, sw, stroke=NAVY, n=5, rotation=-90):
    """A star whose points are softened by a round stroke join."""
    return polygon(star_points(cx, cy, outer, inner, n, rotation), fill, stroke, sw)


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=100):
    # nanosvg reads bounding-box gradient ends as pixels unless they are percentages.
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{num(x1)}%" y1="{num(y1)}%" x2="{num(x2)}%" '
            f'y2="{num(y2)}%">{s}</linearGradient>')


def radial_gradient(gid, stops, cx, cy, r):
    s = "".join(
        f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" '
            f'cy="{num(cy)}" r="{num(r)}">{s}</radialGradient>')


def svg(width, height, body, defs=""):
    d = f"<defs>\n{defs}\n</defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(width)}" height="{num(height)}" '
            f'viewBox="0 0 {num(width)} {num(height)}">\n{d}{body}\n</svg>\n')


def write(relative, text):
    full = os.path.join(ART, relative)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)
