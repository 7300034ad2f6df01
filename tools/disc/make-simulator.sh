#!/usr/bin/env bash
# Lays out a sample simulator folder, as the simulator's own setup would
# leave it, and registers it in a Wine prefix: the scenery library with a
# few areas, the scenery file that the add-on patches, the folders the
# add-on copies into, and a stand-in executable.
# Usage: make-simulator.sh PREFIX FLTSIM95_EXE [WINDOWS_PATH]
set -euo pipefail
prefix=$1; exe=$2; winpath=${3:-C:\\FS6}
export WINEPREFIX=$prefix WINEDEBUG=-all

unix=$(winepath -u "$winpath" 2>/dev/null)
mkdir -p "$unix/scenery" "$unix/PILOTS" "$unix/VIDEOS" "$unix/ADV/WAV"
cp "$exe" "$unix/fltsim95.exe"
head -c 6000 /dev/zero | tr '\0' 'M' > "$unix/scenery/munich.bgl"

# The library file, byte by byte: words little-endian, texts ending in 0.
hex=
byte() { hex+=$(printf '%02x' "$1"); }
word() { byte $(($1 & 255)); byte $(($1 >> 8)); }
text() { hex+=$(printf '%s' "$1" | od -An -tx1 | tr -d ' \n'); byte 0; }
len() { echo $((${#hex} / 2)); }

entries=("20|1|Scenery\\Europe\\*.bgl|Europe"
         "20|1|Scenery\\Alps\\*.bgl|Alps"
         "25|1|C:\\Addons\\OldMirel\\*.bgl|Old Mirel city")
hex=$(printf '%072d' 0)          # header and fixed block, filled in below
s1=$(len); text "FS6 scenery library"
s2=$(len); text ""
s3=$(len); word 3; word 7; word 0
s6=$(len); byte 1; text "Default"; byte 0
s4=$(len)
for e in "${entries[@]}"; do
  IFS='|' read -r level active path title <<<"$e"
  byte 1; byte "$level"; byte "$active"; text "$path"; text "$title"
done
byte 0
s5=$(len); byte 1; byte 2; word 300; byte 4; byte 5; text "item"; text "data"; byte 0
total=$(len)
body=${hex:72}
hex=
word "$total"; word 6; word "$s1"; word "$s2"; word "$s3"; word "$s4"; word "$s5"; word "$s6"
for _ in 1 2 3 4 5 6 7 8; do word 0; done
word 118; word 0
hex+=$body
printf '%s' "$hex" | xxd -r -p > "$unix/scenery/world.vis"

wine reg add 'HKLM\SOFTWARE\Microsoft\Games\Flight Simulator\6.0' /v InstalledTo /t REG_SZ \
  /d "$winpath" /f >/dev/null 2>&1
wineserver -w
