#!/usr/bin/env bash
# What stops the real install before it changes anything, with Wine
# obeying file modes as it does for an ordinary user. Each case sets up
# the simulator, then installs: the box the program shows names the file,
# and the simulator's tree (every byte, every link), both keys and the
# program's place are as before; where the obstacle can be taken away,
# Retry then installs.
#   held-library         the simulator holds world.vis open: the files-in-use
#                        question (Retry and Cancel); Retry while it is held
#                        asks again; released, Retry installs
#   immutable-library    world.vis made immutable (chattr +i): the box that
#                        says access is denied (Retry and Cancel); made
#                        mutable again, Retry installs
#   link-in-add-on       Mirel\SCENERY\mirel01.bgl a link to C:\victim\y.txt:
#                        refused, naming it; y.txt and the link untouched
#   link-and-held-patch  the same while munich.bgl is held too
#   long-kept-name       a simulator folder of 232 characters, where every
#                        file of the add-on fits but the user's Mirel.Cfg
#                        would be kept under 264: refused, naming it
#   long-free-kept-name  227 characters, where "Mirel.Cfg.mirel-original"
#                        would just fit, but the user has a file of that
#                        name too and the next free name passes 259
# Usage: install-refusals.sh SRC BUILD CASE
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_obey_file_modes "$@"
case=$1
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

victim=$WINEPREFIX/drive_c/victim
mkdir -p "$victim"
printf 'the victim y\r\n' >"$victim/y.txt"

# long_folder LENGTH: a Windows path of exactly that many characters, in
# folders of at most 60 characters each.
long_folder() {
  local path='C:\Simulators' part
  while [ ${#path} -lt "$1" ]; do
    part=$(($1 - ${#path} - 1))
    [ $part -gt 60 ] && part=60
    [ $part -lt 1 ] && part=1
    path+='\'$(head -c "$part" /dev/zero | tr '\0' 'f')
  done
  [ ${#path} -eq "$1" ] || fail "no path of $1 characters: $path"
  printf '%s' "$path"
}
# simulator_at LENGTH: the sample simulator in a folder of that length,
# which the simulator's key names; sim follows it.
simulator_at() {
  local folder
  folder=$(long_folder "$1")
  bash "$SRC_DIR/tools/disc/make-simulator.sh" "$WINEPREFIX" "$BUILD_DIR/sample-sim/fltsim95.exe" "$folder"
  sim=$(winepath -u "$folder" 2>/dev/null)
  sim_dos=$folder
}
sim_dos='C:\FS6'

state() {
  sim_tree
  product_keys
  place_tree
  (cd "$victim" && find . -printf '%y %p %s %m %l\n' | sort && sha256sum ./*.txt)
}

refusal=
retry_undoes=
case $case in
held-library)
  hold_file 'C:\FS6\scenery\world.vis'
  refusal=$(filled 64 'C:\FS6\scenery\world.vis') retry_undoes=release_file ;;
immutable-library)
  chattr +i "$sim/scenery/world.vis"
  gui_at_exit "chattr -i '$sim/scenery/world.vis'"
  refusal=$(filled 65 'C:\FS6\scenery\world.vis') retry_undoes="chattr -i $sim/scenery/world.vis" ;;
link-in-add-on | link-and-held-patch)
  mkdir -p "$sim/Mirel/SCENERY"
  ln -s "$victim/y.txt" "$sim/Mirel/SCENERY/mirel01.bgl"
  [ "$case" = link-and-held-patch ] && hold_file 'C:\FS6\scenery\munich.bgl'
  refusal=$(filled 66 'C:\FS6\Mirel\SCENERY\mirel01.bgl') ;;
long-kept-name)
  simulator_at 232
  printf 'the user'\''s settings\r\n' >"$sim/PILOTS/Mirel.Cfg"
  refusal=$(filled 67 "$sim_dos\\PILOTS\\Mirel.Cfg") ;;
long-free-kept-name)
  simulator_at 227
  printf 'the user'\''s settings\r\n' >"$sim/PILOTS/Mirel.Cfg"
  printf 'the user'\''s own file of a kept name\r\n' >"$sim/PILOTS/Mirel.Cfg.mirel-original"
  refusal=$(filled 67 "$sim_dos\\PILOTS\\Mirel.Cfg") ;;
*) fail "no such case: $case" ;;
esac
state >"$gui_work/state-before"

start_install
box=$(wait_window "$(message 14)" "$main")
wait_until "the box to say: $refusal" box_says "$refusal"
screenshot "$BUILD_DIR/gui-install-refusals-$case.png"
state >"$gui_work/state-at-box"
diff "$gui_work/state-before" "$gui_work/state-at-box" >&2 || fail "the install changed something before its box"

if [ -z "$retry_undoes" ]; then
  box_says 'Button "OK"' && ! box_says Retry || fail "the refusal has not OK alone: $gui_seen"
  close_with_key "$box" Return "the refusal"
  move_to "$main" picSfondo 20 400
  move_to "$main" ImgInstCessnaOn
  wait_caption "$main" "$(message 30)"
  stop_program
  [ -z "${holder:-}" ] || release_file
  wine_ended
  state >"$gui_work/state-after"
  diff "$gui_work/state-before" "$gui_work/state-after" >&2 || fail "the refused install changed something"
  [ -L "$sim/Mirel/SCENERY/mirel01.bgl" ] || [ "${case#link}" = "$case" ] || fail "the link is gone"
  pass "$case: the install refuses before anything changes, naming the file, and the program goes on"
  exit 0
fi

box_says Retry Cancel || fail "the box has not Retry and Cancel: $gui_seen"
# Retry while nothing changed asks again, and still nothing changes.
close_with_key "$box" r "the box, Retry"
box=$(wait_window "$(message 14)" "$main")
wait_until "the box to say it again" box_says "$refusal"
state >"$gui_work/state-at-box"
diff "$gui_work/state-before" "$gui_work/state-at-box" >&2 || fail "Retry changed something"
pass "$case: the install asks before anything changes, naming the file, with Retry and Cancel; Retry asks again"

$retry_undoes
close_with_key "$box" r "the box, Retry"
wait_until "the install to be recorded" installed
report=$(wait_window "$(message 14)" "$main")
wait_until "the install's report" box_says "$(message 17) C:\\FS6\\Mirel"
close_with_key "$report" Return "the install's report"
[ -f "$sim/Mirel/SCENERY/mirel01.bgl" ] && [ -f "$sim/PILOTS/mirel.air" ] || fail "the add-on's files are missing"
grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" || fail "the library has no entry for the add-on"
pass "$case: once the file is let go, Retry installs"
