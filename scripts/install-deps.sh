#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those missing,
# without prompting. Safe to run again: it does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format clang-tidy
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  fonts-sil-andika
  festival festvox-us-slt-hts flite sox
  libboost-dev libpqxx-dev postgresql wrk clang curl
  dpkg-dev librsvg2-bin appstream desktop-file-utils
  systemd groff-base
)
# `install-deps.sh --voice-check` also installs the speech recognizer that
# tools/voices/check_voices.py listens with; the build and tests never need it.
if [ "${1:-}" = --voice-check ]; then
  packages+=(pocketsphinx pocketsphinx-en-us)
fi

# The tests write scores under a German locale (a decimal comma) when the
# system has one; make it if the locale data is there but it is not.
if command -v localedef >/dev/null && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' &&
   [ "$(id -u)" -eq 0 ] && [ -d /usr/share/i18n/locales ]; then
  localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || true
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
