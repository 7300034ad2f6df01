#!/usr/bin/env bash
# The uninstall entry run by Wine's list of installed programs while the
# simulator holds its scenery library open: the files go, but the library
# cannot be written, so the add-on stays installed, listed and in the
# library exactly as it was, and the user is told. Once the library is
# let go, the same entry runs the uninstall to its end.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

listed() { wine uninstaller --list 2>/dev/null | tr -d '\r' | grep -q 'Scenery Mirel'; }
uninstall_entry() {
  (cd "$gui_work" && exec wine uninstaller --remove 'Scenery Mirel' >/dev/null 2>&1) &
  gui_pids+=($!)
}

install_through_window
stop_program
wineserver -w
listed || fail "Wine's list of programs has no Scenery Mirel"
library_before=$(md5sum <"$sim/scenery/world.vis")

(cd "$gui_work" && exec wine "$BUILD_DIR/tests/gui/app/hold_file.exe" 'C:\FS6\scenery\world.vis' \
  >"$gui_work/holder.log" 2>&1) &
holder=$!
gui_pids+=($holder)
wait_until "the library to be held" grep -q '^held' "$gui_work/holder.log"

uninstall_entry
answer_box "$(message 27)"              # Yes
# The safe write is tried three times, each explained by the disk error
# dialog; the failure then reaches start-up's own handler, which on this
# path explains it once more before the end.
box=
for try in 1 2 3 4; do
  box=$(wait_window "Disk Error" "$box")
  close_with_key "$box" Return "Disk Error box $try"
done
wait_window_gone "Disk Error"
[ "$(md5sum <"$sim/scenery/world.vis")" = "$library_before" ] || fail "the held library was changed"
key_exists 'HKLM\SOFTWARE\Brem\Scenery Mirel' || fail "the add-on no longer counts as installed"
listed || fail "the add-on vanished from the list of installed programs"
[ ! -e "$sim/Mirel" ] || fail "the add-on's folder was not removed before the library"
pass "with the library held the add-on stays installed, listed and in the library, and the user is told"

kill "$holder"
wait "$holder" 2>/dev/null || true
uninstall_entry
answer_box "$(message 27)"              # Yes
wait_until "the uninstall" product_key_gone
answer_box "$(message 27)"
wait_window_gone "$(message 27)"
check_uninstalled
listed && fail "the add-on is still in the list of installed programs"
pass "once the library is let go the same entry uninstalls to the end"
