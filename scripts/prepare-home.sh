#!/usr/bin/env bash
# prepare-home.sh <built data dir> <data directory>
# Copies a shipped data file into the data directory only when neither the file
# nor its copy in BackUp exists there: a missing personal.dbm that has a backup
# is the program's to restore, never to be replaced by an empty one.
set -euo pipefail
src="$1"; home="$2"
mkdir -p "$home"
for f in personal program texty lunar kelt color; do
  if [ ! -e "$home/$f.dbm" ] && [ ! -e "$home/BackUp/$f.dbm" ]; then
    cp "$src/$f.dbm" "$home/$f.dbm.part"
    mv "$home/$f.dbm.part" "$home/$f.dbm"
  fi
done
