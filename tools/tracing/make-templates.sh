#!/usr/bin/env bash
# Remakes the tracing templates (assets/data/tracing.json) from
# tools/tracing/strokes.txt, draws their contact sheet and writes the scripts
# that trace every letter (tests/scenes/scripts/writing_*.txt).
#
#   tools/tracing/make-templates.sh [sheet.png]     (default /tmp/tracing-sheet.png)
#
# BUILD names the build folder (default build/tools).
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-$repo/build/tools}"
sheet="${1:-/tmp/tracing-sheet.png}"
cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" -j "$(nproc)" --target template_maker tracing_sheet > /dev/null
"$build/template_maker" "$repo/tools/tracing/strokes.txt" "$repo/assets/data/tracing.json"
"$build/tracing_sheet" "$sheet"
# The scenario scripts that trace every letter follow the templates.
python3 "$repo/tools/tracing/make_scripts.py"
