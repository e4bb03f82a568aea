#!/usr/bin/env bash
# Installs what Orvena needs to build, test and run (Debian packages). Safe to run again.
set -euo pipefail

# libxml2-utils, gdal-bin, tidy and python3-fastkml: the programs the tests run on the KML and
# HTML files Orvena writes. exfat-fuse, exfatprogs and fuse3: an exFAT disk image for the save tests
# (tests/support/on-exfat.sh). xvfb, xdotool and imagemagick: to look at the program's window on a
# machine without a screen (started on an Xvfb display, driven with xdotool, shot with import).
# util-linux: setpriv, to run a test as an unprivileged user.
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev qt6-translations-l10n
  libzip-dev libgtest-dev
  clang libclang-rt-14-dev
  xvfb xauth fonts-dejavu-core xdotool imagemagick
  libxml2-utils gdal-bin tidy python3-fastkml
  curl unzip locales apt-file util-linux
  exfat-fuse exfatprogs fuse3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A Russian locale, so that tests can prove number texts ignore the process locale.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
  localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 2>/dev/null || echo "Note: could not create the ru_RU.UTF-8 locale"
fi
