#!/usr/bin/env bash
# Makes the Debian package of the leaderboard service, lettertrain-leaderboard_VERSION_amd64.deb,
# beside the game's package: the program, its systemd unit, the config file under /etc (kept
# through upgrades), the man page, and the copyright and changelog Debian asks for.
#   build-deb.sh PROGRAM OUT_DIR VERSION "NAME <ADDRESS>"
set -euo pipefail
program=$1 out=$2 version=$3 maintainer=$4
here=$(cd "$(dirname "$0")" && pwd)
name=lettertrain-leaderboard

work=$(mktemp -d /tmp/$name-deb-XXXXXX)
trap 'rm -rf "$work"' EXIT
root=$work/root
install -d "$root/DEBIAN" "$root/usr/sbin" "$root/lib/systemd/system" "$root/etc" \
  "$root/usr/share/man/man8" "$root/usr/share/doc/$name"
install -m 755 "$program" "$root/usr/sbin/$name"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$root/usr/sbin/$name"
install -m 644 "$here/$name.service" "$root/lib/systemd/system/$name.service"
install -m 644 "$here/$name.conf" "$root/etc/$name.conf"
install -m 644 "$here/copyright" "$root/usr/share/doc/$name/copyright"
# Man pages and changelogs compressed reproducibly: no name or time inside.
sed "s/@PROJECT_VERSION@/$version/" "$here/$name.8.in" | gzip -9n > "$root/usr/share/man/man8/$name.8.gz"
sed "s/@PROJECT_VERSION@/$version/; s/@MAINTAINER@/$maintainer/" "$here/changelog" |
  gzip -9n > "$root/usr/share/doc/$name/changelog.gz"
chmod 644 "$root/usr/share/man/man8/$name.8.gz" "$root/usr/share/doc/$name/changelog.gz"

# The shared libraries the program needs, as dpkg-shlibdeps finds them; it wants a source
# package's control file, which a stand-in gives.
mkdir -p "$work/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$name" "$name" > "$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O "root/usr/sbin/$name" | sed -n 's/^shlibs:Depends=//p')

cat > "$root/DEBIAN/control" << CONTROL
Package: $name
Version: $version
Architecture: $(dpkg --print-architecture)
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends
Section: net
Priority: optional
Description: leaderboard server for the Letter Train alphabet game
 The server that the Letter Train game logs in to, sends the score of each
 finished level to and reads the rankings from, for a family, a school or a
 public server. It keeps its data in SQLite, or in PostgreSQL when several
 machines share one leaderboard, and runs under systemd as an account of its
 own: enable it with "systemctl enable --now lettertrain-leaderboard".
CONTROL
echo "/etc/$name.conf" > "$root/DEBIAN/conffiles"
(cd "$root" && find etc lib usr -type f -exec md5sum {} + | sort -k 2) > "$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/conffiles" "$root/DEBIAN/md5sums"

mkdir -p "$out"
dpkg-deb --root-owner-group -Zgzip --build "$root" "$out/${name}_${version}_$(dpkg --print-architecture).deb" > /dev/null
echo "made $out/${name}_${version}_$(dpkg --print-architecture).deb"
