#!/usr/bin/env bash
# The game in a real window on a virtual X display (Xvfb, 1280x720): for the
# animated main menu and for the reading scene, 20 s each, prints the CPU
# (percent of one core), the peak memory (VmHWM), the thread count and the
# time from launch to the first picture in the window.
#
#   tools/perf/window-bench.sh [PROGRAM] [SECONDS] [-- EXTRA GAME OPTIONS]
#
# PROGRAM defaults to build/release/lettertrain. Xvfb (Debian's xvfb) is
# installed when missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-build/release/lettertrain}
seconds=${2:-20}
shift $(($# < 2 ? $# : 2))
[ "${1:-}" = "--" ] && shift
extra=("$@")

if ! command -v Xvfb >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends xvfb
fi

work=$(mktemp -d)
# A display number nobody uses: the first free one from 90.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x720x24 -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
export DISPLAY=":$display"
# No sound card is needed to measure the picture.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "window benchmark: $program, ${seconds} s a scene, 1280x720 under Xvfb ${extra[*]}"
python3 "$here/measure_run.py" --label menu --seconds "$seconds" -- \
  "$program" --windowed --size 1280x720 --leaderboard off --store "$work/menu.sqlite" "${extra[@]}"
script="$work/reading.txt"
{ cat "$here/reach-reading.txt"; echo "screenshot $work/reached.png"; } >"$script"
python3 "$here/measure_run.py" --label reading --seconds "$seconds" --ready "$work/reached.png" -- \
  "$program" --windowed --size 1280x720 --leaderboard off --store "$work/reading.sqlite" --run "$script" \
  --seconds 3600 "${extra[@]}"
