#!/usr/bin/env bash
# The real program with a registry record far too long to be a path, as a
# broken setup can leave one: it starts as if the record were not there
# and shows no box at all, let alone an empty "Disk Error" box, both when
# the user starts it and from the uninstall entry.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

long=C:\\\\$(head -c 100000 /dev/zero | tr '\0' 'x')
disc_dos=$(winepath -w "$disc" 2>/dev/null | tr -d '\r')

# record NAME VALUE...: the product key anew with these values (VALUE as a
# .reg file spells it); a .reg file, since no command line takes 100,000
# characters.
record() {
  local file=$gui_work/record.reg
  wine reg delete 'HKLM\SOFTWARE\Brem\Scenery Mirel' /f >/dev/null 2>&1 || true
  { printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brem\\Scenery Mirel]\r\n'
    while [ $# -gt 0 ]; do printf '"%s"="%s"\r\n' "$1" "$2"; shift 2; done; } >"$file"
  wine regedit /s "$(winepath -w "$file" 2>/dev/null | tr -d '\r')" >/dev/null 2>&1
  wine_ended
}

# shows_first CAPTION: waits for the program's first window and tells
# whether it is the one of that caption; a "Disk Error" box fails at once.
shown=
first_window() {
  if find_window "Disk Error" >/dev/null; then shown="Disk Error"; return 0; fi
  if find_window "$1" >/dev/null; then shown=$1; return 0; fi
  return 1
}
shows_first() {
  wait_until "the window \"$1\" or a disk error" first_window "$1"
  [ "$shown" = "$1" ] || fail "a \"$shown\" box was shown instead of \"$1\""
}

sim_dos='C:\\FS6'
record InstalledTo "$sim_dos\\\\Mirel" Fs6InstalledTo "$long" Season 2 Language 0 \
  InstalledFrom "${disc_dos//\\/\\\\}\\\\"
run_program "$disc" mrlaunch.exe
shows_first "$(message 6)"
main=$(find_window "$(message 6)")
wait_image "$main" "$BUILD_DIR/artwork/imgSpringOn.bmp" imgSpringOn
stop_program
wine_ended
pass "a simulator record of 100,000 characters is looked for again: the season screen, no box"

record InstalledTo "$long" Fs6InstalledTo "$sim_dos" Language 0
run_program "$disc" mrlaunch.exe /UNINSTALL "/INSTALLDIR$disc_dos\\"
shows_first "LANGUAGE SELECTION"
choose_language 0
shows_first "$(message 6)"
stop_program
pass "an install record of 100,000 characters counts as none at /UNINSTALL: the install screen, no box"
