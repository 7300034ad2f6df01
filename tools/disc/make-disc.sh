#!/usr/bin/env bash
# Lays out a sample source disc in a folder, as the add-on's CD holds it:
# the eleven source folders with a few files each, the patch file, the two
# backgrounds, the language files and the program itself.
# Usage: make-disc.sh DISCDIR MRLAUNCH_EXE ARTWORK_DIR
set -euo pipefail
disc=$1; exe=$2; art=$3
here=$(cd "$(dirname "$0")/../.." && pwd)

rm -rf "$disc"
mkdir -p "$disc"

# name bytes: a file of that many bytes whose content tells what it is.
sample() {
  local path=$1 size=$2
  mkdir -p "$(dirname "$path")"
  head -c "$size" < <(yes "$(basename "$path") sample data for Scenery Mirel" | tr '\n' ' ') > "$path"
}

for n in 1 2 3; do
  sample "$disc/SCENERY/mirel0$n.bgl" $((4000 * n))
  sample "$disc/TEXTURE/mirel0$n.r8" $((2048 * n))
done
for season in WINTER SPRING SUMMER FALL; do
  s=$(printf '%s' "$season" | tr 'A-Z' 'a-z' | cut -c1-2)
  for n in 1 2 3 4; do
    # The same names in every season, so that a switch replaces them.
    sample "$disc/$season/mirgr0$n.r8" 8192
  done
  sample "$disc/$season/$s-notes.txt" 100
done
sample "$disc/MOD/mirel.air" 3000
sample "$disc/MOD/mirel.cfg" 300
sample "$disc/VID/mirel.vid" 5000
sample "$disc/ADV/mirel1.adv" 1200
sample "$disc/ADV/mirel2.adv" 1400
sample "$disc/WAV_WPP/mirel1.wav" 6000
sample "$disc/WAV_WPP/mirel2.wav" 6000
sample "$disc/SC_BGL/mirelcty.bgl" 9000
sample "$disc/SC_BGL/mirelapt.bgl" 7000
sample "$disc/mun_ptc.bin" 2500

cp "$art/inst_off.bmp" "$art/seas_off.bmp" "$disc/"
for code in eng ita fre deu dut spa por; do
  if [ -f "$here/disc/mrlaunch.$code" ]; then cp "$here/disc/mrlaunch.$code" "$disc/"; fi
done
cp "$exe" "$disc/mrlaunch.exe"
