#!/usr/bin/env bash
# Checks the drawn artwork as the program and the disc use it: every bitmap
# at exactly its size, 8 bits per pixel with a palette, uncompressed; each
# hot image pixel for pixel its area of the scene it was cut from, and that
# scene the background itself everywhere else; white text readable where the
# season's name is written; the icon's sizes; and a second drawing that
# comes out byte for byte the same.
# Usage: check-artwork.sh SOURCE_DIR ARTWORK_DIR
set -euo pipefail
src=$1
art=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

# The main window's layout: name, the background it lies on, left, top,
# width, height.
layout=(
  "ImgInstCessnaOn inst_off 52 160 256 76" "imgInstAboutOn inst_off 130 0 99 46"
  "imgNoSpace inst_off 134 58 96 104"
  "imgWinterOn seas_off 216 51 48 90" "imgSpringOn seas_off 247 51 48 90"
  "imgSummerOn seas_off 277 51 48 90" "imgFallOn seas_off 310 51 48 90"
  "imgSeasonCessnaOn seas_off 7 109 169 86" "imgTrashcanOn seas_off 319 379 42 55"
  "imgSeasonAboutOn seas_off 129 0 103 51"
)
u16() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
# bmp3_8bit FILE: the header of an uncompressed 8-bit Windows 3 bitmap whose
# pixel data fills the file exactly.
bmp3_8bit() {
  local f=$1 w h
  [ "$(head -c 2 "$f")" = BM ] || { echo "no BM signature"; return 1; }
  [ "$(u32 "$f" 14)" = 40 ] || { echo "info header of $(u32 "$f" 14) bytes, not a BITMAPINFOHEADER"; return 1; }
  [ "$(u16 "$f" 26)" = 1 ] || { echo "$(u16 "$f" 26) planes"; return 1; }
  [ "$(u16 "$f" 28)" = 8 ] || { echo "$(u16 "$f" 28) bits per pixel"; return 1; }
  [ "$(u32 "$f" 30)" = 0 ] || { echo "compression $(u32 "$f" 30)"; return 1; }
  local colours
  colours=$(u32 "$f" 46)
  [ "$colours" -le 256 ] || { echo "$colours palette entries"; return 1; }
  [ "$colours" != 0 ] || colours=256
  w=$(u32 "$f" 18) h=$(u32 "$f" 22)
  local expected=$((14 + 40 + 4 * colours + (w + 3) / 4 * 4 * h))
  [ "$(stat -c %s "$f")" = "$expected" ] || { echo "$(stat -c %s "$f") bytes, not $expected"; return 1; }
}
size_of() { identify -format '%wx%h' "$1"; }
# differing FILE1 FILE2: how many pixels differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

for row in "${layout[@]}" "inst_off - 0 0 361 446" "seas_off - 0 0 361 446" "credits - 0 0 361 446"; do
  read -r name _ _ _ width height <<<"$row"
  f=$art/$name.bmp
  if [ ! -f "$f" ]; then fail "$name.bmp is missing"; continue; fi
  [ "$(size_of "$f")" = "${width}x$height" ] || fail "$name.bmp is $(size_of "$f"), not ${width}x$height"
  if why=$(bmp3_8bit "$f"); then pass "$name.bmp: ${width}x$height, 8 bits per pixel, palette, uncompressed"
  else fail "$name.bmp: $why"; fi
done

# Each hot image against the scene it was cut from, and that scene against
# the background: equal outside the image's area, and lit inside it.
mask() {  # FILE LEFT TOP WIDTH HEIGHT OUT: FILE with that area painted over
  convert "$1" -fill '#ff00ff' -draw "rectangle $2,$3 $(($2 + $4 - 1)),$(($3 + $5 - 1))" "$6"
}
for row in "${layout[@]}"; do
  read -r name background left top width height <<<"$row"
  scene=$art/scenes/$name.bmp
  [ -f "$scene" ] && [ -f "$art/$name.bmp" ] || { fail "$name: no scene or no image"; continue; }
  [ "$(size_of "$scene")" = 361x446 ] || { fail "$name: its scene is $(size_of "$scene")"; continue; }
  before=$failures
  area="${width}x${height}+${left}+${top}"
  convert "$scene" -crop "$area" +repage "$work/cut.png"
  n=$(differing "$work/cut.png" "$art/$name.bmp")
  [ "$n" = 0 ] || fail "$name: $n pixels differ from its area of the scene"
  mask "$scene" "$left" "$top" "$width" "$height" "$work/scene-rest.png"
  mask "$art/$background.bmp" "$left" "$top" "$width" "$height" "$work/background-rest.png"
  n=$(differing "$work/scene-rest.png" "$work/background-rest.png")
  [ "$n" = 0 ] || fail "$name: its scene differs from $background.bmp in $n pixels outside $area"
  convert "$art/$background.bmp" -crop "$area" +repage "$work/under.png"
  lit=$(differing "$work/under.png" "$art/$name.bmp")
  [ "$lit" -ge $((width * height / 20)) ] || fail "$name: only $lit of its pixels differ from the background under it"
  if [ "$failures" = "$before" ]; then
    pass "$name is its area of its scene, which is $background.bmp elsewhere; $lit pixels lit"
  fi
done

# lblSeason, at 216,145 and 113 x 24, is white text with no background of
# its own: on the season screen the darkest contrast to white must still be
# 4.5 : 1, that is no pixel brighter than a relative luminance of 0.183.
# Neither background may hold white itself there, or the label's own pixels
# could not be told apart on the screen.
label="113x24+216+145"
lum=$(convert "$art/seas_off.bmp" -crop "$label" +repage -colorspace RGB \
      -fx '0.2126*r + 0.7152*g + 0.0722*b' -format '%[fx:maxima]' info:)
awk -v l="$lum" 'BEGIN { exit !(l <= 0.183) }' && pass "white on seas_off's label area: luminance at most $lum" ||
  fail "seas_off under lblSeason reaches luminance $lum: white text would not read"
for background in inst_off seas_off; do
  whites=$(convert "$art/$background.bmp" -crop "$label" +repage -fill black +opaque white -fill white -opaque white \
           -format '%[fx:mean*w*h]' info:)
  [ "$whites" = 0 ] && pass "$background has no white under lblSeason" || fail "$background has $whites white pixels under lblSeason"
done

sizes=$(identify -format '%wx%h\n' "$art/mrlaunch.ico" 2>/dev/null | sort -u | tr '\n' ' ')
before=$failures
for s in 16x16 32x32 48x48; do
  case " $sizes" in *" $s "*) ;; *) fail "mrlaunch.ico has no $s image (it has: $sizes)" ;; esac
done
if [ "$failures" = "$before" ]; then pass "mrlaunch.ico holds $sizes"; fi

# The build draws the artwork afresh on every machine, so the same sources
# must give the same bytes.
bash "$src/tools/artwork/make-artwork.sh" "$work/again"
(cd "$art" && find . -type f | sort) >"$work/files-built"
(cd "$work/again" && find . -type f | sort) >"$work/files-again"
cmp -s "$work/files-built" "$work/files-again" || fail "a second drawing made other files: $(diff "$work/files-built" "$work/files-again" | tr '\n' ' ')"
before=$failures
while read -r f; do
  cmp -s "$art/$f" "$work/again/$f" || fail "a second drawing gave another ${f#./}"
done <"$work/files-built"
if [ "$failures" = "$before" ]; then pass "a second drawing gives the same $(wc -l <"$work/files-built") files"; fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
