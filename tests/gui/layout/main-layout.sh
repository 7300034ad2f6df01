#!/usr/bin/env bash
# At the DPI given, the eleven controls of the main window stand at their
# design pixel positions inside picSfondo: each image's pixels on the screen
# are exactly its bitmap's, at the place of the layout table.
source "$(dirname "$0")/../lib.sh"
dpi=$1
gui_start "$dpi"
art=$BUILD_DIR/artwork
harness=$BUILD_DIR/tests/gui/layout/layout_harness.exe
shots=$gui_work/shots
mkdir -p "$shots"

# name left top width height, in design pixels inside picSfondo.
layout=(
  "ImgInstCessnaOn 52 160 256 76" "imgWinterOn 216 51 48 90" "imgSummerOn 277 51 48 90"
  "imgFallOn 310 51 48 90" "imgTrashcanOn 319 379 42 55" "imgInstAboutOn 130 0 99 46"
  "imgSeasonAboutOn 129 0 103 51" "imgNoSpace 134 58 96 104" "imgSpringOn 247 51 48 90"
  "imgSeasonCessnaOn 7 109 169 86"
)

# The inner top left corner of picSfondo on the screen: the client area's
# corner, plus picSfondo's place on the form (30, 15 twips, which the
# platform places at the nearest pixel, halves to even), plus its 2-pixel
# border.
nearest() { awk -v t="$1" -v d="$dpi" 'BEGIN { v = t * d / 1440; f = int(v); r = v - f;
  if (r > 0.5 || (r == 0.5 && f % 2 == 1)) f++; print f }'; }
picture_origin() {
  read -r cx cy _ _ < <(client_geometry "$1")
  echo $((cx + $(nearest 30) + 2)) $((cy + $(nearest 15) + 2))
}

for row in "${layout[@]}" "lblSeason 216 145 113 24"; do
  read -r name left top width height <<<"$row"
  run_program "$BUILD_DIR" "$harness" "$(winepath -w "$art/inst_off.bmp" 2>/dev/null)" "$name" "Summer"
  id=$(wait_window "layout harness")
  wait_until "the harness window to be drawn" test "$(xwininfo -id "$id" | awk '/Map State/{print $3}')" = IsViewable
  sleep 0.5  # let the first paint land; the comparison below retries anyway
  read -r ox oy < <(picture_origin "$id")
  if [ "$name" = lblSeason ]; then
    # The label's white text begins at its left edge (a few pixels of the
    # first letter's side bearing aside) and at its top.
    found=
    for _ in $(seq 1 50); do
      screenshot "$shots/$name.png"
      box=$(convert "$shots/$name.png" -crop "${width}x$((height + 10))+$((ox + left - 4))+$((oy + top - 4))" +repage \
            -fill black +opaque white -trim -format '%X %Y' info: 2>/dev/null | tr -d '+')
      read -r bx by <<<"$box"
      if [ -n "$bx" ] && [ "$bx" -ge 4 ] && [ "$bx" -le 8 ] && [ "$by" -ge 4 ] && [ "$by" -le 10 ]; then found=1; break; fi
      sleep 0.2
    done
    [ -n "$found" ] || fail "$name at ${dpi} DPI: text box starts at +$bx+$by inside the expected place"
  else
    convert "$art/$name.bmp" "$shots/$name-expected.png"
    matched=
    for _ in $(seq 1 50); do
      screenshot "$shots/$name.png"
      convert "$shots/$name.png" -crop "${width}x${height}+$((ox + left))+$((oy + top))" +repage "$shots/$name-actual.png"
      diff=$(compare -metric AE "$shots/$name-expected.png" "$shots/$name-actual.png" null: 2>&1 || true)
      if [ "$diff" = 0 ]; then matched=1; break; fi
      sleep 0.2
    done
    [ -n "$matched" ] || { cp "$shots/$name.png" "$BUILD_DIR/gui-layout-$dpi-$name.png"; fail "$name at $dpi DPI: $diff pixels differ at its design place"; }
  fi
  pass "$name at $dpi DPI stands at $left,$top"
  kill "$program_pid"; wait "$program_pid" 2>/dev/null || true
  # The next harness must not be mistaken for this one's closing window.
  wait_until "the harness window to go" sh -c "! xdotool search --onlyvisible --name '^layout harness\$'"
done
