#!/usr/bin/env bash
# Builds the Debian packages of a build tree (the game and its data), checks
# them with lintian, unpacks them into a temporary root and plays the
# unpacked program there, from outside the source tree and with
# LETTERTRAIN_DATA_DIR unset: it must find all of its data by itself.
#   package_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3

work=$(mktemp -d /tmp/lettertrain-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" ||
  { cat "$work/cpack.log"; fail "cpack did not build the packages"; }
deb=$work/out/lettertrain_${version}_amd64.deb
data_deb=$work/out/lettertrain-data_${version}_all.deb
for file in "$deb" "$data_deb"; do
  [ -f "$file" ] || fail "no $(basename "$file"); cpack made: $(ls "$work/out")"
done

# Debian's own checks, pedantic ones included: no tag at all.
command -v lintian > /dev/null || fail "lintian is missing (scripts/install-deps.sh --test installs it)"
lintian --pedantic --info --display-experimental --fail-on error,warning,info,pedantic \
  "$deb" "$data_deb" > "$work/lintian.log" 2> "$work/lintian.err" ||
  { cat "$work/lintian.log" "$work/lintian.err"; fail "lintian found faults"; }
[ ! -s "$work/lintian.log" ] || { cat "$work/lintian.log"; fail "lintian has remarks"; }
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || fail "the data package is not for all architectures"

# The libraries come from dpkg-shlibdeps, the font and libcurl (loaded at run
# time) from the package's own list.
depends=$(dpkg-deb -f "$deb" Depends)
for wanted in "lettertrain-data (= $version)" libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libcurl4 fonts-sil-andika; do
  [[ ", $depends," == *", $wanted"[\ ,]* ]] || fail "Depends lacks $wanted: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
dpkg -x "$data_deb" "$root"
usr=$root/usr
# The game's package holds the game alone, in Debian's folder of games: the
# leaderboard service is run from its own build, not installed with the game.
programs=$(cd "$usr/games" && ls)
[ "$programs" = lettertrain ] || fail "the package's games/ holds: $programs"
[ ! -e "$usr/bin" ] || fail "the package has a bin/: $(ls "$usr/bin")"
[[ "$depends" != *libpqxx* ]] || fail "Depends names the service's libpqxx: $depends"
for file in games/lettertrain share/applications/org.lettertrain.game.desktop \
            share/metainfo/org.lettertrain.game.metainfo.xml \
            share/icons/hicolor/scalable/apps/lettertrain.svg share/man/man6/lettertrain.6.gz \
            share/doc/lettertrain/copyright share/doc/lettertrain/changelog.gz \
            share/doc/lettertrain-data/copyright share/doc/lettertrain-data/changelog.gz; do
  [ -s "$usr/$file" ] || fail "the packages have no $file"
done
# Each package holds its own part: no file of the data in the game's.
[ -z "$(dpkg -c "$deb" | grep ' ./usr/share/lettertrain/.')" ] || fail "the game's package holds data"
[ -z "$(dpkg -c "$data_deb" | grep -E ' ./usr/(games|share/applications)/.')" ] ||
  fail "the data package holds the program or its desktop files"
# The changelog is the project's, at this version.
[ "$(zcat "$usr/share/doc/lettertrain/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = "$version" ] ||
  fail "the changelog's version is not $version"
# The metainfo's screenshots, beside it, are pictures of the game.
for shot in $(grep -o '[a-z]*\.png' "$usr/share/metainfo/org.lettertrain.game.metainfo.xml"); do
  file=$usr/share/metainfo/org.lettertrain.game/$shot
  [ "$(od -An -c -j1 -N3 "$file" 2> /dev/null | tr -d ' ')" = PNG ] || fail "no screenshot $shot beside the metainfo"
done
for size in 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/lettertrain.png
  [ -s "$png" ] || fail "the package has no ${size}x${size} icon"
  # The width and height of a PNG are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
  [ "$w x $h" = "$size x $size" ] || fail "the ${size}x${size} icon is $w x $h"
done
grep -qx 'Categories=Education;Game;KidsGame;' "$usr/share/applications/org.lettertrain.game.desktop" ||
  fail "the desktop entry's categories are wrong"
desktop-file-validate "$usr/share/applications/org.lettertrain.game.desktop" > "$work/desktop.log" ||
  { cat "$work/desktop.log"; fail "the desktop entry is not valid"; }
appstreamcli validate --pedantic --no-net "$usr/share/metainfo/org.lettertrain.game.metainfo.xml" > "$work/as.log" ||
  { cat "$work/as.log"; fail "the metainfo is not valid"; }

# Every file of the data: the pictures and data of the checkout, and what the build made.
data=$usr/share/lettertrain
while IFS= read -r -d '' file; do
  cmp -s "$source/assets/$file" "$data/$file" || fail "the package's $file differs or is missing"
done < <(cd "$source/assets" && find art avatars data -type f ! -name parts.json -print0)
while IFS= read -r -d '' file; do
  cmp -s "$build/generated/$file" "$data/$file" || fail "the package's $file differs or is missing"
done < <(cd "$build/generated" && find . -type f -printf '%P\0')

cd "$work"
unset LETTERTRAIN_DATA_DIR
"$usr/games/lettertrain" -v --version --store "$work/store.sqlite" --leaderboard off > version.txt
grep -qx "data folder: $data" version.txt || fail "the program found $(grep 'data folder' version.txt)"

# Warnings are what a missing or unreadable file gives; there must be none.
status=0
"$usr/games/lettertrain" --headless --store "$work/store.sqlite" --leaderboard off --run "$source/tests/install/walk.txt" \
  > run.out 2> run.err || status=$?
[ "$status" -eq 0 ] || { cat run.out run.err; fail "the run ended with status $status"; }
[ ! -s run.err ] || { cat run.err; fail "the run logged problems"; }
echo "the unpacked program found its data in $data and ran cleanly"
