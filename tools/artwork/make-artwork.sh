#!/usr/bin/env bash
# Draws the program's bitmaps and icon and the disc's two backgrounds from
# the SVG pictures beside this script: rsvg-convert renders them, ImageMagick
# reduces them to 256 colours. Each hot image is cut from a rendering of its
# whole screen with only that area highlighted; those renderings stay in
# OUTDIR/scenes, one per image and named after it, so that a check can see
# that the image is its area of the same scene.
# Usage: make-artwork.sh OUTDIR
set -euo pipefail
out=$1
art=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out/scenes"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A missing face would not fail the rendering: fontconfig quietly puts
# another in its place, and the pictures would change from one machine to
# the next. tools/setup.sh installs these.
for face in "Nimbus Sans:style=Regular" "Nimbus Sans:style=Bold" "Nimbus Sans:style=Bold Italic" \
            "Nimbus Sans Narrow:style=Bold" "URW Gothic:style=Demi" "C059:style=Italic"; do
  if [ -z "$(fc-list "$face")" ]; then
    echo "make-artwork: the font \"$face\" is not installed (see tools/setup.sh)" >&2
    exit 1
  fi
done

# render SVG NAME [GROUP...]: the picture with the hidden groups GROUP...
# switched on, as $tmp/NAME.png. The sources hide them with display="none",
# which a style sheet overrides.
render() {
  local svg=$1 name=$2 group
  shift 2
  : >"$tmp/$name.css"
  for group in "$@"; do printf '#%s { display: inline }\n' "$group" >>"$tmp/$name.css"; done
  rsvg-convert --stylesheet "$tmp/$name.css" --background-color '#000000' -o "$tmp/$name.png" "$art/$svg"
}

# The hot areas, as the main window lays them out: name, screen, left, top,
# width, height, and the group that lights the area in the screen's picture.
areas=(
  "ImgInstCessnaOn inst 52 160 256 76 install-lit"
  "imgInstAboutOn inst 130 0 99 46 about-lit"
  "imgNoSpace inst 134 58 96 104 nospace"
  "imgWinterOn seas 216 51 48 90 winter-lit"
  "imgSpringOn seas 247 51 48 90 spring-lit"
  "imgSummerOn seas 277 51 48 90 summer-lit"
  "imgFallOn seas 310 51 48 90 fall-lit"
  "imgSeasonCessnaOn seas 7 109 169 86 launch-lit"
  "imgTrashcanOn seas 319 379 42 55 trash-lit"
  "imgSeasonAboutOn seas 129 0 103 51 about-lit"
)

# Up to four jobs run side by side, each rsvg-convert and convert being
# single-threaded, and the machine being shared with the rest of the build.
# A plain "wait" would forget a job's failure, so each is waited for by id.
jobs=()
spawn() {
  "$@" &
  jobs+=($!)
  if [ ${#jobs[@]} -ge 4 ]; then
    wait "${jobs[0]}"
    jobs=("${jobs[@]:1}")
  fi
}
await() { local job; for job in "${jobs[@]}"; do wait "$job"; done; jobs=(); }

spawn render install.svg inst_off
spawn render season.svg seas_off
spawn render credits.svg credits
for row in "${areas[@]}"; do
  read -r name screen _ _ _ _ group <<<"$row"
  if [ "$screen" = inst ]; then svg=install.svg; else svg=season.svg; fi
  spawn render "$svg" "$name" "$group"
done
await

# One palette for all renderings of a screen, and no dithering: a pixel of
# the scene then gets the same colour in the background and in every hot
# image, and a hot image lies over its area without a seam. Error-diffusion
# dithering would carry differences from the lit area out into the rest.
to_bmp8() {  # PNG PALETTE BMP
  convert "$1" -alpha off +dither -remap "$2" -type Palette -compress None "BMP3:$3"
}
for screen in inst seas; do
  pngs=("$tmp/${screen}_off.png")
  for row in "${areas[@]}"; do
    read -r name s _ <<<"$row"
    if [ "$s" = "$screen" ]; then pngs+=("$tmp/$name.png"); fi
  done
  convert "${pngs[@]}" -alpha off +append +dither -colors 256 -unique-colors "$tmp/$screen-palette.png"
  spawn to_bmp8 "$tmp/${screen}_off.png" "$tmp/$screen-palette.png" "$out/${screen}_off.bmp"
done
for row in "${areas[@]}"; do
  read -r name screen _ <<<"$row"
  spawn to_bmp8 "$tmp/$name.png" "$tmp/$screen-palette.png" "$out/scenes/$name.bmp"
done
await

# Cut from the 8-bit scene, the image keeps that scene's palette and so its
# exact pixels; ImageMagick would write a crop of few colours at 4 or 1 bit
# per pixel if it chose the palette afresh.
for row in "${areas[@]}"; do
  read -r name _ left top width height _ <<<"$row"
  convert "$out/scenes/$name.bmp" -crop "${width}x${height}+${left}+${top}" +repage -compress None "BMP3:$out/$name.bmp"
done

# The credits picture stands alone, so it may be dithered.
convert "$tmp/credits.png" -alpha off -dither FloydSteinberg -colors 256 -type Palette -compress None "BMP3:$out/credits.bmp"

# The icon; at 16 pixels it has a drawing of its own, on whole pixels.
rsvg-convert -w 48 -h 48 -o "$tmp/icon48.png" "$art/icon.svg"
rsvg-convert -w 32 -h 32 -o "$tmp/icon32.png" "$art/icon.svg"
rsvg-convert -w 16 -h 16 -o "$tmp/icon16.png" "$art/icon16.svg"
convert "$tmp/icon48.png" "$tmp/icon32.png" "$tmp/icon16.png" "$out/mrlaunch.ico"
