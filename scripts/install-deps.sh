#!/usr/bin/env bash
# Installs every Debian 12 package the project needs that is not there yet.
set -euo pipefail
pkgs=(build-essential cmake ninja-build ccache pkg-config
      qt6-base-dev libsqlite3-dev sqlite3 zlib1g-dev
      googletest libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 fonts-dejavu-core poppler-utils xvfb xauth
      libswe-dev swe-basic-data swe-standard-data tzdata iso-codes libjpeg-turbo-progs
      qt6-translations-l10n unrtf libreoffice-writer-nogui python3-xlrd libreoffice-calc-nogui proj-bin
      hunspell hunspell-cs hunspell-sk hunspell-en-gb)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
