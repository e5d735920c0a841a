#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those missing, without
# prompting. Safe to run again: it does nothing when all are present.
#   install-deps.sh                what building and playing the game needs (make run)
#   install-deps.sh --test         also the tests, tools, packaging checks and
#                                  the leaderboard service (make test)
#   install-deps.sh --voice-check  also the speech recognizer of
#                                  tools/voices/check_voices.py
set -euo pipefail

# Building and playing: the compiler, the libraries, the font, and what makes
# the voices, music and icons at build time.
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
  fonts-sil-andika
  festival festvox-us-slt-hts flite sox
  librsvg2-bin
)
# The tests and benchmarks, the style checks, the leaderboard service (Boost,
# libpqxx, and a PostgreSQL server the tests start by themselves), the load
# tool, the checks of the Debian package and a virtual display for the
# window's test.
test_packages=(
  git clang clang-format clang-tidy curl
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libboost-dev libpqxx-dev postgresql wrk
  dpkg-dev appstream desktop-file-utils lintian systemd groff-base xvfb x11-utils
)
# The speech recognizer the voice check listens with; nothing else needs it.
voice_check_packages=(pocketsphinx pocketsphinx-en-us)

testing=false
for arg in "$@"; do
  case $arg in
    --test) testing=true; packages+=("${test_packages[@]}") ;;
    --voice-check) packages+=("${voice_check_packages[@]}") ;;
    *) echo "install-deps.sh: unknown option $arg (--test, --voice-check)" >&2; exit 2 ;;
  esac
done

# The tests write scores under a German locale (a decimal comma) when the
# system has one; make it if the locale data is there but it is not.
if $testing && command -v localedef >/dev/null && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' &&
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
