#!/usr/bin/env bash
# The game in a window on a virtual X display of its own: the window carries
# the game's icon for task bars and window lists (_NET_WM_ICON, 128x128) and
# the class the desktop entry names (StartupWMClass).
#   window_test.sh PROGRAM
set -euo pipefail
program=$1

work=$(mktemp -d /tmp/lettertrain-window-XXXXXX)
xvfb="" game=""
cleanup() {
  [ -z "$game" ] || kill "$game" 2> /dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2> /dev/null || true
  wait 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v Xvfb > /dev/null && command -v xprop > /dev/null ||
  fail "Xvfb and xprop are missing (scripts/install-deps.sh --test installs them)"

# Xvfb takes a free display number and writes it down once it listens.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=:$(tr -d '\n' < "$work/display")

SDL_AUDIODRIVER=dummy "$program" --windowed --store "$work/store.sqlite" --leaderboard off \
  > "$work/game.log" 2>&1 &
game=$!
icon="" class=""
for _ in $(seq 150); do
  icon=$(xprop -name "Letter Train" _NET_WM_ICON 2> /dev/null | head -c 100 || true)
  [[ "$icon" == *"Icon (128 x 128)"* ]] && break
  sleep 0.1
done
class=$(xprop -name "Letter Train" WM_CLASS 2> /dev/null || true)
[[ "$icon" == *"Icon (128 x 128)"* ]] ||
  { cat "$work/game.log"; fail "the window has no 128x128 icon: ${icon:-no window found}"; }
[[ "$class" == *'"lettertrain"'* ]] || fail "the window's class is not lettertrain: $class"
echo "the window carries the icon and the class lettertrain"
