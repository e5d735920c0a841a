"""The two avatars, cut into skeleton parts, and parts.json."""
import json
import math
import re

from common import *

SW = 6  # outline width at avatar scale
MID = 180  # the figure's centre line; L parts are the R parts mirrored about it
GROUND = 494

SKIN = {"boy": "#e0a476", "girl": "#f6c9a3"}
SKIN_DARK = {"boy": "#c07f52", "girl": "#df9f78"}
HAIR = {"boy": "#3b2a22", "girl": "#8b4a2b"}
HAIR_LIGHT = {"boy": "#6a5144", "girl": "#b86d45"}

BELTS = {
    "white": ("#ffffff", NAVY),
    "yellow": ("#ffd23f", NAVY),
    "orange": ("#ff8c42", NAVY),
    "green": ("#3bb273", NAVY),
    "blue": ("#3a86ff", NAVY),
    "brown": ("#9c6644", NAVY),
    "black": ("#34354a", "#15161f"),
    "blackg": ("#34354a", "#15161f"),
}

# Joints in figure pixels (x right, y down; the figure is 360 wide, ground at y=494).
HIPS = (MID, 346)
WAIST = (MID, 338)
SHOULDER_R = (118, 248)
ARM_ANGLE = 18  # degrees the hanging arm leans out from straight down
ARM_LENGTH = 86
HIP_R = (150, 346)
LEG_LENGTH = 116
NECK = (MID, 226)
HAIR_POINT = (MID, 72)
CHEST = (MID, 278)


def rotated(origin, angle, local):
    a = math.radians(angle)
    x, y = local
    return (origin[0] + x * math.cos(a) - y * math.sin(a),
            origin[1] + x * math.sin(a) + y * math.cos(a))


WRIST_R = rotated(SHOULDER_R, ARM_ANGLE, (0, ARM_LENGTH))
ANKLE_R = (HIP_R[0], HIP_R[1] + LEG_LENGTH)


def mirror_point(p):
    return (2 * MID - p[0], p[1])


def mirrored(body):
    return group(body, f"translate({2 * MID} 0) scale(-1 1)")


# ---- parts, drawn in figure coordinates ------------------------------------

def arm_r(g):
    sleeve = path("M -21 8 C -22 -16 22 -16 21 8 L 25 86 Q 25 92 19 92 L -19 92 "
                  "Q -25 92 -25 86 Z", WHITE, NAVY, SW)
    fold = path("M 8 14 Q 12 40 10 62", None, GI_SHADE, 5)
    cuff = path("M -24 76 L 24 76", None, NAVY, 4)
    return group("\n".join([sleeve, fold, cuff]),
                 f"translate({num(SHOULDER_R[0])} {num(SHOULDER_R[1])}) rotate({ARM_ANGLE})")


def hand_r(g):
    thumb = ellipse(15, 12, 8, 11, SKIN[g], NAVY, SW, 'transform="rotate(-25 15 12)"')
    palm = circle(0, 19, 19, SKIN[g], NAVY, SW)
    knuckle = path("M -8 30 Q -3 34 2 31", None, SKIN_DARK[g], 3.5)
    return group("\n".join([thumb, palm, knuckle]),
                 f"translate({num(WRIST_R[0])} {num(WRIST_R[1])}) rotate({ARM_ANGLE})")


def leg_r(g):
    x, y = HIP_R
    trouser = path(f"M {x - 28} {y - 12} L {x + 29} {y - 12} L {x + 30} {y + 112} "
                   f"Q {x + 30} {y + 118} {x + 24} {y + 118} L {x - 24} {y + 118} "
                   f"Q {x - 30} {y + 118} {x - 30} {y + 112} Z", WHITE, NAVY, SW)
    fold = path(f"M {x + 12} {y + 30} Q {x + 16} {y + 60} {x + 12} {y + 88}", None, GI_SHADE, 5)
    hem = path(f"M {x - 29} {y + 104} L {x + 29} {y + 104}", None, NAVY, 4)
    return "\n".join([trouser, fold, hem])


def foot_r(g):
    x, y = ANKLE_R
    foot = path(f"M {x + 16} {y - 2} C {x + 26} {y + 10} {x + 24} {y + 30} {x + 8} {y + 32} "
                f"L {x - 22} {y + 32} C {x - 40} {y + 32} {x - 42} {y + 14} {x - 28} {y + 6} "
                f"C {x - 18} {y} {x - 6} {y - 4} {x + 16} {y - 2} Z", SKIN[g], NAVY, SW)
    toes = "\n".join(path(f"M {x + dx} {y + 32} Q {x + dx + 1} {y + 25} {x + dx + 5} {y + 24}",
                          None, SKIN_DARK[g], 3) for dx in (-24, -14))
    return "\n".join([foot, toes])


def torso(g, belt):
    neck = rect(164, 204, 32, 36, 10, SKIN[g], NAVY, SW)
    jacket = path("M 118 232 C 106 234 101 244 101 260 L 99 358 Q 99 374 115 374 L 245 374 "
                  "Q 261 374 261 358 L 259 260 C 259 244 254 234 242 232 Z", WHITE, NAVY, SW)
    opening = polygon([(152, 229), (208, 229), (179, 283)], SKIN[g])
    chest_shade = path("M 166 236 Q 180 246 194 236", None, SKIN_DARK[g], 3)
    # The gi's two lapels: the far one first, then the near one across it to the hip.
    lapel_far = path("M 156 229 L 178 274", None, NAVY, 20) + path("M 156 229 L 178 274", None,
                                                                     WHITE, 9)
    lapel_near = path("M 204 229 L 148 334", None, NAVY, 20) + path("M 204 229 L 148 334", None,
                                                                      WHITE, 9)
    folds = "\n".join([path("M 118 300 Q 126 316 122 326", None, GI_SHADE, 5),
                       path("M 238 292 Q 232 310 238 324", None, GI_SHADE, 5),
                       path("M 118 356 Q 132 364 146 360", None, GI_SHADE, 5),
                       path("M 214 360 Q 228 364 242 356", None, GI_SHADE, 5)])
    parts = [neck, jacket, opening, chest_shade, folds, lapel_far, lapel_near]
    if belt is None:
        # Before any belt the jacket is closed by its own tie, a small bow
        # where the near lapel ends, and the waist is bare: the first belt,
        # white as the jacket, is then a whole new band, knot and tails.
        x, y = 150, 333
        parts.append(path(f"M {x - 3} {y + 3} Q {x - 10} {y + 12} {x - 14} {y + 20}", None, NAVY, 4))
        parts.append(path(f"M {x + 3} {y + 3} Q {x + 8} {y + 12} {x + 8} {y + 21}", None, NAVY, 4))
        for side in (-1, 1):
            parts.append(ellipse(x + side * 10, y - 2, 10, 6, WHITE, NAVY, 4,
                                 f'transform="rotate({side * 20} {x + side * 10} {y - 2})"'))
        parts.append(circle(x, y, 5, WHITE, NAVY, 4))
    else:
        fill, edge = BELTS[belt]
        tails = [polygon([(170, 344), (184, 344), (170, 398), (154, 393)], fill, edge, SW),
                 polygon([(178, 344), (192, 344), (208, 393), (192, 398)], fill, edge, SW)]
        band = rect(100, 326, 160, 24, 7, fill, edge, SW)
        knot = rect(166, 321, 28, 34, 9, fill, edge, SW)
        parts += [band] + tails + [knot]
        if belt == "white":
            parts.append(path("M 108 338 L 160 338 M 200 338 L 252 338", None, GI_SHADE, 4))
        if belt == "blackg":
            for a, b in (((159.5, 378), (171.5, 381)), ((157.5, 386), (169.5, 389)),
                         ((190, 381), (202, 378)), ((192, 389), (204, 386))):
                parts.append(line(a[0], a[1], b[0], b[1], GOLD, 4.5))
            parts.append(path("M 108 338 L 160 338 M 200 338 L 252 338", None, GOLD, 3.5))
    return "\n".join(parts)


def head(g):
    x = MID
    ears = "\n".join([circle(96, 150, 17, SKIN[g], NAVY, SW),
                      path("M 92 144 Q 100 150 93 158", None, SKIN_DARK[g], 4),
                      circle(264, 150, 17, SKIN[g], NAVY, SW),
                      path("M 268 144 Q 260 150 267 158", None, SKIN_DARK[g], 4)])
    face = ellipse(x, 142, 86, 84, SKIN[g], NAVY, SW)
    eyes = []
    for ex in (150, 210):
        eyes.append(ellipse(ex, 152, 11, 14, NAVY))
        eyes.append(circle(ex + 4, 146, 4.5, WHITE))
        eyes.append(circle(ex - 4, 158, 2, WHITE))
    if g == "girl":
        brows = (path("M 136 124 Q 149 117 161 122", None, HAIR[g], 4.5) +
                 path("M 199 122 Q 211 117 224 124", None, HAIR[g], 4.5))
        lashes = (path("M 139.5 146 L 132 141", None, NAVY, 4) +
                  path("M 220.5 146 L 228 141", None, NAVY, 4))
    else:
        brows = (path("M 136 128 Q 149 119 162 126", None, HAIR[g], 6) +
                 path("M 198 126 Q 211 119 224 128", None, HAIR[g], 6))
        lashes = ""
    cheeks = (ellipse(130, 181, 15, 9, CHEEK, extra='fill-opacity="0.6"') +
              ellipse(230, 181, 15, 9, CHEEK, extra='fill-opacity="0.6"'))
    nose = path("M 175 170 Q 180 176 185 170", None, SKIN_DARK[g], 4)
    mouth = path("M 158 186 Q 180 214 202 186 Q 180 194 158 186 Z", MOUTH, NAVY, 5)
    tongue = ellipse(180, 197.5, 8, 3.2, CHEEK)
    return "\n".join([ears, face, "\n".join(eyes), brows, lashes, cheeks, nose, mouth, tongue])


def hair(g):
    shine = path("M 126 72 Q 146 54 172 52", None, HAIR_LIGHT[g], 7)
    if g == "boy":
        cap = path("M 94 130 C 82 70 128 40 180 40 C 232 40 278 70 266 130 "
                   "Q 262 104 244 100 Q 236 116 220 102 Q 208 118 194 102 Q 182 120 168 102 "
                   "Q 154 118 142 102 Q 128 114 116 104 Q 100 108 94 130 Z", HAIR[g], NAVY, SW)
        tuft = path("M 170 44 C 164 28 180 20 194 26 C 184 30 184 38 188 44 Z", HAIR[g], NAVY, SW)
        return "\n".join([tuft, cap, shine])
    tail = path("M 104 98 C 68 66 28 96 38 146 C 42 170 56 186 70 176 C 62 164 62 150 70 138 "
                "C 78 124 92 118 104 116 Z", HAIR[g], NAVY, SW)
    tail_shine = path("M 66 96 Q 50 108 48 132", None, HAIR_LIGHT[g], 6)
    tails = tail + tail_shine
    cap = path("M 94 130 C 82 70 128 40 180 40 C 232 40 278 70 266 130 "
               "Q 262 100 238 92 Q 222 124 186 102 Q 160 126 130 100 "
               "Q 104 104 94 130 Z", HAIR[g], NAVY, SW)
    tie = (circle(100, 104, 13, HOT_PINK, NAVY, SW) + circle(96, 99, 4, "#ffc2e2"))
    ties = tie + mirrored(tie)
    return "\n".join([tails, mirrored(tails), cap, shine, ties])


def medal(g):
    ribbon = (path("M 158 228 L 180 292 L 202 228", None, NAVY, 17) +
              path("M 158 228 L 180 292 L 202 228", None, RED, 9))
    disc = circle(180, 302, 23, GOLD, NAVY, SW)
    ring = circle(180, 302, 15, None, GOLD_DARK, 3)
    star = rounded_star(180, 303, 9, 4, GOLD_LIGHT, 2.5, GOLD_DARK)
    shine = path("M 166 292 Q 170 284 178 282", None, WHITE, 3.5)
    return "\n".join([ribbon, disc, ring, star, shine])


# ---- cutting into pictures ---------------------------------------------------

# name -> (draw, box (x, y, w, h) in figure pixels, attachment point, parent, mirror of)
def part_table(g):
    hair_box = (80, 16, 200, 120) if g == "boy" else (26, 30, 308, 160)
    arm_box = (56, 222, 90, 130)
    hand_box = (56, 318, 66, 62)
    leg_box = (116, 330, 68, 138)
    foot_box = (104, 454, 80, 46)
    mb = lambda b: (2 * MID - b[0] - b[2], b[1], b[2], b[3])
    return {
        "armR": (lambda: arm_r(g), arm_box, SHOULDER_R, "torso"),
        "armL": (lambda: mirrored(arm_r(g)), mb(arm_box), mirror_point(SHOULDER_R), "torso"),
        "handR": (lambda: hand_r(g), hand_box, WRIST_R, "armR"),
        "handL": (lambda: mirrored(hand_r(g)), mb(hand_box), mirror_point(WRIST_R), "armL"),
        "legR": (lambda: leg_r(g), leg_box, HIP_R, "hips"),
        "legL": (lambda: mirrored(leg_r(g)), mb(leg_box), mirror_point(HIP_R), "hips"),
        "footR": (lambda: foot_r(g), foot_box, ANKLE_R, "legR"),
        "footL": (lambda: mirrored(foot_r(g)), mb(foot_box), mirror_point(ANKLE_R), "legL"),
        "torso": (lambda: torso(g, None), (92, 198, 176, 206), WAIST, "hips"),
        "head": (lambda: head(g), (72, 52, 216, 180), NECK, "torso"),
        "hair": (lambda: hair(g), hair_box, HAIR_POINT, "head"),
        "medal": (lambda: medal(g), (148, 214, 64, 118), CHEST, "torso"),
    }


def cut(draw_body, box):
    x, y, w, h = box
    return svg(w, h, group(draw_body, f"translate({-x} {-y})"))


def r1(v):
    return round(v, 1)


DRAW_ORDER = ["armR", "handR", "legR", "footR", "legL", "footL", "torso", "medal", "head",
              "hair", "armL", "handL"]


def build():
    notes = {
        "units": "pixels of the picture at its own size (1 picture pixel = 1 pixel of the "
                 "1920x1080 screen); with pixelsPerUnit 100 a bone offset of 100 pixels is 1 unit",
        "size": "the SVG's width and height",
        "pivot": "the attachment point, from the picture's top left (y down): shoulder for "
                 "arms, wrist for hands, hip for legs, ankle for feet, neck for the head, top "
                 "of the head for the hair, chest for the medal, waist for the torso",
        "offset": "where this part's attachment point sits from its parent's attachment point "
                  "(x right, y up), i.e. the bone's x and y; 'root' is the ground between the "
                  "feet, 'hips' a bone without a picture",
        "slot": "hair and medal ride on the bone named in 'bone' (head, torso); "
                "'pivotOnBone' is the pivot that puts them right when their slot is on that bone",
        "sides": "L is the avatar's own left, on the right of the screen (x > 0); R is the far "
                 "side, drawn behind the torso",
        "costumes": "each costume is a whole torso picture, art/avatars/<gender>/torso_<costume>.svg, "
                    "all of the torso's size and pivot",
        "drawOrder": "back to front",
    }
    out = {"notes": notes, "drawOrder": DRAW_ORDER, "genders": {}}
    for g in ("boy", "girl"):
        table = part_table(g)
        attach = {"root": (MID, GROUND), "hips": HIPS}
        for name, (_, _, point, _) in table.items():
            attach[name] = point
        parts = {}
        for name in DRAW_ORDER:
            draw, box, point, parent = table[name]
            x, y, w, h = box
            if name == "torso":
                write(f"avatars/{g}/torso_default.svg", cut(draw(), box))
                for belt in BELTS:
                    write(f"avatars/{g}/torso_{belt}.svg", cut(torso(g, belt), box))
                picture = f"art/avatars/{g}/torso_default.svg"
            else:
                write(f"avatars/{g}/{name}.svg", cut(draw(), box))
                picture = f"art/avatars/{g}/{name}.svg"
            px, py = point[0] - x, point[1] - y
            assert 0 <= px <= w and 0 <= py <= h, (g, name)
            base = attach[parent]
            entry = {"picture": picture, "size": [w, h], "pivot": [r1(px), r1(py)],
                     "parent": parent,
                     "offset": [r1(point[0] - base[0]), r1(base[1] - point[1])]}
            if name in ("hair", "medal"):
                bone = "head" if name == "hair" else "torso"
                b = attach[bone]
                entry["bone"] = bone
                entry["pivotOnBone"] = [r1(b[0] - x), r1(b[1] - y)]
            else:
                entry["bone"] = name
            parts[name] = entry
        parts["torso"]["costumes"] = ["default"] + list(BELTS)
        out["genders"][g] = {
            "bones": {"hips": {"parent": "root",
                               "offset": [0, GROUND - HIPS[1]]}},
            "parts": parts,
        }
    text = json.dumps(out, indent=2)
    # Keep short lists of numbers and names on one line.
    text = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]",
                  lambda m: "[" + ", ".join(p.strip() for p in m.group(1).split(",")) + "]", text)
    with open(f"{ART}/avatars/parts.json", "w") as f:
        f.write(text + "\n")
