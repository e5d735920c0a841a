#!/usr/bin/env bash
# Builds the leaderboard service's Debian package from a built program, checks what it holds,
# verifies its systemd unit, and runs the unpacked program with the packaged config file.
#   package_test.sh PROGRAM SOURCE_DIR VERSION
set -euo pipefail
program=$1 source=$2 version=$3
name=lettertrain-leaderboard

work=$(mktemp -d /tmp/$name-package-XXXXXX)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2> /dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

bash "$source/service/packaging/build-deb.sh" "$program" "$work/out" "$version" \
  "Letter Train developers <lettertrain@example.org>" > /dev/null
deb=$work/out/${name}_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work/out")"
depends=$(dpkg-deb -f "$deb" Depends)
for wanted in libpqxx libsqlite3-0; do
  [[ "$depends" == *"$wanted"* ]] || fail "Depends lacks $wanted: $depends"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx "/etc/$name.conf" ||
  fail "the config file is not a conffile"

root=$work/root
dpkg -x "$deb" "$root"
for file in usr/sbin/$name lib/systemd/system/$name.service etc/$name.conf \
            usr/share/man/man8/$name.8.gz usr/share/doc/$name/copyright \
            usr/share/doc/$name/changelog.gz; do
  [ -s "$root/$file" ] || fail "the package has no $file"
done
unit=$root/lib/systemd/system/$name.service
for line in "DynamicUser=yes" "StateDirectory=$name" "LimitNOFILE=65536" "Restart=on-failure" \
            "NoNewPrivileges=yes" "ProtectSystem=strict" \
            "ExecStart=/usr/sbin/$name --config /etc/$name.conf"; do
  grep -qx "$line" "$unit" || fail "the unit lacks $line"
done
# The unit is verified inside the unpacked tree, which is given the system's own units (the
# targets it names) beside it; any complaint fails, also those systemd only warns about.
cp -an /lib/systemd/system/. "$root/lib/systemd/system/"
report=$(systemd-analyze verify --man=no --root="$root" "$unit" 2>&1) ||
  fail "systemd-analyze verify: $report"
[ -z "$report" ] || fail "systemd-analyze verify: $report"
man_report=$(zcat "$root/usr/share/man/man8/$name.8.gz" | groff -man -ww -z -Tutf8 2>&1)
[ -z "$man_report" ] || fail "the man page: $man_report"

# The packaged program reads the packaged config file (the command line wins on the address).
"$root/usr/sbin/$name" --config "$root/etc/$name.conf" --listen 127.0.0.1:0 \
  --db "sqlite:$work/lb.sqlite" 2> "$work/log" &
pid=$!
for _ in $(seq 200); do
  port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$work/log" | cut -d: -f2 || true)
  [ -n "$port" ] && curl -sf "http://127.0.0.1:$port/healthz" > /dev/null && exit 0
  kill -0 "$pid" 2> /dev/null || fail "the packaged program ended: $(cat "$work/log")"
  sleep 0.05
done
fail "the packaged program did not answer: $(cat "$work/log")"
