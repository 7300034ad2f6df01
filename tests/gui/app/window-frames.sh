#!/usr/bin/env bash
# The real program under title bars taller than the classic ones, at each
# DPI given, in one display: the language window holds its last button
# whole; the main window and the credits window show their pictures whole,
# the bitmap's last row and right column on the screen where they belong;
# each of the three stands in the middle of the screen at the size it is
# shown at. Usage: window-frames.sh SRC BUILD CAPTION_TWIPS DPI...
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
caption=$1; shift
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
gui_set_caption_height "$caption"
art=$BUILD_DIR/artwork
# Named by the title bar's height at 96 DPI: 15 twips to the pixel there.
shots=$BUILD_DIR/gui-window-frames-$((-caption / 15))px

# Button 6, the last, has its dark bottom edge drawn, and below it lies the
# window's face (as beside the button), not a frame or the desktop.
last_button_whole() {
  local shot=$gui_work/langua.png height x y face edge below
  read -r _ _ _ height < <(control_place 'btnLanguage(6)')
  screenshot "$shot" || return 1
  read -r x y < <(screen_point "$langua" 'btnLanguage(6)' -24 $((height / 2))); face=$(pixel "$shot" "$x" "$y")
  read -r x y < <(screen_point "$langua" 'btnLanguage(6)' 50 $((height - 1))); edge=$(pixel "$shot" "$x" "$y")
  read -r x y < <(screen_point "$langua" 'btnLanguage(6)' 50 $((height + 8))); below=$(pixel "$shot" "$x" "$y")
  gui_seen="face $face, bottom edge $edge, below it $below"
  [ "$edge" != "$face" ] && [ "$below" = "$face" ]
}

for dpi in "$@"; do
  gui_set_dpi "$dpi"
  run_program "$disc" mrlaunch.exe
  langua=$(wait_window "LANGUAGE SELECTION")
  wait_until "the last language button whole at $dpi DPI" last_button_whole
  wait_centred "$langua" "the language window at $dpi DPI"
  screenshot "$shots-language-$dpi.png"
  pass "at $dpi DPI the language window holds its last button whole and stands in the middle"

  click_and_park "$langua" 'btnLanguage(0)'
  wait_window_gone "LANGUAGE SELECTION"
  main=$(wait_next_window "$langua")
  wait_picture_whole "$main" "$art/inst_off.bmp" picSfondo
  wait_centred "$main" "the main window at $dpi DPI"
  screenshot "$shots-main-$dpi.png"
  pass "at $dpi DPI the main window shows its whole picture and stands in the middle"

  move_to "$main" picSfondo 20 400
  move_to "$main" imgInstAboutOn
  wait_caption "$main" "$(message 29)"
  click_on "$main" imgInstAboutOn
  about=$(wait_window "$(message 1)")
  wait_picture_whole "$about" "$art/credits.bmp" Picture1
  wait_centred "$about" "the credits window at $dpi DPI"
  screenshot "$shots-credits-$dpi.png"
  pass "at $dpi DPI the credits window shows its whole picture and stands in the middle"

  close_with_key "$about" alt+F4 "the credits window at $dpi DPI"
  wait_window_gone "$(message 1)"
  stop_program
  wait_until "the program to end" program_ended
done
