"""Full-screen backgrounds, 1920x1080: sky, hills, sun; calm in the middle."""
import math

from common import *
from items import cloud_shape

W, H = 1920, 1080


def sky(gid, top, bottom):
    return (linear_gradient(gid, [(0, top), (1, bottom)]),
            rect(0, 0, W, H, 0, f"url(#{gid})"))


def hill(points, fill, edge, sw=8):
    """A hill line through the points (x, y), closed under the screen's bottom."""
    d = f"M -40 {points[0][1]} L {points[0][0]} {points[0][1]}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mid = (x0 + x1) / 2
        d += f" C {mid} {y0} {mid} {y1} {x1} {y1}"
    d += f" L {W + 40} {points[-1][1]} L {W + 40} {H + 40} L -40 {H + 40} Z"
    return path(d, fill, edge, sw)


def sun(cx, cy, r, fill="#ffd23f", ray="#ffe680", glow="#ffffff"):
    parts = [circle(cx, cy, r * 1.9, glow, extra='fill-opacity="0.35"'),
             circle(cx, cy, r * 1.45, glow, extra='fill-opacity="0.45"')]
    for i in range(12):
        a = math.radians(i * 30 + 15)
        pts = [(cx + r * 1.15 * math.cos(a - 0.13), cy + r * 1.15 * math.sin(a - 0.13)),
               (cx + r * 1.6 * math.cos(a), cy + r * 1.6 * math.sin(a)),
               (cx + r * 1.15 * math.cos(a + 0.13), cy + r * 1.15 * math.sin(a + 0.13))]
        parts.append(polygon(pts, ray, "#f5b942", 6))
    parts.append(circle(cx, cy, r, fill, "#f5a623", 8))
    parts.append(path(f"M {cx - r * 0.6} {cy - r * 0.2} Q {cx - r * 0.5} {cy - r * 0.6} "
                      f"{cx - r * 0.15} {cy - r * 0.68}", None, "#fff3b0", 10))
    return "\n".join(parts)


def cloud(x, y, s, edge="#9cc3e6", shade="#e8f3fc"):
    return cloud_shape(x, y, s, WHITE, edge, 7, shade)


def tree(x, ground, s, crown="#5cc45a", edge="#3d9a45"):
    trunk = rect(x - 12 * s, ground - 70 * s, 24 * s, 76 * s, 8 * s, "#b07a4f", "#8a5a34", 6)
    top = circle(x, ground - 110 * s, 58 * s, crown, edge, 7)
    shine = path(f"M {x - 34 * s} {ground - 118 * s} Q {x - 30 * s} {ground - 146 * s} "
                 f"{x - 6 * s} {ground - 154 * s}", None, "#8fe08a", 9 * s)
    return "\n".join([trunk, top, shine])


def bush(x, y, s, fill="#6fcf6a", edge="#47a84a"):
    d = (f"M {x - 60 * s} {y} C {x - 70 * s} {y - 40 * s} {x - 30 * s} {y - 56 * s} "
         f"{x - 14 * s} {y - 40 * s} C {x - 6 * s} {y - 74 * s} {x + 40 * s} {y - 70 * s} "
         f"{x + 40 * s} {y - 36 * s} C {x + 70 * s} {y - 40 * s} {x + 74 * s} {y} {x + 60 * s} {y} Z")
    return path(d, fill, edge, 6)


def flowers(spots, colours=(WHITE, "#ffd23f", "#ff8fab")):
    out = []
    for i, (x, y) in enumerate(spots):
        c = colours[i % len(colours)]
        for k in range(5):
            a = math.radians(k * 72 - 90)
            out.append(circle(x + 9 * math.cos(a), y + 9 * math.sin(a), 7, c))
        out.append(circle(x, y, 5.5, "#ff9f1c"))
    return "\n".join(out)


def sparkle(x, y, s, colour):
    return rounded_star(x, y, 18 * s, 6 * s, colour, 4, colour, n=4, rotation=0)


def menu():
    defs, back = sky("sky", "#6ec3f0", "#d4f1ff")
    body = [back, sun(1660, 200, 105),
            cloud(120, 90, 0.9), cloud(760, 60, 0.6), cloud(1180, 230, 0.75),
            hill([(0, 690), (380, 610), (820, 700), (1240, 630), (1640, 690), (1920, 640)],
                 "#a6e3a0", "#84cc7f"),
            tree(300, 650, 0.9), tree(1500, 680, 0.8), tree(1580, 700, 0.6, "#7dd36b"),
            hill([(0, 860), (520, 770), (1000, 850), (1480, 780), (1920, 850)], "#7ccf6c",
                 "#5cb152"),
            bush(180, 830, 1.1), bush(1760, 835, 1.0),
            flowers([(420, 880), (520, 920), (760, 960), (1160, 900), (1300, 980), (1640, 930),
                     (240, 990), (900, 1020)]),
            hill([(0, 1010), (700, 960), (1400, 1000), (1920, 970)], "#63bf5a", "#4ba546")]
    write("backgrounds/menu.svg", svg(W, H, "\n".join(body), defs))


def reading():
    defs, back = sky("sky", "#8fd3f5", "#eaf8ff")
    body = [back, sun(110, 90, 90), cloud(1540, 40, 0.85), cloud(260, 250, 0.5),
            hill([(0, 950), (480, 900), (960, 960), (1440, 905), (1920, 950)], "#a6e3a0",
                 "#84cc7f"),
            bush(120, 1000, 1.0), bush(1800, 995, 1.1),
            hill([(0, 1040), (640, 1010), (1280, 1045), (1920, 1015)], "#7ccf6c", "#5cb152")]
    write("backgrounds/reading.svg", svg(W, H, "\n".join(body), defs))


def writing():
    defs, back = sky("sky", "#ffe9c7", "#fff8ec")
    edge = "#f2c9a0"
    body = [back, sun(1780, 130, 80, "#ffcf5c", "#ffe4a0", "#fff1cf"),
            cloud(60, 60, 0.7, edge, "#fff4e6"), cloud(1380, 300, 0.45, edge, "#fff4e6"),
            hill([(0, 960), (600, 910), (1200, 965), (1920, 915)], "#cdeaa0", "#aed27f"),
            flowers([(260, 990), (700, 1030), (1500, 1000), (1780, 1040)],
                    ("#ff8fab", WHITE, "#c9a8f5")),
            hill([(0, 1045), (900, 1015), (1920, 1045)], "#a9dc84", "#8cc46a")]
    write("backgrounds/writing.svg", svg(W, H, "\n".join(body), defs))


def cards():
    defs, back = sky("sky", "#cbbcff", "#f4efff")
    body = [back,
            sparkle(140, 130, 1.2, WHITE), sparkle(300, 70, 0.8, "#fff3b0"),
            sparkle(1760, 110, 1.2, WHITE), sparkle(1620, 60, 0.8, "#fff3b0"),
            sparkle(1840, 260, 0.7, WHITE), sparkle(70, 300, 0.7, WHITE),
            cloud(860, 40, 0.55, "#b7a6f0", "#f1ecff"),
            hill([(0, 975), (480, 935), (960, 985), (1440, 930), (1920, 975)], "#b8e8d8",
                 "#93d2bf"),
            hill([(0, 1045), (960, 1015), (1920, 1045)], "#8fd8c0", "#6cbfa6")]
    write("backgrounds/cards.svg", svg(W, H, "\n".join(body), defs))


def build():
    for f in (menu, reading, writing, cards):
        f()
