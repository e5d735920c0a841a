#!/usr/bin/env bash
# Speaks one clip of the phrase table and makes it ready for the game.
#
#   speak_clip.sh ENGINE SPEED OUTFILE TEXT
#
# ENGINE is festival (the HTS US English voice), flite or espeak-ng; SPEED is
# the speaking speed, 1 for the voice's own, smaller for slower. The
# clip is written as 22050 Hz mono 16-bit, its silence trimmed to a short
# lead-in and tail, its speech brought to one loudness with its peaks kept
# below clipping, and faded in and out within those margins so it starts and
# ends without a click. The same text always gives the same file.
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
readonly targetRmsDb=-18 # the loudness every clip is brought to
readonly peakCeilingDb=-1 # no clip peaks above this
readonly silenceDb=-55d # sound under this level, before the gain, is silence
readonly leadIn=0.06 # seconds kept before the first sound
readonly tail=0.1 # seconds kept after the last sound
readonly fadeIn=0.03 # seconds, within the lead-in
readonly fadeOut=0.05 # seconds, within the tail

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

# Half the volume keeps the resampler and the filters from clipping the
# synthesiser's loudest peaks; the high-pass removes its DC offset and rumble
# before the silence is measured; the treble shelf brings out the consonants
# (s, f, t, k), which the voice makes dull; the float file keeps full
# precision until the final gain.
sox -R -v 0.5 "$work/raw.wav" -r "$rate" -c 1 -e floating-point -b 32 "$work/full.wav" \
    highpass 60 treble 6 4k

# Prints the value of the `sox FILE -n EFFECTS stats` line that starts with KEY.
#   stat FILE KEY [EFFECT...]
stat() {
    local file=$1 key=$2
    shift 2
    sox "$file" -n "$@" stats 2>&1 | awk -v key="$key" 'index($0, key) == 1 { print $NF }'
}
# Where the speech starts and ends: the first and last sound above the
# silence threshold.
total=$(stat "$work/full.wav" "Length s")
afterStart=$(stat "$work/full.wav" "Length s" silence 1 0.005 "$silenceDb")
beforeEnd=$(stat "$work/full.wav" "Length s" reverse silence 1 0.005 "$silenceDb")
read -r onset offset < <(awk -v t="$total" -v a="$afterStart" -v b="$beforeEnd" \
    'BEGIN { printf "%.4f %.4f\n", t - a, b }')
if awk -v on="$onset" -v off="$offset" 'BEGIN { exit !(off - on < 0.05) }'; then
    echo "$0: $engine said nothing audible for '$text'" >&2
    exit 1
fi

# The loudness is measured on the speech alone, so the lead-in and the tail
# do not count as quiet speech.
sox "$work/full.wav" "$work/speech.wav" trim "$onset" ="$offset"
rms=$(stat "$work/speech.wav" "RMS lev dB")
peak=$(stat "$work/speech.wav" "Pk lev dB")
gain=$(awk -v r="$rms" -v p="$peak" -v t="$targetRmsDb" -v c="$peakCeilingDb" \
    'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f", g }')

# The clip keeps a short lead-in before the first sound, so that the soft
# start of a consonant (the voicing before a B or D, the breath before a K or
# P) is heard, and a short tail after the last; the fades lie in those quiet
# margins and leave the speech whole.
read -r from to < <(awk -v on="$onset" -v off="$offset" -v t="$total" -v l="$leadIn" -v e="$tail" \
    'BEGIN { f = on - l; if (f < 0) f = 0; u = off + e; if (u > t) u = t; printf "%.4f %.4f\n", f, u }')
sox -R "$work/full.wav" -b 16 "$work/clip.wav" trim "$from" ="$to" gain "$gain" \
    fade q "$fadeIn" -0 "$fadeOut"
mkdir -p "$(dirname "$out")"
mv "$work/clip.wav" "$out"
