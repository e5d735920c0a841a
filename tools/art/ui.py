"""Round button icons, 200x200: a coloured disc with a white picture on it."""
import math

from common import *

SIZE = 200
SW = 7

COLOURS = {
    "green": ("#3bb273", "#278a55"),
    "blue": ("#3a86ff", "#2563c9"),
    "orange": ("#ff9f1c", "#d97b00"),
    "pink": ("#ef476f", "#c22d53"),
    "purple": ("#9b5de5", "#7440bd"),
    "leaf": ("#57cc99", "#36a276"),
    "violet": ("#6c63ff", "#4a42d1"),
    "gold": ("#ffc43d", "#e0960c"),
    "teal": ("#2ec4b6", "#1c978b"),
}


def disc(colour):
    main, dark = COLOURS[colour]
    return "\n".join([
        circle(100, 100, 90, dark, NAVY, SW),
        circle(100, 94, 82, main),
        path("M 44 76 C 52 50 74 32 100 28", None, WHITE, 9, 'stroke-opacity="0.45"'),
    ])


def thick(d, width=16, colour=WHITE):
    """A line drawn as a white band with a navy outline."""
    return path(d, None, NAVY, width + 2 * SW) + path(d, None, colour, width)


def play():
    return polygon([(78, 58), (78, 132), (142, 95)], WHITE, NAVY, SW)


def next_():
    return path("M 52 82 L 100 82 L 100 58 L 148 95 L 100 132 L 100 108 L 52 108 Z", WHITE, NAVY,
                SW)


def back():
    shaft = "M 94 70 L 118 70 C 158 70 158 130 118 130 L 96 130"
    return (path(shaft, None, NAVY, 16 + 2 * SW) +
            polygon([(98, 42), (52, 70), (98, 98)], WHITE, NAVY, SW) +
            path(shaft, None, WHITE, 16))


def left():
    return thick("M 114 58 L 78 95 L 114 132", 20)


def right():
    return thick("M 86 58 L 122 95 L 86 132", 20)


def home():
    main = COLOURS["pink"][0]
    return "\n".join([
        rect(124, 48, 18, 34, 4, WHITE, NAVY, SW),  # chimney
        rect(62, 90, 76, 60, 8, WHITE, NAVY, SW),  # walls
        polygon([(100, 44), (152, 96), (48, 96)], WHITE, NAVY, SW),  # roof
        rect(88, 112, 24, 38, 8, main, NAVY, 5),  # door
    ])


def speaker():
    return polygon([(52, 78), (74, 78), (102, 54), (102, 136), (74, 112), (52, 112)], WHITE, NAVY,
                   SW)


def sound_on():
    return speaker() + thick("M 120 76 Q 132 95 120 114", 12) + thick(
        "M 136 60 Q 160 95 136 130", 12)


def sound_off():
    return speaker() + thick("M 120 76 L 154 114 M 154 76 L 120 114", 12)


def beginner():
    pot = path("M 66 118 L 134 118 L 126 156 Q 124 162 118 162 L 82 162 Q 76 162 74 156 Z",
               "#ff9f6b", NAVY, SW)
    rim = rect(60, 108, 80, 20, 8, "#ffb98f", NAVY, SW)
    stem = thick("M 100 110 L 100 84", 8, "#7ddc7a")
    leaf_l = path("M 98 88 C 90 64 62 62 54 72 C 64 92 86 96 98 88 Z", "#a6ec8f", NAVY, SW)
    leaf_r = path("M 102 80 C 112 54 140 52 148 62 C 138 84 114 88 102 80 Z", "#a6ec8f", NAVY, SW)
    star = rounded_star(100, 46, 18, 8, YELLOW, 5)
    return "\n".join([stem, leaf_l, leaf_r, rim, pot, star])


def advanced():
    mountain = path("M 36 152 L 84 80 L 104 108 L 124 84 L 164 152 Z", WHITE, NAVY, SW)
    snow = (path("M 72 98 L 84 80 L 96 98 L 88 104 L 82 98 L 76 104 Z", "#cdeefc", NAVY, 4) +
            path("M 114 98 L 124 84 L 136 102 L 128 106 L 122 100 Z", "#cdeefc", NAVY, 4))
    stars = "\n".join(rounded_star(x, y, 14, 6, YELLOW, 5) for x, y in ((62, 56), (100, 40),
                                                                        (138, 56)))
    return "\n".join([mountain, snow, stars])


def leaderboard():
    second = rect(38, 98, 44, 58, 6, "#dde4ef", NAVY, SW)
    first = rect(78, 74, 44, 82, 6, WHITE, NAVY, SW)
    third = rect(118, 112, 44, 44, 6, "#ffd9b0", NAVY, SW)
    star = rounded_star(100, 46, 20, 9, YELLOW, 5)
    return "\n".join([second, third, first, star])


def erase():
    body = (rect(50, 78, 100, 48, 12, "#ff8fab", NAVY, SW, 'transform="rotate(-30 100 102)"'))
    band = rect(90, 78, 60, 48, 12, "#3a86ff", NAVY, SW, 'transform="rotate(-30 100 102)"')
    crumbs = (path("M 44 150 L 84 150", None, WHITE, 7) + path("M 60 164 L 96 164", None, WHITE, 7))
    return "\n".join([body, band, crumbs])


ICONS = {
    "play": ("green", play),
    "next": ("green", next_),
    "back": ("orange", back),
    "left": ("blue", left),
    "right": ("blue", right),
    "home": ("pink", home),
    "sound_on": ("purple", sound_on),
    "sound_off": ("purple", sound_off),
    "beginner": ("leaf", beginner),
    "advanced": ("violet", advanced),
    "leaderboard": ("gold", leaderboard),
    "erase": ("teal", erase),
}


def gear():
    """The parents' button: a quiet grey gear with no disc, so that it does
    not call a child the way the round buttons do."""
    teeth = 8
    points = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / (teeth * 4) * 1.5
        r = 88 if i % 4 in (1, 2) else 70
        points.append((round(100 + r * math.cos(a), 1), round(100 + r * math.sin(a), 1)))
    return "\n".join([polygon(points, "#8d99ae", NAVY, SW), circle(100, 100, 30, "#edf2f4", NAVY, SW)])


def build():
    for name, (colour, glyph) in ICONS.items():
        write(f"ui/{name}.svg", svg(SIZE, SIZE, disc(colour) + "\n" + glyph()))
    write("ui/gear.svg", svg(SIZE, SIZE, gear()))
    # A white disc, tinted by the game for each child's colour.
    write("ui/disc.svg", svg(SIZE, SIZE, circle(100, 100, 92, WHITE, NAVY, SW)))
