#!/usr/bin/env bash
# Speaks every line of the phrase table into a WAV file, several at a time.
#
#   make_voices.sh PHRASES OUTDIR
#
# PHRASES has one clip a line: file (path under OUTDIR, without .wav), group,
# speaking speed and text, separated by tabs; blank lines and '#' lines are
# skipped. The
# voice is festival's HTS US English voice; flite, then espeak-ng, stand in
# when it does not work, and the build stops when none does.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 PHRASES OUTDIR" >&2
    exit 2
fi
phrases=$1
outdir=$2
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v sox >/dev/null; then
    echo "error: sox is needed to make the game's voices (scripts/install-deps.sh installs it)" >&2
    exit 1
fi

probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
engine=""
for candidate in festival flite espeak-ng; do
    if bash "$here/speak_clip.sh" "$candidate" 1 "$probe/probe.wav" "Hello." 2>/dev/null; then
        engine=$candidate
        break
    fi
done
if [ -z "$engine" ]; then
    echo "error: no speech engine works, so the game's voices cannot be made." \
        "Install festival and festvox-us-slt-hts (scripts/install-deps.sh)." >&2
    exit 1
fi
if [ "$engine" != festival ]; then
    echo "warning: festival's HTS voice does not work; the voices are spoken by $engine" >&2
fi

# speed, file and text of every clip, NUL-separated for xargs.
list=$probe/clips
: >"$list"
while IFS=$'\t' read -r file group speed text; do
    case $file in '' | '#'*) continue ;; esac
    if [ -z "$group" ] || [ -z "$text" ] || ! [[ $speed =~ ^[0-9]*\.?[0-9]+$ ]]; then
        echo "error: $phrases: the line of '$file' needs a group, a speed and a text" >&2
        exit 1
    fi
    printf '%s\0%s\0%s\0' "$speed" "$outdir/$file.wav" "$text" >>"$list"
done <"$phrases"

if ! xargs -0 -n 3 -P "$(nproc)" bash "$here/speak_clip.sh" "$engine" <"$list"; then
    echo "error: some clips of $phrases could not be spoken with $engine" >&2
    exit 1
fi
