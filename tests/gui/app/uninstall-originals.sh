#!/usr/bin/env bash
# The user's own files through the real install and uninstall, with Wine
# obeying file modes as it does for an ordinary user: what the install set
# aside comes back under its own name, a file of the user's that only
# looks like one the program makes stays as it is, nothing is done through
# a link, and after the uninstall the simulator's tree is as before the
# install to the byte, but for the patch and the area switched off.
#   stopped          the user's Mirel.Cfg is kept by the install. The
#                    uninstall cannot write the library (its folder is
#                    read-only) once it has put Mirel.Cfg back; at its
#                    Disk Error box the simulator starts and holds
#                    world.vis, and the uninstall ends failing. The next
#                    start says the uninstall stopped; an uninstall while
#                    world.vis is held asks before anything (Cancel); let
#                    go, it finishes. Mirel.Cfg is the user's throughout.
#   killed           the same uninstall killed at its Disk Error box
#   own-kept-name    the user's mirel.air and a file of their own named
#                    mirel.air.mirel-original: the first is kept under the
#                    next free name and comes back; the second is never
#                    touched, nor their mirelcub.air and its look-alike
#   kept-name-link   the kept names of the user's Mirel.Cfg and of
#                    mirel.air are links to C:\victim\x.txt and y.txt:
#                    neither link nor victim moves or changes
#   own-adv-original a file of the user's named ADV\mirel1.adv.mirel-original
#                    stays as it is when the add-on's mirel1.adv goes
#   reinstall        after the install the user puts their own files at
#                    two of the add-on's names; /REINSTALL keeps both, and
#                    the first install's copy of their mirel.air too
#   read-only        an add-on's file made read-only by the user after the
#                    install is removed as the add-on's
#   read-only-user-file  the user's Mirel.Cfg, read-only, is kept by the
#                    install and comes back read-only
#   long-folder      a simulator folder of 227 characters, where the kept
#                    name of the user's Mirel.Cfg is 259 long: installed
#                    and uninstalled, Mirel.Cfg comes back
# Usage: uninstall-originals.sh SRC BUILD CASE
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_obey_file_modes "$@"
case=$1
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

victim=$WINEPREFIX/drive_c/victim
mkdir -p "$victim"
printf 'the victim x\r\n' >"$victim/x.txt"
printf 'the victim y\r\n' >"$victim/y.txt"
victims() { (cd "$victim" && find . -printf '%y %p %s %m %l\n' | sort && sha256sum ./*); }

# A file of the user's, with bytes that say whose it is.
user_file() { printf 'the user'\''s own %s\r\n' "$2" >"$sim/$1"; }
# has PATH WHAT: the file is the user's, as user_file wrote it.
has() {
  [ -f "$sim/$1" ] && [ ! -L "$sim/$1" ] && [ "$(cat "$sim/$1")" = "$(printf 'the user'\''s own %s\r\n' "$2")" ] ||
    fail "$1 is not the user's $2: $(ls -la "$sim/$1" 2>&1)"
}
is_add_ons() { cmp -s "$disc/$2" "$sim/$1" || fail "$1 is not the add-on's $2"; }
gone() { [ ! -e "$sim/$1" ] && [ ! -L "$sim/$1" ] || fail "$1 is still there"; }

check_as_before() {
  check_as_before_install
  victims | diff "$gui_work/victims-before" - >&2 || fail "a victim changed"
}
note_before() {
  note_before_install
  victims >"$gui_work/victims-before"
}

# stopped and killed: the uninstall from the trash image up to its Disk
# Error box at the library's write, the user's Mirel.Cfg back by then.
uninstall_to_library_refusal() {
  chmod 555 "$sim/scenery"
  gui_at_exit "chmod 755 '$sim/scenery'"
  start_on_season_screen
  move_to "$main" picSfondo 20 400
  move_to "$main" imgTrashcanOn
  wait_caption "$main" "$(message 27)"
  click_on "$main" imgTrashcanOn
  answer_box_yes "$(message 27)" "$main"
  disk_error=$(wait_window "Disk Error")
  has PILOTS/Mirel.Cfg settings
  gone PILOTS/Mirel.Cfg.mirel-original
  chmod 755 "$sim/scenery"
}
# The next start, the user doing nothing: one box says the uninstall
# stopped; the season screen follows, the add-on still installed.
start_after_stop() {
  pointer_to_corner
  run_program "$disc" mrlaunch.exe
  box=$(wait_window "Scenery Mirel")
  wait_until "the box to say the uninstall stopped" box_says "$(message 80)"
  close_with_key "$box" Return "the box"
  main=$(wait_window "$(message 22) $(message 8)")
  installed || fail "the add-on no longer counts as installed"
  has PILOTS/Mirel.Cfg settings
}

case $case in
stopped | killed)
  user_file PILOTS/Mirel.Cfg settings
  note_before
  install_through_window
  stop_program
  has PILOTS/Mirel.Cfg.mirel-original settings
  is_add_ons PILOTS/mirel.cfg MOD/mirel.cfg
  uninstall_to_library_refusal
  if [ "$case" = killed ]; then
    kill -9 "$(xdotool getwindowpid "$disk_error")"
    wait_until "the program to end" program_ended
    wine_ended
    start_after_stop
  else
    hold_file 'C:\FS6\scenery\world.vis'
    # Each answer tries the write again, which the held library refuses,
    # until the uninstall gives up and says so.
    until [ -n "${failure:-}" ]; do
      box=$(wait_next_window "$main")
      if [ "$(caption_of "$box")" = "Disk Error" ]; then
        close_with_key "$box" Return "the Disk Error box"
      else
        failure=$box
      fi
    done
    screenshot "$BUILD_DIR/gui-uninstall-originals-stopped.png"
    close_with_key "$failure" Return "the failure box"
    wait_until "the program to end" program_ended
    has PILOTS/Mirel.Cfg settings
    start_after_stop
    pass "stopped: the uninstall that fails after Mirel.Cfg is back leaves it the user's; the next start says so"
    # Held still: asked before anything is removed, and Cancel.
    move_to "$main" picSfondo 20 400
    move_to "$main" imgTrashcanOn
    wait_caption "$main" "$(message 27)"
    click_on "$main" imgTrashcanOn
    answer_box_yes "$(message 27)" "$main"
    held=$(wait_window "$(message 27)" "$main")
    wait_until "the files-in-use question" box_says "$(filled 97 'C:\FS6\scenery\world.vis')"
    close_with_key "$held" Escape "the files-in-use question, Cancel"
    has PILOTS/Mirel.Cfg settings
    installed || fail "Cancel uninstalled"
    release_file
  fi
  uninstall_through_window
  has PILOTS/Mirel.Cfg settings
  check_as_before
  pass "$case: uninstalled again, the user's Mirel.Cfg stays theirs, and the simulator is as before the install"
  ;;
own-kept-name)
  user_file PILOTS/mirel.air plane
  user_file PILOTS/mirel.air.mirel-original 'file named like a kept copy'
  user_file PILOTS/mirelcub.air cub
  user_file PILOTS/mirelcub.air.mirel-original 'cub look-alike'
  note_before
  install_through_window
  stop_program
  has PILOTS/mirel.air.mirel-original-2 plane
  has PILOTS/mirel.air.mirel-original 'file named like a kept copy'
  has PILOTS/mirelcub.air cub
  has PILOTS/mirelcub.air.mirel-original 'cub look-alike'
  is_add_ons PILOTS/mirel.air MOD/mirel.air
  pass "$case: the install keeps the user's mirel.air under the next free name, and deletes none of theirs"
  start_on_season_screen
  uninstall_through_window
  has PILOTS/mirel.air plane
  has PILOTS/mirel.air.mirel-original 'file named like a kept copy'
  check_as_before
  pass "$case: the uninstall puts their mirel.air back and leaves their own .mirel-original as it is"
  ;;
kept-name-link)
  user_file PILOTS/Mirel.Cfg settings
  ln -s "$victim/x.txt" "$sim/PILOTS/Mirel.Cfg.mirel-original"
  ln -s "$victim/y.txt" "$sim/PILOTS/mirel.air.mirel-original"
  note_before
  install_through_window
  stop_program
  has PILOTS/Mirel.Cfg.mirel-original-2 settings
  [ "$(readlink "$sim/PILOTS/Mirel.Cfg.mirel-original")" = "$victim/x.txt" ] &&
    [ "$(readlink "$sim/PILOTS/mirel.air.mirel-original")" = "$victim/y.txt" ] || fail "a link was changed"
  victims | diff "$gui_work/victims-before" - >&2 || fail "a victim changed"
  pass "$case: the install keeps the user's file beside the link at its kept name, and neither link nor victim changes"
  start_on_season_screen
  uninstall_through_window
  has PILOTS/Mirel.Cfg settings
  check_as_before
  pass "$case: the uninstall puts the user's file back and moves nothing from a link"
  ;;
own-adv-original)
  user_file ADV/mirel1.adv.mirel-original 'adventure named like a kept copy'
  note_before
  install_through_window
  stop_program
  is_add_ons ADV/mirel1.adv ADV/mirel1.adv
  start_on_season_screen
  uninstall_through_window
  has ADV/mirel1.adv.mirel-original 'adventure named like a kept copy'
  gone ADV/mirel1.adv
  check_as_before
  pass "$case: a file of the user's named like a kept copy stays as it is at the uninstall"
  ;;
reinstall)
  user_file PILOTS/mirel.air 'plane, first'
  install_through_window
  stop_program
  has PILOTS/mirel.air.mirel-original 'plane, first'
  user_file PILOTS/mirel.air 'plane, second'
  user_file Mirel/SCENERY/mirel02.bgl scenery
  start_install /REINSTALL
  report=$(wait_window "$(message 14)" "$main")
  wait_until "the install's report" box_says "$(message 17) C:\\FS6\\Mirel"
  close_with_key "$report" Return "the install's report"
  stop_program
  has PILOTS/mirel.air.mirel-original 'plane, first'
  has PILOTS/mirel.air.mirel-original-2 'plane, second'
  has Mirel/SCENERY/mirel02.bgl.mirel-original scenery
  is_add_ons PILOTS/mirel.air MOD/mirel.air
  is_add_ons Mirel/SCENERY/mirel02.bgl SCENERY/mirel02.bgl
  pass "$case: /REINSTALL keeps the user's own files at the add-on's names, and the first install's copy"
  start_on_season_screen
  uninstall_through_window
  # The latest of the user's files goes back under its name; the first
  # stays where it was kept, and the folder that holds the user's stays.
  has PILOTS/mirel.air 'plane, second'
  has PILOTS/mirel.air.mirel-original 'plane, first'
  has Mirel/SCENERY/mirel02.bgl scenery
  gone Mirel/SCENERY/mirel01.bgl
  gone Mirel/mirelcty.bgl
  gone Mirel/TEXTURE
  product_key_gone || fail "the product key stays"
  pass "$case: the uninstall gives back every file of the user's and removes the add-on's"
  ;;
read-only)
  note_before
  install_through_window
  stop_program
  wine attrib +r 'C:\FS6\PILOTS\mirel.cfg' >/dev/null 2>&1
  [ ! -w "$sim/PILOTS/mirel.cfg" ] || fail "mirel.cfg is not read-only"
  start_on_season_screen
  uninstall_through_window
  check_as_before
  pass "$case: an add-on's file made read-only is removed as the add-on's, and the uninstall finishes"
  ;;
read-only-user-file)
  user_file PILOTS/Mirel.Cfg settings
  wine attrib +r 'C:\FS6\PILOTS\Mirel.Cfg' >/dev/null 2>&1
  [ ! -w "$sim/PILOTS/Mirel.Cfg" ] || fail "Mirel.Cfg is not read-only"
  note_before
  install_through_window
  stop_program
  has PILOTS/Mirel.Cfg.mirel-original settings
  is_add_ons PILOTS/mirel.cfg MOD/mirel.cfg
  start_on_season_screen
  uninstall_through_window
  has PILOTS/Mirel.Cfg settings
  check_as_before
  pass "$case: the user's read-only file is kept by the install and comes back as it was"
  ;;
long-folder)
  folder='C:\Simulators'
  while [ $((${#folder} + 61)) -le 227 ]; do folder+='\'$(head -c 60 /dev/zero | tr '\0' 'f'); done
  folder+='\'$(head -c $((227 - ${#folder} - 1)) /dev/zero | tr '\0' 'f')
  [ ${#folder} -eq 227 ] || fail "the folder is ${#folder} characters long"
  bash "$SRC_DIR/tools/disc/make-simulator.sh" "$WINEPREFIX" "$BUILD_DIR/sample-sim/fltsim95.exe" "$folder"
  sim=$(winepath -u "$folder" 2>/dev/null)
  user_file PILOTS/Mirel.Cfg settings
  note_before
  install_through_window
  stop_program
  kept="$folder\\PILOTS\\Mirel.Cfg.mirel-original"
  [ ${#kept} -eq 259 ] || fail "the kept name is ${#kept} characters long"
  has PILOTS/Mirel.Cfg.mirel-original settings
  start_on_season_screen
  uninstall_through_window
  has PILOTS/Mirel.Cfg settings
  check_as_before
  pass "$case: under a kept name of 259 characters the user's file is kept, and the uninstall gives it back"
  ;;
*) fail "no such case: $case" ;;
esac
