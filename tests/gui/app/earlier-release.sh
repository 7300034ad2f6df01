#!/usr/bin/env bash
# An install made by the earlier release, which kept no record of its
# files: the add-on's files under the disc's names, the user's Mirel.Cfg
# kept beside its own as Mirel.Cfg.mirel-original, the library's area,
# both keys with the uninstall entry that starts the program from the disc
# in drive D:, and no place of the program's own. Uninstalled from the
# disc, it goes to the last byte: the simulator's tree as before the
# install but for the patch and the area switched off, the user's
# Mirel.Cfg back, both keys gone, no place of the program's left.
#   list     through the list of installed programs (wine uninstaller),
#            whose entry runs the program on the disc with /UNINSTALL
#   trash    the trash image of the program started from the disc
#   held     through the list while the simulator holds one of the
#            add-on's files: told before anything is removed, and nothing
#            is; let go, the same entry uninstalls
# Usage: earlier-release.sh SRC BUILD CASE
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_obey_file_modes "$@"
case=$1
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

ln -sfn "$disc" "$WINEPREFIX/dosdevices/d:"
printf 'the user'\''s settings\r\n' >"$sim/PILOTS/Mirel.Cfg"
note_before_install

# The earlier release's files, as its install left them: each list of the
# disc in its folder, the day's season (the toolkit's summer) in TEXTURE,
# the user's file set aside under the name that release gave it, and the
# patch over the start of munich.bgl.
mv "$sim/PILOTS/Mirel.Cfg" "$sim/PILOTS/Mirel.Cfg.mirel-original"
mkdir -p "$sim/Mirel/SCENERY" "$sim/Mirel/TEXTURE"
cp "$disc"/SCENERY/* "$sim/Mirel/SCENERY/"
cp "$disc"/TEXTURE/* "$disc"/SUMMER/* "$sim/Mirel/TEXTURE/"
cp "$disc"/SC_BGL/* "$sim/Mirel/"
cp "$disc"/MOD/* "$sim/PILOTS/"
cp "$disc"/VID/* "$sim/VIDEOS/"
cp "$disc"/ADV/* "$sim/ADV/"
cp "$disc"/WAV_WPP/* "$sim/ADV/WAV/"
dd if="$disc/mun_ptc.bin" of="$sim/scenery/munich.bgl" conv=notrunc status=none
# The library as the release wrote it: the add-on's area first and on,
# the older Mirel area off. The library's format is the simulator's and
# has not changed: the area is laid out by this release's own install, in
# a prefix of its own, and its library taken over.
scratch=$gui_work/scratch-prefix
cp -a "$BUILD_DIR/gui-prefix-template" "$scratch"
(
  export WINEPREFIX=$scratch
  bash "$SRC_DIR/tools/disc/make-simulator.sh" "$WINEPREFIX" "$BUILD_DIR/sample-sim/fltsim95.exe" 'C:\FS6'
  sim=$WINEPREFIX/drive_c/FS6
  install_through_window
  stop_program
  wineserver -k
  cp "$sim/scenery/world.vis" "$gui_work/world-installed.vis"
)
rm -rf "$scratch"
cp "$gui_work/world-installed.vis" "$sim/scenery/world.vis"
grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" || fail "the library has no area of the add-on"
product='HKLM\SOFTWARE\Brem\Scenery Mirel'
for value in 'InstalledTo C:\FS6\Mirel' 'Fs6InstalledTo C:\FS6' 'Season 3' 'Date 7/15/2024' 'Version V1.00' \
             'InstalledFrom D:\' 'Language 0'; do
  wine reg add "$product" /v "${value%% *}" /d "${value#* }" /f >/dev/null 2>&1
done
wine reg add "$uninstall_key" /v DisplayName /d 'Scenery Mirel' /f >/dev/null 2>&1
wine reg add "$uninstall_key" /v UninstallString /d '"D:\mrlaunch" /UNINSTALL /INSTALLDIRD:\' /f >/dev/null 2>&1
wine_ended
[ ! -e "$place" ] || fail "the earlier release's install has a place of the program's"

uninstall_from_list() {
  remove_entry
  answer_box_yes "$(message 27)"
  wait_until "the uninstall" product_key_gone
  box=$(wait_window "$(message 27)")
  wait_until "the uninstall's report" box_says "$(message 32)" "$(message 90)" "$(message 91)"
  close_with_key "$box" Return "the uninstall's report"
  wait_until "the uninstall to end" removal_ended
}

case $case in
list) uninstall_from_list ;;
trash)
  pointer_to_corner
  run_program "$disc" 'D:\mrlaunch.exe' '/INSTALLDIRD:\'
  main=$(wait_window "$(message 22) $(message 8)")
  uninstall_through_window
  ;;
held)
  sim_tree >"$gui_work/tree-installed"
  hold_file 'C:\FS6\PILOTS\mirel.air'
  remove_entry
  answer_box_yes "$(message 27)"
  box=$(wait_window "$(message 27)")
  wait_until "the box to name the held file" box_says "$(message 84)" 'C:\FS6\PILOTS\mirel.air' "$(message 85)"
  screenshot "$BUILD_DIR/gui-earlier-release-held.png"
  close_with_key "$box" Return "the box"
  wait_until "the uninstall to end" removal_ended
  release_file
  sim_tree | diff "$gui_work/tree-installed" - >&2 || fail "the simulator's tree changed"
  installed && key_exists "$uninstall_key" || fail "the add-on no longer counts as installed"
  [ ! -e "$place/installed.rec" ] || fail "a record was made of a half-known install"
  pass "held: the uninstall of an earlier install names the held file and removes nothing"
  uninstall_from_list
  ;;
*) fail "no such case: $case" ;;
esac
[ "$(cat "$sim/PILOTS/Mirel.Cfg")" = "$(printf 'the user'\''s settings\r\n')" ] || fail "the user's Mirel.Cfg is not back"
check_as_before_install
pass "$case: the earlier release's install is uninstalled from the disc to the last byte"
