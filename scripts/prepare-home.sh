#!/usr/bin/env bash
# prepare-home.sh <built data dir> <data directory> [<built manual dir>]
# Copies a shipped data file into the data directory only when neither the file
# nor its copy in BackUp exists there: a missing personal.dbm that has a backup
# is the program's to restore, never to be replaced by an empty one.
# The style sheets of the appearance are program files: they are installed
# into style/ on every run, so each start has the sheets of this build. So
# are the user manuals (ManualCV4.pdf, ManualZA.pdf), put where the program's
# "Manual" button looks for them: the data directory. The quick tips
# (rady.rtf, radyEN.rtf, built into the data dir) are program files too.
set -euo pipefail
src="$1"; home="$2"; manuals="${3:-}"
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
for tips in rady.rtf radyEN.rtf; do
  if [ -e "$src/$tips" ]; then
    cp "$src/$tips" "$home/$tips.part"
    mv "$home/$tips.part" "$home/$tips"
  fi
done
if [ -n "$manuals" ]; then
  for manual in ManualCV4.pdf ManualZA.pdf; do
    cp "$manuals/$manual" "$home/$manual.part"
    mv "$home/$manual.part" "$home/$manual"
  done
fi
