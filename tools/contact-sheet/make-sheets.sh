#!/usr/bin/env bash
# Contact sheets of every picture under assets/art, drawn through the engine's
# own SVG loading (what the game shows), plus the two avatars assembled from
# assets/art/avatars/parts.json. Builds the `contact_sheet` program (its source
# is tools/contact-sheet/contact_sheet.cpp) and writes PNGs into a folder.
#
#   tools/contact-sheet/make-sheets.sh [output folder]     (default /tmp/art-sheets)
#
# BUILD names the build folder (default build/sheets).
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-$repo/build/sheets}"
out="${1:-/tmp/art-sheets}"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j "$(nproc)" --target contact_sheet > /dev/null
"$build/contact_sheet" "$out"
