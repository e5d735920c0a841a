#!/usr/bin/env bash
# Speaks one clip of the phrase table and makes it ready for the game.
#
#   speak_clip.sh ENGINE SPEED OUTFILE TEXT
#
# ENGINE is festival (the HTS US English voice), flite or espeak-ng; SPEED is
# the speaking speed, 1 for the voice's own, smaller for slower. The
# clip is written as 22050 Hz mono 16-bit, silence trimmed at both ends,
# brought to one speech loudness with its peaks kept below clipping, and
# faded in and out over a few milliseconds so it starts and ends without a
# click. The same text always gives the same file.
set -euo pipefail

if [ $# -ne 4 ]; then
    echo "usage: $0 ENGINE SPEED OUTFILE TEXT" >&2
    exit 2
fi
engine=$1
speed=$2
out=$3
text=$4

readonly rate=22050
readonly targetRmsDb=-18    # the loudness every clip is brought to
readonly peakCeilingDb=-1   # no clip peaks above this
readonly trimThreshold=0.05% # leading and trailing sound under this amplitude is silence

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case $engine in
festival)
    printf '%s\n' "$text" | text2wave -eval "(voice_cmu_us_slt_arctic_hts)" \
        -eval "(set! hts_engine_params (append hts_engine_params '((\"-r\" $speed))))" \
        -o "$work/raw.wav"
    ;;
flite)
    flite -voice slt --setf duration_stretch="$(awk -v s="$speed" 'BEGIN { print 1 / s }')" \
        -t "$text" -o "$work/raw.wav"
    ;;
espeak-ng)
    espeak-ng -v en-us -s "$(awk -v s="$speed" 'BEGIN { printf "%d", 160 * s }')" \
        -w "$work/raw.wav" "$text"
    ;;
*)
    echo "$0: unknown engine '$engine'" >&2
    exit 2
    ;;
esac >/dev/null 2>"$work/engine.log" || true
# text2wave reports some failures (a missing voice) only in its log.
if [ ! -s "$work/raw.wav" ]; then
    echo "$0: $engine said nothing for '$text':" >&2
    cat "$work/engine.log" >&2
    exit 1
fi

# Half the volume keeps the resampler and the filter from clipping the
# synthesiser's loudest peaks; the high-pass removes its DC offset and rumble
# before the silence is measured; the float file keeps full precision until
# the final gain.
sox -R -v 0.5 "$work/raw.wav" -r "$rate" -c 1 -e floating-point -b 32 "$work/tidy.wav" highpass 60 \
    silence 1 0.02 "$trimThreshold" reverse silence 1 0.02 "$trimThreshold" reverse

# Prints the value of the `sox FILE -n stats` line that starts with $1.
level() {
    sox "$work/tidy.wav" -n stats 2>&1 | awk -v key="$1" 'index($0, key) == 1 { print $NF }'
}
rms=$(level "RMS lev dB")
peak=$(level "Pk lev dB")
gain=$(awk -v r="$rms" -v p="$peak" -v t="$targetRmsDb" -v c="$peakCeilingDb" \
    'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')

# The fade-in is short so that consonants keep their attack.
sox -R "$work/tidy.wav" -b 16 "$work/clip.wav" gain "$gain" fade q 0.01 -0 0.03
mkdir -p "$(dirname "$out")"
mv "$work/clip.wav" "$out"
