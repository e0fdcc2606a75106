#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, skipping those already present.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache mold pkg-config
  clang libclang-rt-dev llvm
  qt6-base-dev qt6-translations-l10n libgl-dev libx11-dev
  libsqlite3-dev sqlite3 zlib1g-dev libzip-dev libcurl4-openssl-dev libsodium-dev python3 python3-openpyxl openssl
  libgtest-dev libgmock-dev
  libxlsxwriter-dev pxlib-dev mdbtools mdbtools-dev
  poppler-utils
  libwmf-dev
  fonts-liberation fonts-liberation2 fonts-crosextra-carlito fonts-crosextra-caladea
  xvfb xauth openbox
)

missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Puuttuvat paketit (asenna pääkäyttäjänä): ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y --no-install-recommends "${missing[@]}"
