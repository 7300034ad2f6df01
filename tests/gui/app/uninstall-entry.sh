#!/usr/bin/env bash
# The uninstall entry that the install leaves, run by Wine's own list of
# installed programs: the program starts from the disc with "/UNINSTALL",
# asks, removes the add-on and ends without ever showing its main window.
# The disc lies in a folder with a blank, as a copy of the CD in
# "C:\Mirel CD" would: the entry quotes the program's path, and the program
# still reads its switches and its folder from it.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
disc_folder="$gui_work/Mirel CD"
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

install_through_window
stop_program
wineserver -w
wine uninstaller --list 2>/dev/null | tr -d '\r' | grep -q 'Scenery Mirel' || fail "Wine's list of programs has no Scenery Mirel"
disc_dos=$(winepath -w "$disc" 2>/dev/null | tr -d '\r')
command=$(wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel' /v UninstallString |
  tr -d '\r' | sed -n 's/^ *UninstallString *REG_SZ *//p')
[ "$command" = "\"$disc_dos\\mrlaunch\" /UNINSTALL /INSTALLDIR$disc_dos\\" ] ||
  fail "the uninstall string is $command"

(cd "$gui_work" && exec wine uninstaller --remove 'Scenery Mirel' >/dev/null 2>&1) &
gui_pids+=($!)
wait_window "$(message 27)" >/dev/null
[ -z "$(find_window "$(message 6)" 2>/dev/null)" ] || fail "the main window was shown"
answer_box "$(message 27)"              # Yes
wait_until "the uninstall" product_key_gone
answer_box "$(message 27)"
wait_window_gone "$(message 27)"
check_uninstalled
pass "the uninstall entry removes the add-on without showing the main window"
