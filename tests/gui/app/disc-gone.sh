#!/usr/bin/env bash
# The disc, in drive D:, goes away while the real program installs from it.
#   before-patch  taken out during the last copy (a slow file's), so gone
#                 after the copies and before the patch: the install fails
#                 at the patch, its box naming the step and the patch file,
#                 and everything is taken back (the simulator's tree,
#                 munich.bgl and the library byte for byte, both keys);
#   taken-out     taken out while the install's report is shown, and
#   unreadable    left unreadable then: the finished install is never
#                 reported as a failure; a box says plainly that the disc
#                 can no longer be read and the program ends, the install
#                 whole and recorded; with the disc back, the next start
#                 shows the season screen.
# Usage: disc-gone.sh SRC BUILD before-patch|taken-out|unreadable
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
when=$1
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=../commands/slow-disc.sh
source "$SRC_DIR/tests/gui/commands/slow-disc.sh"

drive=$WINEPREFIX/dosdevices/d:
disc_in() { ln -sfn "$1" "$drive"; }
disc_out() { rm -f "$drive"; }
disc_in "$disc"

case $when in
before-patch)
  # The day's season (the toolkit's summer) is copied last: its folder holds
  # one slow file, 8 MiB at a read each 100 ms, seconds to copy.
  slow_disc mirgr01.r8 8 100
  rm -f "$disc"/SUMMER/*
  ln -s "$slow_file" "$disc/SUMMER/mirgr01.r8"
  copying_last() { gui_seen=$(caption_of "$main" 2>/dev/null); [[ $gui_seen == "$(message 31) mirgr01.r8"* ]]; }
  sim_tree >"$gui_work/tree-before"
  product_keys >"$gui_work/keys-before"

  start_install
  wait_until "the copy of the last file" copying_last
  disc_out
  box=$(wait_window "Scenery Mirel" "$main")
  wait_until "the box to name the patch step" box_says "Error " 'patching C:\FS6\scenery\munich.bgl' \
    'D:\mun_ptc.bin' 'took back every change'
  close_with_key "$box" Return "the failure box"
  wait_until "the program to end" program_ended
  wine_ended
  sim_tree >"$gui_work/tree-after"
  product_keys >"$gui_work/keys-after"
  diff "$gui_work/tree-before" "$gui_work/tree-after" >&2 || fail "the simulator's tree is not as it was"
  diff "$gui_work/keys-before" "$gui_work/keys-after" >&2 || fail "the registry is not as it was"
  pass "a disc gone after the copies fails the install at the patch, named in its box, and everything is taken back"
  ;;
taken-out | unreadable)
  if [ "$when" = unreadable ]; then
    # Its one file, seas_off.bmp, is listed but fails every read.
    # (test-disc.c, built by slow_disc's first use)
    slow_disc unused.bin 1 0
    unreadable=$gui_work/unreadable-disc
    mkdir -p "$unreadable"
    "$gui_work/slow-disc-fs" seas_off.bmp 300000 0 0 "$unreadable" -f -o ro 2>"$gui_work/unreadable.log" &
    gui_pids+=($!)
    wait_until "the unreadable disc to mount" mountpoint -q "$unreadable"
  fi
  start_install
  wait_until "the install to be recorded" installed
  report=$(wait_window "$(message 14)" "$main")
  if [ "$when" = unreadable ]; then disc_in "$unreadable"; else disc_out; fi
  close_with_key "$report" Return "the install's report"
  box=$(wait_window "$(message 14)" "$main")
  wait_until "the box to say that the disc cannot be read" box_says "$(message 60 | sed 's/%1/D:\\/')"
  screenshot "$BUILD_DIR/gui-disc-gone-$when.png"
  ! box_says "Error " || fail "a failure box for a finished install: $gui_seen"
  close_with_key "$box" Return "the box"
  wait_until "the program to end" program_ended
  installed || fail "the install is no longer recorded"
  [ -f "$sim/Mirel/SCENERY/mirel01.bgl" ] && cmp -s -n 2500 "$disc/mun_ptc.bin" "$sim/scenery/munich.bgl" ||
    fail "the install is not whole"
  grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" || fail "the library has no entry for the add-on"

  disc_in "$disc"
  # Off the window, whose caption a pointer over it would change.
  pointer_to_corner
  run_program "$disc" mrlaunch.exe
  main=$(wait_window "$(message 22) $(message 8)")
  wait_until "the season screen's picture" image_part_shown "$main" "$disc/seas_off.bmp" picSfondo 0 200 200 170
  pass "a disc $when after the last read: the install stays whole, a box says the disc cannot be read, and the next start shows the season screen"
  ;;
*) fail "no such moment: $when" ;;
esac
