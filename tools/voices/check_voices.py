#!/usr/bin/env python3
"""Checks the spoken clips of the phrase table: are they heard as what they say?

    check_voices.py PHRASES SOUNDS_DIR

Prints one table row per clip: its length, its lead-in (the silence before the
first sound above -40 dBFS), its RMS and peak levels, measured with sox, and what
a speech recognizer (pocketsphinx with its US English model) heard.

- Letter names are recognised with a grammar of the 26 letter names only, so
  the recognizer must pick one letter; a row is right when it picks the clip's
  own letter.
- Every other clip is recognised with the model's full language model and
  scored by word accuracy against its text: 1 - (substituted + deleted +
  inserted words) / words of the text.

Each clip is fed to the recognizer with a quarter second of silence on both
sides, so the recognizer's voice detector sees the clip's own first sound, and
three times, shifted by a third of the recognizer's 10 ms frame each time: its
answers change with such shifts, so a clip's score is the mean of the three.
The summary gives the letters right out of 26 and the mean word accuracy of
the prompts, and lists the clips whose lead-in, loudness or (for a letter)
length is out of range.
A tool to run by hand after `bash scripts/install-deps.sh --voice-check`
(pocketsphinx); nothing in the build or the tests depends on it.
"""
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

MODEL = "/usr/share/pocketsphinx/model/en-us"
RECOGNIZER = "pocketsphinx_continuous"

# One pronunciation per letter name (the dictionary's own, with "a" as in
# "ay"), so the grammar holds just the 26 names.
LETTER_NAMES = {
    "a": "EY", "b": "B IY", "c": "S IY", "d": "D IY", "e": "IY", "f": "EH F",
    "g": "JH IY", "h": "EY CH", "i": "AY", "j": "JH EY", "k": "K EY",
    "l": "EH L", "m": "EH M", "n": "EH N", "o": "OW", "p": "P IY",
    "q": "K Y UW", "r": "AA R", "s": "EH S", "t": "T IY", "u": "Y UW",
    "v": "V IY", "w": "D AH B AH L Y UW", "x": "EH K S", "y": "W AY",
    "z": "Z IY",
}

# Accepted ranges of the sox figures.
LEAD_IN_MIN = 0.03  # seconds: a clip starts on a little silence...
LEAD_IN_MAX = 0.15  # ...but promptly
RMS_MIN, RMS_MAX = -22.0, -14.0  # dBFS
PEAK_MAX = -0.9  # dBFS
LETTER_MIN, LETTER_MAX = 0.4, 1.0  # seconds, a letter name's whole clip

# Seconds of silence before a clip, one recognition each.
SHIFTS = (0.25, 0.25 + 1 / 300, 0.25 + 2 / 300)


def read_phrases(path):
    clips = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            file, group, _speed, text = line.split("\t", 3)
            clips.append((file, group, text))
    return clips


def sox_stats(path, *effects):
    """The `sox stats` figures of a file, after the given effects."""
    out = subprocess.run(["sox", path, "-n", *effects, "stats"], capture_output=True,
                         text=True, check=True).stderr
    stats = {}
    for line in out.splitlines():
        match = re.match(r"(.+?)\s{2,}(\S+)$", line)
        if match:
            stats[match.group(1).strip()] = match.group(2)
    return stats


def measure(path):
    whole = sox_stats(path)
    # What is left once the leading sound under -40 dBFS is cut off.
    rest = sox_stats(path, "silence", "1", "0", "-40d")
    length = float(whole["Length s"])
    return {
        "length": length,
        "lead": length - float(rest.get("Length s", 0)),
        "rms": float(whole["RMS lev dB"]),
        "peak": float(whole["Pk lev dB"]),
    }


def recognise(path, work, args, lead):
    """What the recognizer hears in the clip after `lead` seconds of silence."""
    padded = os.path.join(work, f"{os.path.basename(path)}.{lead:.4f}.wav")
    # -R: the same dither every time, so a run repeats exactly.
    subprocess.run(["sox", "-R", path, "-r", "16000", "-c", "1", "-b", "16", padded,
                    "pad", f"{lead:.4f}", "0.25"], check=True)
    out = subprocess.run([RECOGNIZER, "-infile", padded, "-hmm", f"{MODEL}/en-us", *args],
                         capture_output=True, text=True, check=True).stdout
    return " ".join(out.split()).lower()


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def word_errors(said, heard):
    """The edit distance between two word lists."""
    row = list(range(len(heard) + 1))
    for i, word in enumerate(said, 1):
        diagonal, row[0] = row[0], i
        for j, other in enumerate(heard, 1):
            diagonal, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1,
                                           diagonal + (word != other))
    return row[-1]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_voices.py PHRASES SOUNDS_DIR")
    phrases, sounds = sys.argv[1], sys.argv[2]
    clips = read_phrases(phrases)

    with tempfile.TemporaryDirectory() as work:
        grammar = os.path.join(work, "letters.gram")
        with open(grammar, "w") as out:
            out.write("#JSGF V1.0;\ngrammar letters;\npublic <letter> = "
                      + " | ".join(LETTER_NAMES) + ";\n")
        dictionary = os.path.join(work, "letters.dict")
        with open(dictionary, "w") as out:
            out.writelines(f"{name} {sounds_}\n" for name, sounds_ in LETTER_NAMES.items())
        letter_args = ["-jsgf", grammar, "-dict", dictionary]
        prompt_args = ["-lm", f"{MODEL}/en-us.lm.bin", "-dict", f"{MODEL}/cmudict-en-us.dict"]

        def check(clip):
            file, group, text = clip
            path = os.path.join(sounds, file + ".wav")
            figures = measure(path)
            letter = group == "AlphabetSound"
            heard = [recognise(path, work, letter_args if letter else prompt_args, lead)
                     for lead in SHIFTS]
            if letter:
                scores = [1.0 if h == file[-1] else 0.0 for h in heard]
            else:
                said = words(text)
                scores = [max(0.0, 1 - word_errors(said, words(h)) / len(said)) for h in heard]
            figures["score"] = sum(scores) / len(scores)
            figures["heard"] = " / ".join(dict.fromkeys(h or "(nothing)" for h in heard))
            return clip, figures

        with ThreadPoolExecutor(os.cpu_count()) as pool:
            results = list(pool.map(check, clips))

    print(f"{'clip':24} {'len s':>6} {'lead s':>6} {'RMS dB':>6} {'pk dB':>6} {'score':>5}  "
          "said -> heard")
    faults = []
    for (file, group, text), f in results:
        print(f"{file:24} {f['length']:6.2f} {f['lead']:6.3f} {f['rms']:6.1f} {f['peak']:6.1f} "
              f"{f['score']:5.2f}  {text} -> {f['heard']}")
        if not LEAD_IN_MIN <= f["lead"] <= LEAD_IN_MAX:
            faults.append(f"{file}: lead-in {f['lead']:.3f} s")
        if not RMS_MIN <= f["rms"] <= RMS_MAX or f["peak"] > PEAK_MAX:
            faults.append(f"{file}: RMS {f['rms']:.1f} dB, peak {f['peak']:.1f} dB")
        if group == "AlphabetSound" and not LETTER_MIN <= f["length"] <= LETTER_MAX:
            faults.append(f"{file}: {f['length']:.2f} s long")

    letters = [f for (_, group, _), f in results if group == "AlphabetSound"]
    prompts = [f for (_, group, _), f in results if group != "AlphabetSound"]
    print()
    print(f"letters heard right: {sum(f['score'] for f in letters):.1f} of {len(letters)}")
    if prompts:
        accuracy = sum(f["score"] for f in prompts) / len(prompts)
        whole = sum(f["score"] == 1.0 for f in prompts)
        print(f"prompts: mean word accuracy {accuracy:.2f}, heard whole every time {whole} of {len(prompts)}")
    lengths = [f["length"] for f in letters]
    if lengths:
        print(f"letter lengths: {min(lengths):.2f} to {max(lengths):.2f} s")
    for fault in faults:
        print("out of range:", fault)


if __name__ == "__main__":
    main()
