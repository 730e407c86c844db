#!/usr/bin/env bash
# Packs the build as the Debian package and lets Debian's own checker look at it: no errors and no warnings.
set -euo pipefail
bau=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
paket=$(ls "$tmp"/kachelwort_*.deb)
bericht=$(lintian --fail-on none "$paket" 2>&1)
echo "$bericht"
if grep -qE '^[EW]: ' <<<"$bericht"; then
  echo "lintian meldet Fehler oder Warnungen"
  exit 1
fi
echo "lintian: keine Fehler, keine Warnungen"
