#!/usr/bin/env bash
# The uninstall entry that the install leaves, run by Wine's list of
# installed programs: it starts the launcher the install kept in the
# program's own place, which needs no disc. It asks (No the default),
# removes the add-on without ever showing its main window, ends with 0,
# and the kept launcher goes too; its own temporary copy goes when the
# system next starts. The disc lay in a folder with a blank, as a copy of
# the CD in "C:\Mirel CD" would, and is gone by the time of the uninstall.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
disc_folder="$gui_work/Mirel CD"
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

place="$WINEPREFIX/drive_c/Program Files/Scenery Mirel"
temporary_copies() { find "$WINEPREFIX/drive_c/windows/temp" -maxdepth 1 -name 'Scenery Mirel uninstall *' | wc -l; }

install_through_window
stop_program
wine_ended
wine uninstaller --list 2>/dev/null | tr -d '\r' | grep 'Scenery Mirel' >/dev/null || fail "Wine's list of programs has no Scenery Mirel"
command=$(wine reg query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel' /v UninstallString |
  tr -d '\r' | sed -n 's/^ *UninstallString *REG_SZ *//p')
[ "$command" = '"C:\Program Files\Scenery Mirel\mrlaunch.exe" /UNINSTALL /INSTALLDIRC:\Program Files\Scenery Mirel\' ] ||
  fail "the uninstall string is $command"
cmp -s "$place/mrlaunch.exe" "$disc/mrlaunch.exe" || fail "the kept launcher is not the disc's"
[ -f "$place/mrlaunch.eng" ] && [ -f "$place/mrlaunch.ita" ] || fail "the kept launcher has no language files"
[ -f "$place/installed.rec" ] || fail "no record of the install in the program's place"
find "$sim" -iname '*.jnl' -o -iname '*.rec' | grep . >/dev/null && fail "a record lies in the simulator's folder"
pass "the install keeps the launcher and its record in the program's own place"

# The disc is taken out; its texts are read first.
uninstall_title=$(message 27)
main_caption=$(message 6)
mv "$disc" "$disc.gone"

remove_entry
question=$(wait_window "$uninstall_title")
[ -z "$(find_window "$main_caption" 2>/dev/null)" ] || fail "the main window was shown"
close_with_key "$question" Return "the question, answered No by Enter"
wait_until "the kept launcher to end" removal_ended
key_exists 'HKLM\SOFTWARE\Brem\Scenery Mirel' || fail "No removed the add-on"
pass "No, the question's default, removes nothing"

remove_entry
answer_box_yes "$uninstall_title"
wait_until "the uninstall" product_key_gone
answer_box "$uninstall_title"
wait_window_gone "$uninstall_title"
check_uninstalled
wait_until "the kept launcher to be removed" sh -c "[ ! -e \"$place\" ]"
pass "the uninstall entry removes the add-on without the disc and without showing the main window"

wine_ended
# One for each of the two uninstalls.
[ "$(temporary_copies)" -eq 2 ] || fail "the uninstall's temporary copies are not where they were made"
wine wineboot -r >/dev/null 2>&1
wine_ended
[ "$(temporary_copies)" -eq 0 ] || fail "the uninstall's temporary copy outlived the next start of the system"
pass "the uninstall's temporary copy goes at the next start of the system"
