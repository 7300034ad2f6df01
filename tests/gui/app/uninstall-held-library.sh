#!/usr/bin/env bash
# The uninstall entry run by Wine's list of installed programs while the
# simulator holds its scenery library open: the user is told before
# anything is removed, and Cancel leaves the add-on installed, listed and
# in the library exactly as it was. Once the library is let go, the same
# entry runs the uninstall to its end.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

listed() { wine uninstaller --list 2>/dev/null | tr -d '\r' | grep 'Scenery Mirel' >/dev/null; }

install_through_window
stop_program
wine_ended
listed || fail "Wine's list of programs has no Scenery Mirel"
library_before=$(md5sum <"$sim/scenery/world.vis")

(cd "$gui_work" && exec wine "$BUILD_DIR/tests/gui/app/hold_file.exe" 'C:\FS6\scenery\world.vis' \
  >"$gui_work/holder.log" 2>&1) &
holder=$!
gui_pids+=($holder)
wait_until "the library to be held" grep -q '^held' "$gui_work/holder.log"

remove_entry
answer_box_yes "$(message 27)"
# Before anything is removed the held library is named, with Retry and
# Cancel; Retry while it is still held asks again, Cancel leaves it all.
held=$(wait_window "$(message 27)")
close_with_key "$held" r "the files-in-use question, Retry"
held=$(wait_window "$(message 27)" "$held")
close_with_key "$held" Escape "the files-in-use question, Cancel"
wait_until "the kept launcher to end" removal_ended
[ "$(md5sum <"$sim/scenery/world.vis")" = "$library_before" ] || fail "the held library was changed"
key_exists 'HKLM\SOFTWARE\Brem\Scenery Mirel' || fail "the add-on no longer counts as installed"
listed || fail "the add-on vanished from the list of installed programs"
[ -f "$sim/Mirel/mirelcty.bgl" ] || fail "the add-on's files went while the library was held"
pass "with the library held the user is told before anything is removed, and Cancel leaves the add-on installed"

kill "$holder"
wait "$holder" 2>/dev/null || true
remove_entry
answer_box_yes "$(message 27)"
wait_until "the uninstall" product_key_gone
answer_box "$(message 27)"
wait_window_gone "$(message 27)"
check_uninstalled
listed && fail "the add-on is still in the list of installed programs"
pass "once the library is let go the same entry uninstalls to the end"
