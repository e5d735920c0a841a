"""Distractor pictures for the reading game, each 300x300."""
import math

from common import *

SW = 9
S = 300


def outlined_stroke(d, colour, width, edge=NAVY, sw=SW):
    """A thick line with an outline: the outline colour drawn wider underneath."""
    return path(d, None, edge, width + sw) + path(d, None, colour, width)


def eyes(xs, y, r=9, shine=True):
    out = []
    for x in xs:
        out.append(ellipse(x, y, r, r * 1.2, NAVY))
        if shine:
            out.append(circle(x + r * 0.35, y - r * 0.45, r * 0.38, WHITE))
    return "\n".join(out)


def smile(cx, cy, w, sw=6):
    return path(f"M {cx - w / 2} {cy} Q {cx} {cy + w * 0.55} {cx + w / 2} {cy}", None, NAVY, sw)


def cheeks(points, rx=13, ry=8):
    return "\n".join(ellipse(x, y, rx, ry, CHEEK, extra='fill-opacity="0.65"') for x, y in points)


def apple():
    stem = outlined_stroke("M 150 98 C 150 76 154 60 164 46", BROWN, 11)
    body = path("M 150 96 C 120 72 50 80 50 160 C 52 228 100 268 132 262 C 142 260 146 256 150 256 "
                "C 154 256 158 260 168 262 C 200 268 248 228 250 160 C 250 80 180 72 150 96 Z",
                APPLE, NAVY, SW)
    leaf = path("M 162 74 C 176 42 222 36 236 48 C 224 78 188 88 162 74 Z", LEAF, NAVY, SW)
    vein = path("M 172 70 Q 200 58 224 52", None, GREEN_DARK, 4)
    shine = path("M 84 150 C 84 126 96 110 114 104", None, "#ffb3bd", 13)
    return [stem, body, leaf, vein, shine]


def banana():
    body = path("M 58 86 C 52 170 120 248 242 214 C 256 210 256 196 242 194 "
                "C 158 200 100 150 92 84 C 90 70 60 72 58 86 Z", "#ffe15d", NAVY, SW)
    inner = path("M 84 110 C 100 168 150 198 214 200", None, "#f2c12e", 7)
    stem = rect(58, 52, 26, 36, 8, "#8d6e3f", NAVY, SW, 'transform="rotate(-8 71 70)"')
    tip = circle(246, 204, 7, "#6b4f2a")
    shine = path("M 70 100 C 72 130 84 160 104 182", None, "#fff5b8", 8)
    return [stem, body, inner, shine, tip]


def pear():
    stem = outlined_stroke("M 150 76 C 150 60 154 48 160 38", BROWN, 10)
    body = path("M 150 70 C 118 70 114 108 112 128 C 110 150 66 170 66 214 C 66 256 108 276 150 276 "
                "C 192 276 234 256 234 214 C 234 170 190 150 188 128 C 186 108 182 70 150 70 Z",
                "#b8d94a", NAVY, SW)
    leaf = path("M 158 62 C 168 34 204 30 218 40 C 206 66 178 72 158 62 Z", LEAF, NAVY, SW)
    shine = path("M 96 212 C 96 190 106 174 120 166", None, "#e6f5a6", 12)
    return [stem, body, leaf, shine]


def cat():
    fur, dark = "#ffa94d", "#e07b22"
    tail = outlined_stroke("M 206 250 C 262 246 270 190 244 170", fur, 22)
    body = path("M 100 270 C 84 230 96 180 150 176 C 204 180 216 230 200 270 Z", fur, NAVY, SW)
    belly = ellipse(150, 236, 30, 32, "#ffe0bd")
    paws = ellipse(124, 270, 20, 12, fur, NAVY, SW) + ellipse(176, 270, 20, 12, fur, NAVY, SW)
    ears = (polygon([(84, 96), (96, 30), (138, 64)], fur, NAVY, SW) +
            polygon([(216, 96), (204, 30), (162, 64)], fur, NAVY, SW) +
            polygon([(100, 78), (104, 48), (124, 66)], "#ffb3c1") +
            polygon([(200, 78), (196, 48), (176, 66)], "#ffb3c1"))
    head = ellipse(150, 120, 78, 66, fur, NAVY, SW)
    stripes = (path("M 150 56 L 150 76 M 132 58 L 136 74 M 168 58 L 164 74", None, dark, 6))
    face = [eyes((122, 178), 116, 10), cheeks([(104, 142), (196, 142)]),
            polygon([(142, 134), (158, 134), (150, 144)], "#ff6f91", NAVY, 4),
            path("M 150 144 Q 140 158 130 150 M 150 144 Q 160 158 170 150", None, NAVY, 5),
            path("M 60 132 L 98 136 M 62 150 L 98 146 M 240 132 L 202 136 M 238 150 L 202 146",
                 None, NAVY, 4)]
    return [tail, body, belly, paws, ears, head, stripes] + face


def dog():
    fur, ear = "#e9b872", "#8d5a3b"
    ears = (path("M 92 78 C 50 70 30 130 44 178 C 52 204 86 196 92 168 Z", ear, NAVY, SW) +
            path("M 208 78 C 250 70 270 130 256 178 C 248 204 214 196 208 168 Z", ear, NAVY, SW))
    head = path("M 150 52 C 220 52 236 110 230 160 C 224 220 190 252 150 252 "
                "C 110 252 76 220 70 160 C 64 110 80 52 150 52 Z", fur, NAVY, SW)
    patch = ellipse(196, 120, 26, 30, "#fff1d6")
    muzzle = ellipse(150, 196, 50, 38, "#fff1d6", NAVY, 6)
    nose = ellipse(150, 178, 18, 13, NAVY) + ellipse(145, 173, 6, 4, "#6c7293")
    mouth = path("M 150 190 L 150 204 M 126 202 Q 138 216 150 204 Q 162 216 174 202", None, NAVY, 5)
    tongue = path("M 140 212 C 140 236 160 236 160 212 Z", "#ff6f91", NAVY, 5)
    collar = path("M 96 240 Q 150 270 204 240", None, RED, 18)
    tag = circle(150, 262, 13, GOLD, NAVY, 6)
    return [ears, collar, head, patch, eyes((118, 182), 128, 11), muzzle, tongue, nose, mouth,
            tag, cheeks([(100, 180), (200, 180)], 12, 7)]


def fish():
    body_fill, fin = ORANGE, "#ff6b35"
    tail = path("M 206 150 L 270 98 Q 282 96 280 110 L 266 150 L 280 190 Q 282 204 270 202 Z",
                fin, NAVY, SW)
    top_fin = path("M 112 92 C 130 50 184 52 196 100 Z", fin, NAVY, SW)
    body = path("M 30 150 C 50 84 160 74 218 150 C 160 226 50 216 30 150 Z", body_fill, NAVY, SW)
    belly_fin = path("M 128 196 C 136 226 164 228 170 194 Z", fin, NAVY, SW)
    scales = path("M 150 118 Q 162 130 150 142 M 170 126 Q 182 138 170 150 M 150 150 Q 162 162 "
                  "150 174 M 170 156 Q 180 166 170 176", None, "#e07b22", 5)
    gill = path("M 100 116 Q 118 150 100 184", None, "#e07b22", 6)
    eye = circle(72, 136, 16, WHITE, NAVY, 6) + circle(75, 136, 8, NAVY) + circle(78, 132, 3, WHITE)
    mouth = path("M 36 160 Q 46 170 58 164", None, NAVY, 5)
    bubbles = (circle(40, 62, 12, "#cdeefc", "#3a86ff", 5) +
               circle(64, 34, 8, "#cdeefc", "#3a86ff", 4))
    return [tail, top_fin, belly_fin, body, scales, gill, eye, mouth, bubbles]


def duck():
    body_fill = "#ffd93d"
    body = path("M 54 190 C 50 150 90 136 140 150 C 170 158 196 150 222 130 "
                "C 250 140 262 180 240 220 C 222 256 180 268 140 266 C 90 264 58 236 54 190 Z",
                body_fill, NAVY, SW)
    head = circle(110, 106, 54, body_fill, NAVY, SW)
    beak = path("M 40 110 C 46 94 70 96 78 104 C 72 124 46 128 40 110 Z", ORANGE, NAVY, SW)
    wing = path("M 130 196 C 150 168 206 166 214 190 C 200 222 150 228 130 196 Z", "#f5c518",
                NAVY, 7)
    eye = eyes((104,), 94, 9)
    water = path("M 26 268 Q 56 254 86 268 Q 116 282 146 268 Q 176 254 206 268 Q 236 282 266 268",
                 None, "#3a86ff", 9)
    return [body, head, beak, wing, eye, cheeks([(132, 120)], 12, 7), water]


def ball():
    # A beach ball: its seams are half-ellipses from pole to pole, so they stay inside.
    cx, cy, r = 150, 150, 116
    top, bottom = f"{cx} {cy - r}", f"{cx} {cy + r}"
    seams = [-r, -82, -36, 36, 82, r]
    colours = [RED, YELLOW, WHITE, BLUE, GREEN]

    def arc(rx, to, sweep):
        return f"A {abs(rx)} {r} 0 0 {sweep} {to}"

    parts = []
    for (a, b), colour in zip(zip(seams, seams[1:]), colours):
        # Down the seam at a, back up the seam at b.
        down = arc(a, bottom, 0 if a < 0 else 1)
        up = arc(b, top, 1 if b < 0 else 0)
        parts.append(path(f"M {top} {down} {up} Z", colour))
    for rx in seams[1:-1]:
        parts.append(path(f"M {top} {arc(rx, bottom, 0 if rx < 0 else 1)}", None, NAVY, 6))
    parts.append(circle(cx, cy, r, None, NAVY, SW))
    parts.append(circle(cx, cy - r + 14, 14, WHITE, NAVY, 6))
    parts.append(path("M 70 126 C 74 100 88 82 106 72", None, WHITE, 12, 'stroke-opacity="0.7"'))
    return parts


def car():
    body = path("M 28 196 C 28 166 44 156 70 152 L 94 104 C 100 92 110 86 124 86 L 188 86 "
                "C 202 86 212 92 220 104 L 244 148 C 266 152 276 164 276 190 L 276 204 "
                "Q 276 214 266 214 L 38 214 Q 28 214 28 204 Z", RED, NAVY, SW)
    windows = (path("M 108 144 L 122 108 Q 126 102 134 102 L 152 102 L 152 144 Z", "#cdeefc",
                    NAVY, 6) +
               path("M 168 144 L 168 102 L 186 102 Q 194 102 198 108 L 220 144 Z", "#cdeefc",
                    NAVY, 6))
    handle = path("M 170 166 L 186 166", None, NAVY, 6)
    light = ellipse(264, 176, 10, 12, YELLOW, NAVY, 5)
    back = rect(26, 168, 14, 20, 5, "#ff9f1c", NAVY, 5)
    wheels = "\n".join(circle(x, 214, 32, "#4a4e69", NAVY, SW) + circle(x, 214, 13, "#c9ced8",
                                                                          NAVY, 5)
                       for x in (86, 220))
    shine = path("M 60 172 L 100 172", None, "#ff8fab", 8)
    return [body, windows, handle, light, back, shine, wheels]


def teddy():
    fur, light_fur = "#b07a4f", "#e8c39e"
    ears = (circle(88, 66, 28, fur, NAVY, SW) + circle(88, 66, 13, light_fur) +
            circle(212, 66, 28, fur, NAVY, SW) + circle(212, 66, 13, light_fur))
    arms = (ellipse(80, 190, 26, 36, fur, NAVY, SW, 'transform="rotate(30 80 190)"') +
            ellipse(220, 190, 26, 36, fur, NAVY, SW, 'transform="rotate(-30 220 190)"'))
    body = ellipse(150, 206, 66, 66, fur, NAVY, SW)
    belly = ellipse(150, 216, 38, 40, light_fur)
    feet = (ellipse(104, 262, 30, 24, fur, NAVY, SW) + ellipse(104, 264, 15, 12, light_fur) +
            ellipse(196, 262, 30, 24, fur, NAVY, SW) + ellipse(196, 264, 15, 12, light_fur))
    head = circle(150, 106, 64, fur, NAVY, SW)
    muzzle = ellipse(150, 130, 28, 22, light_fur, NAVY, 5)
    nose = ellipse(150, 122, 11, 8, NAVY)
    mouth = path("M 150 128 L 150 136 M 138 138 Q 150 148 162 138", None, NAVY, 4.5)
    bow = (polygon([(150, 168), (118, 154), (118, 182)], RED, NAVY, 6) +
           polygon([(150, 168), (182, 154), (182, 182)], RED, NAVY, 6) +
           circle(150, 168, 9, RED, NAVY, 6))
    return [ears, arms, body, belly, feet, head, muzzle, nose, mouth, eyes((124, 176), 98, 8),
            bow]


def flower():
    stem = outlined_stroke("M 150 170 C 150 210 146 240 150 282", GREEN, 12, NAVY, 8)
    leaves = (path("M 148 240 C 120 210 82 214 74 226 C 92 250 126 254 148 240 Z", LEAF, NAVY, 8)
              + path("M 152 222 C 178 192 216 196 226 208 C 208 232 174 236 152 222 Z", LEAF,
                     NAVY, 8))
    petals = "\n".join(
        ellipse(150 + 52 * math.cos(math.radians(a)), 116 + 52 * math.sin(math.radians(a)), 36,
                30, HOT_PINK, NAVY, SW, f'transform="rotate({a} {num(150 + 52 * math.cos(math.radians(a)))} '
                f'{num(116 + 52 * math.sin(math.radians(a)))})"')
        for a in range(-90, 270, 60))
    centre = circle(150, 116, 34, YELLOW, NAVY, SW)
    face = [eyes((138, 162), 110, 5.5), smile(150, 122, 20, 4.5)]
    return [stem, leaves, petals, centre] + face


def sun():
    rays = "\n".join(
        polygon([(150 + 96 * math.cos(math.radians(a - 12)), 150 + 96 * math.sin(math.radians(a - 12))),
                 (150 + 134 * math.cos(math.radians(a)), 150 + 134 * math.sin(math.radians(a))),
                 (150 + 96 * math.cos(math.radians(a + 12)), 150 + 96 * math.sin(math.radians(a + 12)))],
                ORANGE, NAVY, 8)
        for a in range(0, 360, 30))
    disc = circle(150, 150, 92, YELLOW, NAVY, SW)
    face = [eyes((122, 178), 138, 10), cheeks([(104, 170), (196, 170)]), smile(150, 172, 52, 7)]
    return [rays, disc] + face


def star():
    body = rounded_star(150, 160, 132, 60, YELLOW, SW)
    shine = path("M 104 128 L 126 96", None, "#fff3b0", 10)
    face = [eyes((126, 174), 156, 9), cheeks([(110, 184), (190, 184)], 11, 7),
            smile(150, 182, 34, 6)]
    return [body, shine] + face


def kite():
    tail = path("M 150 262 C 120 272 130 284 108 290", None, NAVY, 5)
    bows = (polygon([(136, 270), (124, 260), (124, 282)], YELLOW, NAVY, 5) +
            polygon([(136, 270), (148, 262), (148, 280)], YELLOW, NAVY, 5))
    string = path("M 150 262 C 190 280 230 270 280 286", None, NAVY, 4)
    top, left, right, bottom = (150, 18), (70, 120), (230, 120), (150, 262)
    middle = (150, 120)
    quads = [polygon([top, middle, left], RED), polygon([top, right, middle], YELLOW),
             polygon([left, middle, bottom], BLUE), polygon([middle, right, bottom], GREEN)]
    frame = polygon([top, right, bottom, left], None, NAVY, SW)
    spars = path("M 150 18 L 150 262 M 70 120 L 230 120", None, NAVY, 5)
    return [tail, string, bows] + quads + [spars, frame]


def boat():
    water = path("M 14 236 Q 48 218 82 236 Q 116 254 150 236 Q 184 218 218 236 Q 252 254 286 236 "
                 "L 286 276 Q 286 286 276 286 L 24 286 Q 14 286 14 276 Z", "#8ecae6", NAVY, 8)
    hull = path("M 40 196 L 260 196 Q 268 196 264 206 L 240 244 Q 236 250 228 250 L 74 250 "
                "Q 66 250 62 244 L 36 206 Q 32 196 40 196 Z", RED, NAVY, SW)
    stripe = path("M 52 216 L 248 216", None, WHITE, 8)
    mast = line(150, 40, 150, 198, NAVY, 8)
    sail = path("M 140 46 L 140 180 L 62 180 Q 66 110 140 46 Z", WHITE, NAVY, SW)
    sail2 = path("M 160 66 L 160 180 L 222 180 Q 216 120 160 66 Z", YELLOW, NAVY, SW)
    flag = polygon([(150, 22), (184, 32), (150, 44)], GREEN, NAVY, 6)
    return [mast, flag, sail, sail2, hull, stripe, water]


def butterfly():
    wings = []
    for side in (1, -1):
        sx = lambda x: 150 + side * x
        wings.append(path(f"M {sx(4)} 140 C {sx(40)} 50 {sx(130)} 30 {sx(130)} 92 "
                          f"C {sx(130)} 124 {sx(80)} 146 {sx(4)} 150 Z", PURPLE, NAVY, SW))
        wings.append(path(f"M {sx(4)} 156 C {sx(70)} 156 {sx(116)} 176 {sx(108)} 218 "
                          f"C {sx(100)} 256 {sx(40)} 246 {sx(4)} 170 Z", HOT_PINK, NAVY, SW))
        wings.append(circle(sx(84), 96, 18, YELLOW, NAVY, 5))
        wings.append(circle(sx(70), 200, 12, "#cdeefc", NAVY, 5))
    body = rect(138, 96, 24, 140, 12, NAVY)
    head = circle(150, 90, 20, NAVY)
    antennae = path("M 144 74 C 136 50 122 42 110 44 M 156 74 C 164 50 178 42 190 44", None, NAVY,
                    5) + circle(110, 44, 7, NAVY) + circle(190, 44, 7, NAVY)
    face = circle(143, 86, 4, WHITE) + circle(157, 86, 4, WHITE)
    return wings + [antennae, body, head, face]


def build():
    for f in (apple, banana, pear, cat, dog, fish, duck, ball, car, teddy, flower, sun, star, kite,
              boat, butterfly):
        write(f"objects/{f.__name__}.svg", svg(S, S, "\n".join(f())))
