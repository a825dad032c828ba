#!/usr/bin/env bash
# prepare-home.sh <built data dir> <data directory>
# Copies a shipped data file into the data directory only when neither the file
# nor its copy in BackUp exists there: a missing personal.dbm that has a backup
# is the program's to restore, never to be replaced by an empty one.
# The style sheets of the appearance are program files: they are installed
# into style/ on every run, so each start has the sheets of this build.
set -euo pipefail
src="$1"; home="$2"
top="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$home"
for f in personal program texty lunar kelt color; do
  if [ ! -e "$home/$f.dbm" ] && [ ! -e "$home/BackUp/$f.dbm" ]; then
    cp "$src/$f.dbm" "$home/$f.dbm.part"
    mv "$home/$f.dbm.part" "$home/$f.dbm"
  fi
done
mkdir -p "$home/style"
for sheet in "$top"/style/s[0-3].s; do
  cp "$sheet" "$home/style/$(basename "$sheet").part"
  mv "$home/style/$(basename "$sheet").part" "$home/style/$(basename "$sheet")"
done
