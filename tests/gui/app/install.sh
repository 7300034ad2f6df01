#!/usr/bin/env bash
# A whole installation in the real program, as a user makes it: the
# install image, Yes to the question, the report; the season screen follows
# with the recorded season; another season is switched in; the simulator is
# started and lists the add-on's area; the trash image uninstalls, and the
# simulator started again lists it no more. Files, registry and library are
# checked where they landed. The program is run on the day given, and the
# season of that day is the one installed, recorded and dated.
# Usage: install.sh SRC BUILD DAY SEASON (DAY as YYYY-MM-DD, SEASON 1 to 4)
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
export MIREL_TODAY=$1
season_of_day=$2
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

install_through_window
season=$(reg_value Season)
[ "$season" = "$season_of_day" ] || fail "on $MIREL_TODAY the recorded season is \"$season\", not $season_of_day"
case $season in
  1) image=imgWinterOn folder=WINTER ;; 2) image=imgSpringOn folder=SPRING ;;
  3) image=imgSummerOn folder=SUMMER ;; 4) image=imgFallOn folder=FALL ;;
esac
wait_image "$main" "$BUILD_DIR/artwork/$image.bmp" "$image"
# Each season's folder has a notes file of its own beside the textures that
# all seasons share by name: only the day's season is installed.
notes=$(cd "$sim/Mirel/TEXTURE" && ls -- *-notes.txt)
[ "$notes" = "$(cd "$disc/$folder" && ls -- *-notes.txt)" ] || fail "on $MIREL_TODAY TEXTURE holds $notes"
cmp -s "$disc/$folder/mirgr01.r8" "$sim/Mirel/TEXTURE/mirgr01.r8" || fail "the textures are not those of $folder"
# The short date format is the prefix's; the day and the year are in it.
year=${MIREL_TODAY%%-*} day=$((10#${MIREL_TODAY##*-}))
date_value=$(reg_value Date)
[[ $date_value == *"$year"* && $date_value =~ (^|[^0-9])0?$day([^0-9]|$) ]] ||
  fail "on $MIREL_TODAY the recorded date is \"$date_value\""
pass "installed on $MIREL_TODAY: $folder's textures, season $season recorded and shown ($image), dated $date_value"

[ "$(reg_value InstalledTo)" = 'C:\FS6\Mirel' ] || fail "InstalledTo is $(reg_value InstalledTo)"
[ -f "$sim/Mirel/SCENERY/mirel01.bgl" ] && [ -f "$sim/Mirel/mirelcty.bgl" ] && [ -f "$sim/PILOTS/mirel.air" ] &&
  [ -f "$sim/ADV/WAV/mirel1.wav" ] && [ -f "$sim/Mirel/TEXTURE/mirgr01.r8" ] || fail "files are missing"
cmp -s -n 2500 "$disc/mun_ptc.bin" "$sim/scenery/munich.bgl" || fail "the patch is not in munich.bgl"
grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" || fail "the library has no entry for the add-on"
uninstall=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel' /v UninstallString 2>/dev/null | tr -d '\r' | sed -n 's/^ *UninstallString *REG_SZ *//p')
[ "$uninstall" = '"C:\Program Files\Scenery Mirel\mrlaunch.exe" /UNINSTALL /INSTALLDIRC:\Program Files\Scenery Mirel\' ] ||
  fail "the uninstall string is $uninstall"
pass "files, patch, library entry and registry values are in place"

# Another season than the recorded one (summer, or spring in summer):
# over its image alone, then a click switches it in.
if [ "$season" = 3 ]; then other=imgSpringOn other_number=2 other_name=7; else other=imgSummerOn other_number=3 other_name=8; fi
move_to "$main" picSfondo 20 400
move_to "$main" "$other"
wait_caption "$main" "$(message 22) $(message "$other_name")"
click_on "$main" "$other"
answer_box "$(message 24)" "$main"
other_recorded() { test "$(reg_value Season)" = "$other_number"; }
wait_until "the season to be recorded" other_recorded
answer_box "$(message 24)" "$main"
pass "$other switched in and recorded"

move_to "$main" picSfondo 20 400
move_to "$main" imgSeasonCessnaOn
wait_caption "$main" "$(message 28)"
click_on "$main" imgSeasonCessnaOn
answer_box "Scenery Mirel FS Launcher" "$main"
wait_window "Flight Simulator (sample)" >/dev/null
# The sample simulator writes its list before its window shows: one
# "position state title" line per area here, the add-on's marked with a star.
listed_areas() { tr -d '\r' <"$sim/areas.txt" | awk -F'\t' '{print $1, $2, $3 ($5 == "add-on" ? " *" : "")}'; }
installed_areas=$'1 on Scenery Mirel V1.00 *\n2 on Europe\n3 on Alps\n4 off Old Mirel city'
[ "$(listed_areas)" = "$installed_areas" ] || fail "the simulator lists: $(listed_areas)"
pass "the launch image starts the simulator, which lists the add-on's area on top and switched on"
screenshot "$BUILD_DIR/gui-install.png"
answer_box "Flight Simulator (sample)"
wait_window_gone "Flight Simulator (sample)"

# The trash image: Yes to the question, OK to the report, and the end.
uninstall_through_window
check_uninstalled
pass "the trash image uninstalls the add-on and ends the program"

# The simulator started by itself now lists the other areas as they were.
run_program "$sim" fltsim95.exe
sample=$(wait_window "Flight Simulator (sample)")
[ "$(listed_areas)" = $'1 on Europe\n2 on Alps\n3 off Old Mirel city' ] || fail "the simulator lists: $(listed_areas)"
key_to "$sample" Escape "the simulator to close on Escape" program_ended
pass "after the uninstall the simulator lists no area of the add-on"
