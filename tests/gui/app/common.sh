# The sample disc and simulator of the tests of the real program, and the
# steps they share. Source after the toolkit and gui_start.
# shellcheck shell=bash

# A test may lay the disc out elsewhere (a folder with blanks) by setting
# disc_folder before it sources this file.
disc=${disc_folder:-$gui_work/disc}
sim=$WINEPREFIX/drive_c/FS6
bash "$SRC_DIR/tools/disc/make-disc.sh" "$disc" "$BUILD_DIR/mrlaunch.exe" "$BUILD_DIR/artwork"
bash "$SRC_DIR/tools/disc/make-simulator.sh" "$WINEPREFIX" "$BUILD_DIR/sample-sim/fltsim95.exe" 'C:\FS6'

reg_value() {
  wine reg query 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_SZ *//p"
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
installed() { test -n "$(reg_value InstalledTo)"; }
product_key_gone() { ! key_exists 'HKLM\SOFTWARE\Brem\Scenery Mirel'; }

# Starts the program from the disc, picks English and installs: the install
# image, Yes to the question, OK to the report. Leaves the window in $main.
install_through_window() {
  run_program "$disc" mrlaunch.exe
  choose_language 0
  main=$(wait_window "$(message 6)")
  move_to "$main" picSfondo 20 400
  move_to "$main" ImgInstCessnaOn
  wait_caption "$main" "$(message 30)"
  click_on "$main" ImgInstCessnaOn
  answer_box "$(message 14)" "$main"                      # Yes, the question's default button
  wait_until "the install to be recorded" installed
  answer_box "$(message 14)" "$main"
}

# The add-on is gone: its folder, its files in the simulator, both keys and
# its library entry; the simulator's own files and other areas stay.
check_uninstalled() {
  [ ! -e "$sim/Mirel" ] || fail "the add-on's folder is still there"
  [ ! -e "$sim/PILOTS/mirel.air" ] && [ ! -e "$sim/ADV/mirel1.adv" ] && [ ! -e "$sim/ADV/WAV/mirel1.wav" ] ||
    fail "files of the add-on stayed in the simulator"
  [ -d "$sim/PILOTS" ] && [ -f "$sim/scenery/munich.bgl" ] || fail "the simulator lost its own things"
  ! key_exists 'HKLM\SOFTWARE\Brem\Scenery Mirel' || fail "the product key is still there"
  key_exists 'HKLM\SOFTWARE\Brem' || fail "the key above the product's went too"
  ! key_exists 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel' ||
    fail "the uninstall entry is still there"
  ! grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" || fail "the library still has the add-on's entry"
  grep -aq 'Alps' "$sim/scenery/world.vis" || fail "the library lost another area"
}
