#!/usr/bin/env bash
# Draws the program's bitmaps and icon and the disc's two backgrounds with
# ImageMagick. Each hot image is cut from a highlighted rendering of the
# same background, so that it lies exactly over its area.
# Usage: make-artwork.sh OUTDIR
set -euo pipefail
out=$1
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

font=DejaVu-Sans-Bold
W=361; H=446

# 8 bits per pixel with a 256-colour palette, as the images have always been.
to_bmp8() { convert "$1" -type Palette -colors 256 -compress None "BMP3:$2"; }

# panel X Y WIDTH HEIGHT LABEL: appends a rounded panel with its label to
# the drawing in "args", in the colours in fill, stroke and text.
panel() {
  local x=$1 y=$2 w=$3 h=$4 label=$5
  args+=(-fill "$fill" -stroke "$stroke" -strokewidth 2
         -draw "roundrectangle $((x + 2)),$((y + 2)) $((x + w - 3)),$((y + h - 3)) 8,8"
         -stroke none -fill "$text" -pointsize 13 -annotate "+$((x + 6))+$((y + h / 2 + 5))" "$label")
}

sky() {
  args=(-size ${W}x${H} "gradient:$1-$2" -font $font -fill white -pointsize 26
        -annotate +60+300 'Scenery Mirel' -pointsize 12
        -annotate +62+322 'the city of Mirel and its airports'
        -fill '#d8e4f0' -draw 'polygon 40,420 120,360 200,400 280,350 340,420')
}

draw_install() {  # OUT FILL STROKE TEXT
  fill=$2 stroke=$3 text=$4
  sky '#1e3c78' '#6c9ad0'
  panel 52 160 256 76 'INSTALL  Scenery Mirel'
  panel 130 0 99 46 'Credits'
  convert "${args[@]}" "$1"
}

draw_season() {
  fill=$2 stroke=$3 text=$4
  sky '#203a5a' '#8fb0c8'
  panel 216 51 48 90 'Win'
  panel 247 51 48 90 'Spr'
  panel 277 51 48 90 'Sum'
  panel 310 51 48 90 'Fall'
  panel 7 109 169 86 'FLY  Mirel'
  panel 319 379 42 55 'Del'
  panel 129 0 103 51 'Credits'
  convert "${args[@]}" "$1"
}

draw_install "$tmp/inst_off.png" '#2a4f8f' '#9fb8e0' '#dfe8f5'
draw_install "$tmp/inst_on.png" '#f0b020' '#ffffff' '#1a1a1a'
draw_season "$tmp/seas_off.png" '#2a4f8f' '#9fb8e0' '#dfe8f5'
draw_season "$tmp/seas_on.png" '#f0b020' '#ffffff' '#1a1a1a'

to_bmp8 "$tmp/inst_off.png" "$out/inst_off.bmp"
to_bmp8 "$tmp/seas_off.png" "$out/seas_off.bmp"

# name source X Y W H
cut() { convert "$2" -crop "${5}x${6}+${3}+${4}" +repage "$tmp/$1.png"; to_bmp8 "$tmp/$1.png" "$out/$1.bmp"; }
cut ImgInstCessnaOn "$tmp/inst_on.png" 52 160 256 76
cut imgInstAboutOn "$tmp/inst_on.png" 130 0 99 46
cut imgWinterOn "$tmp/seas_on.png" 216 51 48 90
cut imgSpringOn "$tmp/seas_on.png" 247 51 48 90
cut imgSummerOn "$tmp/seas_on.png" 277 51 48 90
cut imgFallOn "$tmp/seas_on.png" 310 51 48 90
cut imgTrashcanOn "$tmp/seas_on.png" 319 379 42 55
cut imgSeasonCessnaOn "$tmp/seas_on.png" 7 109 169 86
cut imgSeasonAboutOn "$tmp/seas_on.png" 129 0 103 51

convert -size 96x104 xc:'#fff4d0' -font $font -fill '#d02020' -stroke '#801010' -strokewidth 2 \
  -draw "polygon 48,8 90,80 6,80" -stroke none -fill white -pointsize 40 -annotate +40+72 '!' \
  -fill '#801010' -pointsize 11 -annotate +10+98 'LOW DISK' "$tmp/nospace.png"
to_bmp8 "$tmp/nospace.png" "$out/imgNoSpace.bmp"

convert -size ${W}x${H} gradient:'#102040'-'#406080' -font $font -fill white \
  -pointsize 24 -annotate +70+80 'Scenery Mirel' -pointsize 13 \
  -annotate +70+130 'Scenery, textures and aircraft' -annotate +70+150 'for the city area of Mirel' \
  -annotate +70+220 'Version 1.00' "$tmp/credits.png"
to_bmp8 "$tmp/credits.png" "$out/credits.bmp"

convert -size 32x32 xc:'#1e3c78' -fill '#f0b020' -draw "polygon 4,18 28,14 28,18 4,22" \
  -draw "polygon 14,6 18,6 20,26 12,26" "$tmp/icon32.png"
convert "$tmp/icon32.png" \( "$tmp/icon32.png" -resize 16x16 \) "$out/mrlaunch.ico"
