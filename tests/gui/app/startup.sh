#!/usr/bin/env bash
# The real program, started as a user starts it: from a folder that is no
# disc it ends at once and shows nothing; with "/installdir" and the disc's
# path it finds the disc, asks for the language and shows the main window
# captioned with the first language's message 6.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
caption6=$(message 6)
[ -n "$caption6" ] || fail "the English file has no message 6"

# No disc here: the program ends by itself and no window is ever shown.
nodisc=$gui_work/nodisc
mkdir -p "$nodisc"
cp "$disc/mrlaunch.exe" "$nodisc/"
run_program "$nodisc" mrlaunch.exe
wait_until "the program to end by itself" program_ended
# Refused, as a script that started it can tell: nothing was done.
status=0
wait "$program_pid" || status=$?
[ "$status" -eq 2 ] || fail "the program ended with $status, not 2 (refused)"
[ -z "$(xdotool search --onlyvisible --name 'Scenery|LANGUAGE|Disk' 2>/dev/null)" ] || fail "a window was shown"
pass "without a disc the program ends at once and shows nothing"

# From elsewhere, the switch in lower case names the disc.
winDisc=$(winepath -w "$disc")
run_program "$nodisc" mrlaunch.exe "/installdir$winDisc"
choose_language 0
main=$(wait_window "$caption6")
pass "with /installdir the disc's languages are offered and the main window reads \"$caption6\""
screenshot "$BUILD_DIR/gui-startup-main.png"
