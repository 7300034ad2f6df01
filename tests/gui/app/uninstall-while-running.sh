#!/usr/bin/env bash
# The uninstall started (as the list of installed programs starts it) while
# the launcher runs: two launchers must never work on one installation, so
# the new one tells the user that the running one must be closed first,
# removes nothing, brings the running one forward and ends; the running one
# goes on.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

install_through_window
first_pid=$program_pid
tree() { (cd "$sim" && find . -printf '%y %p %s\n' | sort && find . -type f -exec md5sum {} + | sort); }
keys() { wine reg query 'HKLM\SOFTWARE\Brem' /s 2>&1 || true; wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel' /s 2>&1 || true; }
tree >"$gui_work/tree-before"
keys >"$gui_work/keys-before"
installed || fail "the install was not recorded"

winDisc=$(winepath -w "$disc")\\
run_program "$disc" mrlaunch.exe /UNINSTALL "/INSTALLDIR$winDisc"
answer_box "Scenery Mirel"
wait_until "the uninstall's launcher to end" program_ended
wait_until "the running launcher to be the foreground" foreground_is "$(message 6)"
tree >"$gui_work/tree-after"
keys >"$gui_work/keys-after"
diff "$gui_work/tree-before" "$gui_work/tree-after" >&2 || fail "the simulator's folder changed"
diff "$gui_work/keys-before" "$gui_work/keys-after" >&2 || fail "the registry changed"
kill -0 "$first_pid" 2>/dev/null || fail "the running launcher ended"
move_to "$main" picSfondo 20 400
move_to "$main" imgTrashcanOn
wait_caption "$main" "$(message 27)"
pass "the uninstall refuses while the launcher runs, removes nothing, and the launcher goes on"
