#!/usr/bin/env bash
# A whole installation in the real program, as a user makes it: the
# install image, Yes to the question, the report; the season screen follows
# with the recorded season; another season is switched in; the simulator is
# started. Files, registry and library are checked where they landed.
source "$(dirname "$0")/../lib.sh"
gui_start 96
disc=$gui_work/disc
bash "$SRC_DIR/tools/disc/make-disc.sh" "$disc" "$BUILD_DIR/mrlaunch.exe" "$BUILD_DIR/artwork"
bash "$SRC_DIR/tools/disc/make-simulator.sh" "$WINEPREFIX" "$BUILD_DIR/sample-sim/fltsim95.exe" 'C:\FS6'
sim=$WINEPREFIX/drive_c/FS6
message() { tr -d '\r' <"$disc/mrlaunch.eng" | sed -n "s/^$1 \(.*\)$/\1/p" | sed 's/^ *//; s/ *$//'; }
reg_value() {
  wine reg query 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_SZ *//p"
}

run_program "$disc" mrlaunch.exe
langua=$(wait_window "LANGUAGE SELECTION")
click_in "$langua" 100 36
main=$(wait_window "$(message 6)")
at() { move_in "$main" $((4 + $1)) $((3 + $2)); }

at 20 400
at 150 200
wait_caption "$main" "$(message 30)"
click_in "$main" $((4 + 150)) $((3 + 200))
wait_window "$(message 14)" >/dev/null
xdotool key Return                      # Yes, the question's default button
wait_until "the report" test -n "$(reg_value InstalledTo)"
wait_window "$(message 14)" >/dev/null
xdotool key Return
season=$(reg_value Season)
case $season in
  1) image=imgWinterOn; left=216 ;; 2) image=imgSpringOn; left=247 ;;
  3) image=imgSummerOn; left=277 ;; 4) image=imgFallOn; left=310 ;;
  *) fail "the recorded season is \"$season\"" ;;
esac
wait_image "$main" "$BUILD_DIR/artwork/$image.bmp" "$left" 51 48 90
pass "installed; the season screen shows the recorded season ($image)"

[ "$(reg_value InstalledTo)" = 'C:\FS6\Mirel' ] || fail "InstalledTo is $(reg_value InstalledTo)"
[ -f "$sim/Mirel/SCENERY/mirel01.bgl" ] && [ -f "$sim/Mirel/mirelcty.bgl" ] && [ -f "$sim/PILOTS/mirel.air" ] &&
  [ -f "$sim/ADV/WAV/mirel1.wav" ] && [ -f "$sim/Mirel/TEXTURE/mirgr01.r8" ] || fail "files are missing"
cmp -s -n 2500 "$disc/mun_ptc.bin" "$sim/scenery/munich.bgl" || fail "the patch is not in munich.bgl"
grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" || fail "the library has no entry for the add-on"
uninstall=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel' /v UninstallString 2>/dev/null | tr -d '\r' | sed -n 's/^ *UninstallString *REG_SZ *//p')
winDisc=$(winepath -w "$disc")\\
[ "$uninstall" = "${winDisc}mrlaunch /UNINSTALL /INSTALLDIR${winDisc}" ] || fail "the uninstall string is $uninstall"
pass "files, patch, library entry and registry values are in place"

# Summer: over its image alone, then a click switches it in.
at 20 400
at 305 70
wait_caption "$main" "$(message 22) $(message 8)"
click_in "$main" $((4 + 305)) $((3 + 70))
wait_window "$(message 24)" >/dev/null
xdotool key Return
wait_until "the season to be recorded" test "$(reg_value Season)" = 3
wait_window "$(message 24)" >/dev/null
xdotool key Return
pass "summer switched in and recorded"

at 20 400
at 80 150
wait_caption "$main" "$(message 28)"
click_in "$main" $((4 + 80)) $((3 + 150))
wait_window "Scenery Mirel FS Launcher" >/dev/null
xdotool key Return
wait_window "Flight Simulator (sample)" >/dev/null
pass "the launch image starts the simulator"
screenshot "$BUILD_DIR/gui-install.png"
