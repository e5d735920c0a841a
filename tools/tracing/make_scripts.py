"""Writes the scenario scripts that trace every letter of the writing game.

    python3 tools/tracing/make_scripts.py

From assets/data/tracing.json it writes tests/scenes/scripts/writing_capital.txt
and writing_small.txt: from the main menu in advanced mode, the writing wagon,
then every letter of the case traced by dragging from each point to the next
(a stroke of one point is touched), and back on the main menu after z. Run it
again whenever the templates change; make-templates.sh does.
"""
import json
import os

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
DRAG_SECONDS = 0.05

CASES = {
    "capital": {"letters": [chr(c) for c in range(ord("A"), ord("Z") + 1)],
                "button": "LevelButton4", "counter": "WriteCap", "level": 5,
                "what": "Capital writing"},
    "small": {"letters": [chr(c) for c in range(ord("a"), ord("z") + 1)],
              "button": "LevelButton6", "counter": "WriteSmall", "level": 7,
              "what": "Small writing"},
}


def trace(strokes):
    """A drag from each point to the next. Where two points are very close the
    finger on one already covers the next, which then counts at once and may
    finish the stroke: the drags to points gone with it are skipped (maybe),
    and a point truly missed shows as the next button not coming."""
    lines = []
    for k, points in enumerate(strokes):
        if len(points) == 1:
            lines.append(f"maybe drag Stroke{k}/Point0 Stroke{k}/Point0 {DRAG_SECONDS}")
        for i in range(1, len(points)):
            lines.append(f"maybe drag Stroke{k}/Point{i - 1} Stroke{k}/Point{i} {DRAG_SECONDS}")
    return lines


def script(case, templates):
    c = CASES[case]
    last = c["letters"][-1]
    lines = [
        f"# {c['what']} from {c['letters'][0]} to {last} in advanced mode for a boy whose",
        f"# progress has reached the wagon: each letter is picked on the carousel and",
        f"# traced from point to point, stroke by stroke. After {last} the main menu opens",
        f"# with the next level open and the big avatar comes to award the belt.",
        "# Written by tools/tracing/make_scripts.py from assets/data/tracing.json.",
        "wait-until-active AdvancedButton 9",
        "tap AdvancedButton",
        "wait 10",
        f"tap {c['button']}",
        "wait-until-scene Writing 1",
        "wait 0.5",
        "tap playWholeAlphabetButton",
        "wait 0.3",
    ]
    for n, letter in enumerate(c["letters"], 1):
        lines.append(f"# {letter}")
        lines.append("tap carousalButton")
        lines.append("wait 0.2")
        lines += trace(templates["letters"][letter]["strokes"])
        if case == "small" and letter == last:
            lines.append("wait 2.5")
            lines.append(f"expect-store {c['counter']} {n}")
            lines.append("expect-inactive nextCharacterButton")
            lines.append("wait-until-scene NewUI 3.2")
            break
        lines.append("wait-until-active nextCharacterButton 3")
        lines.append(f"expect-store {c['counter']} {n}")
        lines.append("tap nextCharacterButton")
        lines.append("wait 0.3")
    if case == "capital":
        lines.append("wait-until-scene NewUI 1")
    lines.append(f"expect-store LevelList {c['level']}")
    lines.append("expect-active advancedlevelSelectPanel")
    lines.append("wait-until-active boyUIAnimation 3")
    return "\n".join(lines) + "\n"


def main():
    with open(os.path.join(REPO, "assets", "data", "tracing.json")) as f:
        templates = json.load(f)
    for case in CASES:
        path = os.path.join(REPO, "tests", "scenes", "scripts", f"writing_{case}.txt")
        with open(path, "w") as f:
            f.write(script(case, templates))


if __name__ == "__main__":
    main()
