#!/usr/bin/env bash
# Installs the build into a fresh prefix, as the Debian package does, and starts the installed program offscreen as
# a player's first start: it must find everything it needs and make its files in the player's data directory.
set -euo pipefail
bau=$1
tmp=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT

cmake --install "$bau" --prefix "$tmp/prefix" >/dev/null
for datei in bin/kachelwort bin/kachelwort-rechner share/applications/kachelwort.desktop \
             share/icons/hicolor/scalable/apps/kachelwort.svg share/metainfo/de.kachelwort.Kachelwort.metainfo.xml \
             share/kachelwort/restwerte.txt; do
  [ -e "$tmp/prefix/$datei" ] || { echo "nicht installiert: $datei"; exit 1; }
done
"$tmp/prefix/bin/kachelwort-rechner" --help >/dev/null
for seite in kachelwort kachelwort-rechner; do
  [ -e "$tmp/prefix/share/man/man6/$seite.6.gz" ] || { echo "keine Handbuchseite $seite"; exit 1; }
done
if command -v man >/dev/null; then
  MANPATH="$tmp/prefix/share/man" man kachelwort-rechner 2>/dev/null | grep -q -- '--zuege' ||
    { echo "man kachelwort-rechner nennt --zuege nicht"; exit 1; }
fi

HOME="$tmp/home" XDG_DATA_HOME="$tmp/daten" QT_QPA_PLATFORM=offscreen "$tmp/prefix/bin/kachelwort" &
pid=$!
ini="$tmp/daten/Kachelwort/Spiele/optionen.ini"
for _ in $(seq 1200); do
  [ -f "$ini" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "Das installierte Programm hat sich beim Start beendet."; exit 1; }
  sleep 0.1
done
[ -f "$ini" ] || { echo "Nach einer Minute noch kein $ini"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "Das installierte Programm läuft nicht mehr."; exit 1; }
[ ! -e "$tmp/prefix/bin/Spiele" ] || { echo "Spiele neben dem Programm angelegt"; exit 1; }
echo "installiert und gestartet"
