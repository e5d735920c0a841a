"""Belts, train, cards, hand, cloud, halo, balloon, rainbow."""
import math

from common import *

LIGHT_SHADE = "#e3e7ee"
GREY = "#c9ced8"


def belt():
    w, h, sw = 320, 200, 7
    fill = WHITE
    band = rect(14, 44, 292, 44, 14, fill, NAVY, sw)
    band_line = path("M 30 66 L 128 66 M 192 66 L 290 66", None, LIGHT_SHADE, 6)
    tail_l = path("M 142 78 L 170 80 L 128 178 Q 124 186 116 182 L 100 174 Q 94 170 98 162 Z",
                  fill, NAVY, sw)
    tail_r = path("M 150 80 L 178 78 L 222 162 Q 226 170 220 174 L 204 182 Q 196 186 192 178 Z",
                  fill, NAVY, sw)
    tail_shade = (path("M 112 164 L 144 96", None, LIGHT_SHADE, 6) +
                  path("M 208 164 L 176 96", None, LIGHT_SHADE, 6))
    knot = rect(132, 30, 56, 70, 18, fill, NAVY, sw)
    knot_fold = path("M 146 46 L 174 84", None, GREY, 6)
    body = "\n".join([band, band_line, tail_l, tail_r, tail_shade, knot, knot_fold])
    write("belts/belt.svg", svg(w, h, body))


def medal():
    w, h, sw = 180, 260, 7
    ribbon = (path("M 40 28 L 90 150 L 140 28", None, NAVY, 44) +
              path("M 40 28 L 90 150 L 140 28", None, "#eceef2", 30) +
              path("M 40 28 L 90 150 L 140 28", None, GREY, 8))
    disc = circle(90, 176, 62, "#eef0f4", NAVY, sw)
    rim = circle(90, 176, 46, None, GREY, 6)
    star = rounded_star(90, 178, 30, 13, WHITE, 5, GREY)
    shine = path("M 52 160 Q 58 136 80 128", None, WHITE, 7)
    write("belts/medal.svg", svg(w, h, "\n".join([ribbon, disc, rim, star, shine])))


def trophy():
    w, h, sw = 240, 280, 8
    handles = (path("M 62 70 C 10 66 12 138 70 146", None, NAVY, 26) +
               path("M 62 70 C 10 66 12 138 70 146", None, GOLD, 12) +
               path("M 178 70 C 230 66 228 138 170 146", None, NAVY, 26) +
               path("M 178 70 C 230 66 228 138 170 146", None, GOLD, 12))
    cup = path("M 48 38 L 192 38 Q 196 38 196 44 C 194 120 162 164 120 168 "
               "C 78 164 46 120 44 44 Q 44 38 48 38 Z", GOLD, NAVY, sw)
    cup_shade = path("M 168 56 C 166 110 148 140 124 150", None, GOLD_DARK, 10)
    cup_shine = path("M 70 56 C 70 90 80 116 96 132", None, GOLD_LIGHT, 9)
    rim = rect(38, 28, 164, 22, 10, GOLD, NAVY, sw)
    stem = path("M 106 164 L 134 164 L 140 206 L 100 206 Z", GOLD, NAVY, sw)
    base = rect(64, 204, 112, 26, 10, GOLD_DARK, NAVY, sw)
    plinth = rect(44, 228, 152, 40, 12, "#8d5a3b", NAVY, sw)
    plate = rect(88, 238, 64, 20, 6, GOLD_LIGHT, "#6b4229", 4)
    star = rounded_star(120, 98, 28, 12, GOLD_LIGHT, 5, GOLD_DARK)
    body = "\n".join([handles, cup, cup_shade, cup_shine, rim, star, stem, base, plinth, plate])
    write("belts/trophy.svg", svg(w, h, body))


def wheel(cx, cy, r, sw=8):
    spokes = "\n".join(
        line(cx, cy, cx + r * 0.62 * math.cos(math.radians(a)),
             cy + r * 0.62 * math.sin(math.radians(a)), "#8f95a8", 5)
        for a in range(0, 360, 60))
    return "\n".join([circle(cx, cy, r, "#4a4e69", NAVY, sw), circle(cx, cy, r * 0.72, "#6c7293"),
                      spokes, circle(cx, cy, r * 0.26, YELLOW, NAVY, 5)])


# Couplers of the engine and the wagon sit this high above the rail, so a
# train lines up when the pictures' bottoms (the rail) are level.
COUPLER_HEIGHT = 62


def engine():
    w, h, sw = 440, 320, 8
    rail = 310  # wheel bottoms
    parts = []
    # Cab at the back (right), boiler in front (left).
    parts.append(rect(262, 66, 150, 186, 18, BLUE, NAVY, sw))  # cab
    parts.append(rect(248, 44, 178, 34, 14, RED, NAVY, sw))  # cab roof
    parts.append(rect(290, 102, 92, 74, 16, "#cdeefc", NAVY, sw))  # window
    parts.append(path("M 304 118 Q 316 110 330 112", None, WHITE, 7))
    parts.append(rect(78, 124, 196, 118, 40, RED, NAVY, sw))  # boiler
    parts.append(path("M 108 146 Q 150 134 200 136", None, "#ff8fab", 10))
    for x in (130, 196):
        parts.append(rect(x, 120, 16, 126, 8, YELLOW, NAVY, 6))  # bands
    parts.append(rect(104, 54, 44, 78, 10, "#4a4e69", NAVY, sw))  # chimney
    parts.append(rect(92, 40, 68, 26, 12, "#4a4e69", NAVY, sw))  # chimney top
    parts.append(path("M 170 118 C 170 92 214 92 214 118 Z", YELLOW, NAVY, sw))  # dome
    parts.append(circle(70, 178, 24, YELLOW, NAVY, sw))  # headlamp at the front
    parts.append(circle(64, 172, 8, WHITE))
    parts.append(rect(60, 236, 370, 30, 12, "#4a4e69", NAVY, sw))  # chassis
    parts.append(polygon([(70, 250), (104, 250), (110, 302), (24, 302)], YELLOW, NAVY, sw))
    parts.append(path("M 62 262 L 56 296 M 84 262 L 84 296", None, ORANGE, 6))  # cowcatcher
    parts.append(rect(420, rail - COUPLER_HEIGHT - 9, 16, 18, 6, "#4a4e69", NAVY, 6))  # coupler
    for cx, r in ((134, 38), (222, 38), (340, 44)):
        parts.append(wheel(cx, rail - r, r))
    parts.append(line(134, rail - 38, 340, rail - 44, "#8f95a8", 9))  # coupling rod
    parts.append(line(134, rail - 38, 340, rail - 44, NAVY, 3))
    write("train/engine.svg", svg(w, h, "\n".join(parts)))


def wagon():
    w, h, sw = 340, 240, 8
    rail = 230
    parts = []
    parts.append(rect(4, rail - COUPLER_HEIGHT - 9, 24, 18, 6, "#4a4e69", NAVY, 6))
    parts.append(rect(312, rail - COUPLER_HEIGHT - 9, 24, 18, 6, "#4a4e69", NAVY, 6))
    parts.append(rect(20, 140, 300, 34, 12, "#4a4e69", NAVY, sw))  # chassis
    parts.append(path("M 28 40 L 312 40 L 300 166 Q 299 172 292 172 L 48 172 Q 41 172 40 166 Z",
                      "#f7f8fb", NAVY, sw))  # open body, light so it can be tinted
    parts.append(rect(16, 24, 308, 28, 12, WHITE, NAVY, sw))  # top rim
    parts.append(path("M 60 72 L 280 72 L 272 150 L 68 150 Z", None, LIGHT_SHADE, 6))
    parts.append(path("M 112 72 L 114 150 M 170 72 L 170 150 M 228 72 L 226 150", None,
                      LIGHT_SHADE, 5))
    for cx in (92, 248):
        parts.append(wheel(cx, rail - 34, 34))
    write("train/wagon.svg", svg(w, h, "\n".join(parts)))


def lock():
    w, h, sw = 150, 170, 8
    shackle = (path("M 42 84 L 42 58 C 42 14 108 14 108 58 L 108 84", None, NAVY, 30) +
               path("M 42 84 L 42 58 C 42 14 108 14 108 58 L 108 84", None, "#b8c0d0", 16))
    body = rect(18, 76, 114, 84, 22, ORANGE, NAVY, sw)
    shine = path("M 36 96 L 36 126", None, "#ffd08a", 9)
    hole = (circle(75, 108, 12, NAVY) + path("M 75 112 L 75 136", None, NAVY, 12))
    write("train/lock.svg", svg(w, h, "\n".join([shackle, body, shine, hole])))


def star():
    w = h = 140
    body = rounded_star(70, 76, 62, 28, YELLOW, 8)
    shine = path("M 50 66 L 62 48", None, "#fff3b0", 8)
    cheeks = ""
    write("train/star.svg", svg(w, h, body + shine + cheeks))


def card_face():
    w, h = 240, 320
    outer = rect(6, 6, 228, 308, 30, BLUE, NAVY, 7)
    inner = rect(22, 22, 196, 276, 18, "#fffaf0", "#2d6fd8", 4)
    write("cards/card_face.svg", svg(w, h, outer + "\n" + inner))


def card_wide():
    # The matching game's cards lie on their side, so that a wide letter fits big.
    w, h = 320, 240
    outer = rect(6, 6, 308, 228, 30, BLUE, NAVY, 7)
    inner = rect(22, 22, 276, 196, 18, "#fffaf0", "#2d6fd8", 4)
    write("cards/card_wide.svg", svg(w, h, outer + "\n" + inner))


def card_back():
    w, h = 240, 320
    parts = [rect(6, 6, 228, 308, 30, PURPLE, NAVY, 7),
             rect(22, 22, 196, 276, 18, "#7b3fd0", "#c9a8f5", 5)]
    for row in range(5):
        for col in range(4):
            if row == 2 and col in (1, 2):
                continue
            cx = 48 + col * 48 + (24 if row % 2 else 0)
            cy = 50 + row * 55
            if cx > 200 or math.hypot(cx - 120, cy - 160) < 62:
                continue
            parts.append(rounded_star(cx, cy, 10, 4.5, "#c9a8f5", 3, "#c9a8f5"))
    parts.append(circle(120, 160, 44, "#7b3fd0", "#c9a8f5", 5))
    parts.append(rounded_star(120, 163, 34, 15, YELLOW, 6))
    write("cards/card_back.svg", svg(w, h, "\n".join(parts)))


def hand():
    # Drawn pointing straight up, then tipped left; the fingertip is at the top left.
    w, h, sw = 240, 280, 8
    skin = "#f6c9a3"
    fingers = "\n".join([
        rect(88, 20, 40, 128, 20, skin, NAVY, sw),  # index finger
        rect(120, 96, 38, 62, 19, skin, NAVY, sw),
        rect(146, 106, 34, 58, 17, skin, NAVY, sw),
        rect(166, 118, 30, 54, 15, skin, NAVY, sw),
    ])
    palm = path("M 80 130 L 192 140 C 200 190 190 226 150 230 L 104 230 C 80 226 74 196 80 130 Z",
                skin, NAVY, sw)
    thumb = path("M 96 166 C 66 150 44 160 48 176 C 52 190 84 202 104 204 Z", skin, NAVY, sw)
    nail = rect(98, 30, 20, 22, 9, "#ffe1cc", "#df9f78", 3)
    cuff = rect(88, 222, 114, 36, 14, BLUE, NAVY, sw)
    crease = path("M 128 150 Q 150 160 172 160", None, "#df9f78", 4)
    body = "\n".join([palm, fingers, thumb, nail, crease, cuff])
    write("hand.svg", svg(w, h, group(body, "translate(6 0) rotate(-22 140 200)")))


def cloud_shape(x, y, s, fill, edge, sw, shade=None):
    """A cloud of bumps; (x, y) its top left, s its scale (1 = 340x180)."""
    d = (f"M {x + 40 * s} {y + 166 * s} C {x + 4 * s} {y + 166 * s} {x + 2 * s} {y + 110 * s} "
         f"{x + 40 * s} {y + 104 * s} C {x + 36 * s} {y + 56 * s} {x + 96 * s} {y + 40 * s} "
         f"{x + 118 * s} {y + 72 * s} C {x + 130 * s} {y + 10 * s} {x + 222 * s} {y + 8 * s} "
         f"{x + 232 * s} {y + 70 * s} C {x + 270 * s} {y + 48 * s} {x + 318 * s} {y + 80 * s} "
         f"{x + 302 * s} {y + 114 * s} C {x + 342 * s} {y + 124 * s} {x + 336 * s} {y + 168 * s} "
         f"{x + 300 * s} {y + 166 * s} Z")
    out = path(d, fill, edge, sw)
    if shade:
        out += path(f"M {x + 50 * s} {y + 148 * s} L {x + 292 * s} {y + 148 * s}", None, shade,
                    14 * s)
    return out


def cloud():
    write("cloud.svg", svg(360, 200, cloud_shape(10, 10, 1, WHITE, "#8fb8e0", 7, "#e4f0fb")))


def halo():
    w = h = 440
    c = w / 2
    defs = radial_gradient("glow", [(0, "#fff6c2", 0), (0.42, "#fff6c2", 0),
                                    (0.62, "#ffe066", 0.55), (0.8, "#ffd23f", 0.25),
                                    (1, "#ffd23f", 0)], c, c, 200)
    parts = [circle(c, c, 200, "url(#glow)", extra="")]
    for i in range(16):
        a = math.radians(i * 360 / 16)
        long = i % 2 == 0
        r0, r1, half = 132, (214 if long else 188), math.radians(5 if long else 4)
        pts = [(c + r0 * math.cos(a - half), c + r0 * math.sin(a - half)),
               (c + r1 * math.cos(a), c + r1 * math.sin(a)),
               (c + r0 * math.cos(a + half), c + r0 * math.sin(a + half))]
        parts.append(polygon(pts, "#ffd23f", extra='fill-opacity="0.55"'))
    parts.append(circle(c, c, 150, None, "#ffe36e", 12, 'stroke-opacity="0.8"'))
    parts.append(circle(c, c, 150, None, WHITE, 4, 'stroke-opacity="0.9"'))
    parts.append(circle(c, c, 124, None, "#fff3b0", 5, 'stroke-opacity="0.6"'))
    for i in range(8):
        a = math.radians(22.5 + i * 45)
        parts.append(rounded_star(c + 172 * math.cos(a), c + 172 * math.sin(a), 13, 5, WHITE, 3,
                                  "#ffd23f"))
    write("halo.svg", svg(w, h, "\n".join(parts), defs))


def balloon():
    w, h, sw = 180, 330, 7
    string = path("M 90 206 C 70 236 112 262 88 292 C 78 304 86 316 94 324", None, NAVY, 4)
    body = path("M 90 12 C 146 12 172 62 166 112 C 160 164 120 200 90 202 "
                "C 60 200 20 164 14 112 C 8 62 34 12 90 12 Z", WHITE, NAVY, sw)
    shade = path("M 150 96 C 152 140 130 176 100 188", None, "#e4e7ee", 12)
    shine = (ellipse(56, 70, 14, 26, "#ffffff", extra='transform="rotate(30 56 70)"') +
             path("M 44 66 C 46 48 58 38 70 36", None, "#f1f3f7", 6))
    knot = path("M 80 214 L 90 198 L 100 214 Z", WHITE, NAVY, 6)
    write("balloon.svg", svg(w, h, "\n".join([string, body, shade, shine, knot])))


def rainbow():
    w, h = 840, 440
    cx, cy = 420, 400
    colours = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    band = 34
    outer = 380
    parts = []
    parts.append(path(f"M {cx - outer - 4} {cy} A {outer + 4} {outer + 4} 0 0 1 "
                      f"{cx + outer + 4} {cy}", None, NAVY, 8))
    for i, colour in enumerate(colours):
        r = outer - band / 2 - i * band
        parts.append(f'<path d="M {cx - r} {cy} A {r} {r} 0 0 1 {cx + r} {cy}" fill="none" '
                     f'stroke="{colour}" stroke-width="{band + 1}"/>')
    inner = outer - band * len(colours)
    parts.append(path(f"M {cx - inner + 4} {cy} A {inner - 4} {inner - 4} 0 0 1 "
                      f"{cx + inner - 4} {cy}", None, NAVY, 8))
    parts.append(cloud_shape(8, 306, 0.75, WHITE, "#8fb8e0", 6))
    parts.append(cloud_shape(577, 306, 0.75, WHITE, "#8fb8e0", 6))
    write("rainbow.svg", svg(w, h, "\n".join(parts)))


def build():
    for f in (belt, medal, trophy, engine, wagon, lock, star, card_face, card_wide, card_back,
              hand, cloud,
              halo, balloon, rainbow):
        f()
