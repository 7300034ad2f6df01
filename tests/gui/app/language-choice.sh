#!/usr/bin/env bash
# A disc with only the Italian and the German file: the language window
# offers those two; after a click on German, the texts that follow come in
# German: the box that says no simulator directory was chosen is titled
# with German message 4. Escape in the language window, or its close box,
# ends the program before anything is done: no main window, no record.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
disc=$gui_work/disc
bash "$SRC_DIR/tools/disc/make-disc.sh" "$disc" "$BUILD_DIR/mrlaunch.exe" "$BUILD_DIR/artwork"
rm "$disc"/mrlaunch.{eng,fre,dut,spa,por}
title=$(message 4 "$disc/mrlaunch.deu")
[ -n "$title" ] || fail "the German file has no message 4"

run_program "$disc" mrlaunch.exe
choose_language 3                                # German
# The chooser asks in German too; the window manager's name of it drops
# the accents, so it is found by the part of its caption without any.
chooser_shown() {
  local id
  id=$(xdotool search --onlyvisible --name '^Flight-Simulator-Verzeichnis' 2>/dev/null | sed -n 1p)
  [ -n "$id" ] && echo "$id"
}
wait_until "the German chooser" chooser_shown
chooser=$(chooser_shown)
press_key "$chooser" Escape                      # the chooser's Cancel
wait_window "$title" >/dev/null
pass "after choosing German the next box is titled \"$title\""
screenshot "$BUILD_DIR/gui-language-choice.png"
answer_box "$title"
wait_window_gone "$title"
stop_program
wine_ended

for key in Escape alt+F4; do
  run_program "$disc" mrlaunch.exe
  langua=$(wait_window "LANGUAGE SELECTION")
  close_with_key "$langua" "$key" "the language window"
  wait_until "the program to end after $key in the language window" program_ended
  ! wine reg query 'HKLM\SOFTWARE\Brem\Scenery Mirel' >/dev/null 2>&1 || fail "the product key was written"
done
pass "Escape and the close box of the language window end the program, and nothing is recorded"
