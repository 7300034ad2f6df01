#!/usr/bin/env bash
# The run command without a display, on scratch copies of its prefix and
# disc and with the program already built: in a prefix with nothing in it,
# it lays out the sample simulator, answers the language window and shows
# the install screen; after an install through the window it shows the
# season screen, where no language is asked; with --fresh the add-on's
# install is gone and the install screen shows again. Each time it names
# the screen, saves a picture of the main window and prints its caption.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
# This display is for the install in between; the run command starts a
# display of its own.
gui_start_display
# The install below is made on the first day of fall, not on the day the
# test runs.
export MIREL_TODAY=2024-09-21
"$SRC_DIR/tools/wine-run.sh" "$BUILD_DIR/gui-prefix-template" --prepare
# The copy keeps the template's mark of a finished prefix, so the run
# command takes it as made instead of making one.
cp -a "$BUILD_DIR/gui-prefix-template" "$gui_work/prefix"
export WINEPREFIX=$gui_work/prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
disc=$gui_work/disc
sim=$WINEPREFIX/drive_c/FS6

# run_command NAME [OPTIONS...]: the run command, its output kept in
# $gui_work/NAME.out and its screenshot in $gui_work/NAME.png.
run_command() {
  local name=$1; shift
  env -u DISPLAY GUI_TIMEOUT="$GUI_TIMEOUT" bash "$SRC_DIR/tools/run.sh" --prebuilt "$BUILD_DIR" \
    --prefix "$WINEPREFIX" --disc "$disc" --screenshot "$gui_work/$name.png" "$@" >"$gui_work/$name.out" 2>&1 ||
    fail "the run command ($name) failed: $(tail -n 5 "$gui_work/$name.out")"
  output=$(cat "$gui_work/$name.out")
}
said() { grep -qxF "$1" <<<"$output"; }
# The picture is of the main window and its frame, not of the whole screen.
check_screenshot() {
  local width height
  read -r width height < <(identify -format '%w %h\n' "$gui_work/$1.png") || fail "no screenshot ($1)"
  [ "$width" -gt 361 ] && [ "$width" -lt 1024 ] && [ "$height" -gt 446 ] && [ "$height" -lt 768 ] ||
    fail "the screenshot ($1) is $width x $height"
  said "The launcher is running; screenshot of its main window: $gui_work/$1.png" ||
    fail "the run command did not name its screenshot ($1): $output"
}
caption6=$(message 6 "$SRC_DIR/disc/mrlaunch.eng")
install_screen="The install screen is shown: Scenery Mirel is not installed in the sample simulator."
season_screen="The season screen is shown: Scenery Mirel is installed in the sample simulator."

run_command fresh
[ -f "$sim/scenery/world.vis" ] && [ -f "$sim/fltsim95.exe" ] || fail "no sample simulator was laid out"
said "The language window is shown: choosing the first language." || fail "no language window: $output"
said "$install_screen" || fail "not the install screen: $output"
said "Its caption: $caption6" || fail "the caption: $output"
check_screenshot fresh
pass "in a new prefix: the sample simulator, the language window, the install screen"

# The disc and simulator that the run command laid out are laid out once
# more, file for file the same, for the shared install steps.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
install_through_window
stop_program
wine_ended
installed || fail "the install was not recorded"
wine_ended

run_command installed
! said "The language window is shown: choosing the first language." || fail "a language was asked: $output"
said "$season_screen" || fail "not the season screen: $output"
said "(bash tools/run.sh --fresh starts again from a sample simulator without it.)" ||
  fail "the way back to a fresh simulator was not named: $output"
# The season screen's caption names the recorded season, the day's: fall.
[ "$(reg_value Season)" = 4 ] || fail "season $(reg_value Season) was recorded on $MIREL_TODAY"
said "Its caption: $(message 22) $(message 9)" || fail "the caption: $output"
check_screenshot installed
pass "with the add-on installed: no language window, the season screen"

run_command again --fresh
said "Making the sample simulator and its prefix anew in $WINEPREFIX" || fail "nothing made anew: $output"
said "Making a 32-bit Wine prefix (WINEARCH=win32) for the sample simulator in $WINEPREFIX" ||
  fail "the kind of prefix made was not named: $output"
grep -qx '#arch=win32' "$WINEPREFIX/system.reg" || fail "the prefix made anew is not a 32-bit one"
said "$install_screen" || fail "not the install screen after --fresh: $output"
check_screenshot again
! installed || fail "the install is still recorded after --fresh"
[ ! -e "$sim/Mirel" ] || fail "the add-on's folder is still there after --fresh"
grep -aq 'Alps' "$sim/scenery/world.vis" && ! grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" ||
  fail "the library is not the sample's own after --fresh"
pass "--fresh: the add-on's install is gone and the install screen shows again"
