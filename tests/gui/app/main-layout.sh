#!/usr/bin/env bash
# At the DPI given, the eleven controls of the main window stand at their
# design pixel positions inside picSfondo: each image's pixels on the screen
# are exactly its bitmap's, at the place of the layout table, and the
# label's text starts at the label's corner.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
dpi=$1
gui_start "$dpi"
art=$BUILD_DIR/artwork
harness=$BUILD_DIR/tests/gui/app/layout_harness.exe
background=$(winepath -w "$art/inst_off.bmp" 2>/dev/null)

# The label's white text begins at its left edge (a few pixels of the first
# letter's side bearing aside) and at its top: inside a box 4 pixels larger
# than the label on the left and top, the text's box starts 4 to 8 pixels
# from the left and 4 to 10 from the top.
label_text_placed() {
  local x y width height bx by
  read -r x y < <(screen_point "$id" lblSeason -4 -4)
  read -r _ _ width height < <(control_place lblSeason)
  screenshot "$gui_work/label.png" || return 1
  read -r bx by < <(convert "$gui_work/label.png" -crop "${width}x$((height + 10))+$x+$y" +repage \
    -fill black +opaque white -trim -format '%X %Y' info: 2>/dev/null | tr -d '+')
  gui_seen="the text's box at +$bx+$by"
  [ -n "$bx" ] && [ "$bx" -ge 4 ] && [ "$bx" -le 8 ] && [ "$by" -ge 4 ] && [ "$by" -le 10 ]
}

for name in ImgInstCessnaOn imgWinterOn imgSummerOn imgFallOn imgTrashcanOn imgInstAboutOn \
            imgSeasonAboutOn imgNoSpace imgSpringOn imgSeasonCessnaOn lblSeason; do
  run_program "$BUILD_DIR" "$harness" "$background" "$name" "Summer"
  id=$(wait_window "layout harness")
  if [ "$name" = lblSeason ]; then
    wait_until "the text of $name at its place at $dpi DPI" label_text_placed
  else
    wait_image "$id" "$art/$name.bmp" "$name"
  fi
  read -r left top _ _ < <(control_place "$name")
  pass "$name at $dpi DPI stands at its design place, $left,$top in the client area"
  stop_program
  # The next harness must not be mistaken for this one's closing window.
  wait_window_gone "layout harness"
done
