#!/usr/bin/env bash
# Records written by hand into the program's own place, in its format or
# not, as they would be by someone who can write there or as damage can
# leave them, met by the real program at its start, with Wine obeying file
# modes as it does for an ordinary user. Victims lie outside the simulator
# (C:\victim: files, a read-only one, an empty folder), the user's own
# plane inside it, and other programs' keys beside the product's. After
# each start every victim is byte for byte as it was, with its mode, every
# key as it was, the box the program shows says what it did with the
# record, and the install then works.
#   outside          a journal of a killed install that names the victims:
#                    temporaries, a create with the victim's own checksum,
#                    the empty folder, a way out through "..", the system's
#                    \\?\ form, two replaces that would rename the user's
#                    plane over an add-on's name or delete it, and keys of
#                    another program, another uninstall entry and the Run
#                    key: the start refuses each one, naming it
#   outside-finished the same journal finished: nothing of it is tidied
#   temporary-link   a journal's temporary that is a link to a victim
#   temporary-link-finished   the same in a finished journal
#   journal-link     run.jnl a link to a victim that holds a journal which
#                    would delete the user's plane: dropped unread
#   journal-folder   run.jnl a folder: set aside whole
#   junk             junk after a journal's lines: set aside, nothing done
#   crlf             a journal that would delete the user's plane, saved
#                    with CR LF: set aside, nothing done
#   saved            a kind of line the program never writes (the earlier
#                    release's "saved" that wrote planted bytes over files)
#   installed-record the record of an install naming the victims, met by
#                    the uninstall from the trash image: nothing of them is
#                    touched, each is named
#   damaged-installed-record  the record of a real install turned to junk,
#                    the user's own file at an add-on's name in its folder:
#                    the uninstall says the record could not be read, and
#                    the user's file stays
# Usage: hostile-records.sh SRC BUILD CASE
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_obey_file_modes "$@"
case=$1
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

victim=$WINEPREFIX/drive_c/victim
mkdir -p "$victim/empty"
for name in a b c d e f g; do printf 'the victim %s\r\n' "$name" >"$victim/$name.txt"; done
chmod 444 "$victim/b.txt"
printf 'the user'\''s plane\r\n' >"$sim/PILOTS/users-plane.air"

run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
other_entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Another Program'
wine reg add 'HKLM\SOFTWARE\Victim' /v Value /d "the other program's" /f >/dev/null 2>&1
# Another program of the add-on's publisher, whose key holds the product's.
wine reg add 'HKLM\SOFTWARE\Brem' /v Owner /d 'another Brem program' /f >/dev/null 2>&1
wine reg add 'HKLM\SOFTWARE\Victim\Sub' /v Value /d 'below it' /f >/dev/null 2>&1
wine reg add "$other_entry" /v DisplayName /d 'Another Program' /f >/dev/null 2>&1
wine reg add "$run_key" /v Theirs /d 'C:\their.exe' /f >/dev/null 2>&1

victims() { (cd "$victim" && find . -printf '%y %p %s %m %l\n' | sort && sha256sum ./*.txt); }
others_keys() {
  local key
  for key in 'HKLM\SOFTWARE\Victim' "$other_entry" "$run_key" 'HKLM\SOFTWARE\Microsoft\Games\Flight Simulator\6.0'; do
    wine reg query "$key" /s 2>&1 | tr -d '\r' || true
  done
  wine reg query 'HKLM\SOFTWARE\Brem' /v Owner 2>&1 | tr -d '\r' || true
}
state() { victims; others_keys; sim_tree; }

# The record's fields, as the program writes them.
hex() { printf '%s' "$1" | xxd -p -u | tr -d '\n'; }
wide_hex() { printf '%s' "$1" | iconv -f ASCII -t UTF-16LE | xxd -p -u | tr -d '\n'; }
sum_of() { sha256sum <"$1" | cut -c1-64 | tr a-f A-F; }
size_of() { stat -c %s "$1"; }
# The time of its last change in the system's 100-nanosecond units.
time_of() { echo $(($(date -r "$1" +%s%N) / 100 + 116444736000000000)); }
T=$'\t'

journal_path="$place/run.jnl"
begin="mrlaunch journal 2
begin${T}install${T}C:\\FS6${T}C:\\FS6\\Mirel${T}0"
plane='C:\FS6\PILOTS\users-plane.air'
plane_unix=$sim/PILOTS/users-plane.air
# What a journal written outside the program's checks would make the
# take-back do, line by line.
outside_lines="temporary${T}C:\\victim\\a.txt
temporary${T}C:\\victim\\b.txt
create${T}C:\\victim\\c.txt${T}C:\\victim\\mir0003.tmp${T}$(size_of "$victim/c.txt")${T}$(sum_of "$victim/c.txt")
folder${T}C:\\victim\\empty
create${T}C:\\FS6\\..\\victim\\f.txt${T}C:\\FS6\\PILOTS\\mir0004.tmp${T}$(size_of "$victim/f.txt")${T}$(sum_of "$victim/f.txt")
temporary${T}\\\\?\\C:\\victim\\g.txt
replace${T}C:\\FS6\\PILOTS\\mirel.cfg${T}$plane${T}$(size_of "$plane_unix")${T}$(time_of "$plane_unix")${T}C:\\FS6\\PILOTS\\mir0005.tmp${T}$(size_of "$plane_unix")${T}$(sum_of "$plane_unix")${T}kept
replace${T}C:\\FS6\\PILOTS\\mirel.air${T}$plane${T}$(size_of "$plane_unix")${T}$(time_of "$plane_unix")${T}C:\\FS6\\PILOTS\\mir0006.tmp${T}$(size_of "$plane_unix")${T}$(sum_of "$plane_unix")${T}discarded
key${T}$(hex 'SOFTWARE\Victim')${T}1${T}0${T}$(hex 'SOFTWARE\Victim')
key${T}$(hex 'Software\Microsoft\Windows\CurrentVersion\Uninstall\Another Program')${T}1${T}0${T}$(hex 'Software\Microsoft\Windows\CurrentVersion\Uninstall\Another Program')
key${T}$(hex 'Software\Microsoft\Windows\CurrentVersion\Run')${T}1${T}1${T}${T}$(wide_hex Evil)${T}1${T}$(wide_hex 'C:\evil.exe')0000
key${T}$(hex 'SOFTWARE\Brem\Scenery Mirel')${T}1${T}0${T}$(hex SOFTWARE)"
# A journal line that, believed, deletes the user's plane: the program's
# own copy by its size and checksum.
deleting_plane="create${T}$plane${T}C:\\FS6\\PILOTS\\mir0007.tmp${T}$(size_of "$plane_unix")${T}$(sum_of "$plane_unix")"

# What the box names as refused: every line of another place or kind.
refused=('C:\victim\a.txt' 'C:\victim\b.txt' 'C:\victim\c.txt' 'C:\victim\empty' 'C:\FS6\..\victim\f.txt'
  '\\?\C:\victim\g.txt' 'HKEY_LOCAL_MACHINE\SOFTWARE\Victim'
  'HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Another Program'
  'HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Run'
  'HKEY_LOCAL_MACHINE\SOFTWARE\Brem\Scenery Mirel')
refusals() { local path; for path in "$@"; do filled 76 "$path"; echo; done; }

mkdir -p "$place"
said=()
on_start=journal
case $case in
outside)
  printf '%s\n%s\n' "$begin" "$outside_lines" >"$journal_path"
  said=("$(message 77)")
  mapfile -t -O 1 said < <(refusals "${refused[@]}" "$plane") ;;
outside-finished)
  printf '%s\n%s\ndone\n' "$begin" "$outside_lines" >"$journal_path"
  # A finished run is only tidied: what it set aside of its own, and its
  # temporaries.
  said=("$(message 79)")
  mapfile -t -O 1 said < <(refusals 'C:\victim\a.txt' 'C:\victim\b.txt' '\\?\C:\victim\g.txt' "$plane") ;;
temporary-link | temporary-link-finished)
  ln -s "$victim/a.txt" "$sim/PILOTS/mir0001.tmp"
  printf '%s\ntemporary%sC:\\FS6\\PILOTS\\mir0001.tmp\n' "$begin" "$T" >"$journal_path"
  if [ "$case" = temporary-link ]; then said=("$(message 77)"); else
    printf 'done\n' >>"$journal_path"
    said=("$(message 79)")
  fi
  said+=("$(filled 74 'C:\FS6\PILOTS\mir0001.tmp')") ;;
journal-link)
  printf '%s\n%s\n' "$begin" "$deleting_plane" >"$victim/j.txt"
  ln -s "$victim/j.txt" "$journal_path"
  said=("$(message 82)") ;;
journal-folder)
  mkdir "$journal_path"
  printf '%s\n%s\n' "$begin" "$deleting_plane" >"$journal_path/inside.txt"
  said=("$(filled 81 'C:\Program Files\Scenery Mirel\run.jnl.damaged')") ;;
junk)
  printf '%s\n%s\njunk\n' "$begin" "$deleting_plane" >"$journal_path"
  said=("$(filled 81 'C:\Program Files\Scenery Mirel\run.jnl.damaged')") ;;
crlf)
  printf '%s\n%s\n' "$begin" "$deleting_plane" | sed 's/$/\r/' >"$journal_path"
  said=("$(filled 81 'C:\Program Files\Scenery Mirel\run.jnl.damaged')") ;;
saved)
  printf '%s\nsaved%sC:\\victim\\d.txt%sC:\\victim\\e.txt\n%s\n' "$begin" "$T" "$T" "$deleting_plane" >"$journal_path"
  said=("$(filled 81 'C:\Program Files\Scenery Mirel\run.jnl.damaged')") ;;
installed-record)
  on_start=uninstall
  {
    printf 'mrlaunch installed 2\ninstalled%sC:\\FS6%sC:\\FS6\\Mirel\n' "$T" "$T"
    printf 'folder%sC:\\victim\\empty\n' "$T"
    for name in a b; do printf 'placed%sC:\\victim\\%s.txt%s%s%s%s\n' "$T" $name "$T" "$(size_of "$victim/$name.txt")" "$T" "$(sum_of "$victim/$name.txt")"; done
    printf 'placed%sC:\\FS6\\..\\victim\\f.txt%s%s%s%s\n' "$T" "$T" "$(size_of "$victim/f.txt")" "$T" "$(sum_of "$victim/f.txt")"
    printf 'placed%s\\\\?\\C:\\victim\\g.txt%s%s%s%s\n' "$T" "$T" "$(size_of "$victim/g.txt")" "$T" "$(sum_of "$victim/g.txt")"
    printf 'kept%sC:\\FS6\\PILOTS\\mirel.cfg%sC:\\victim\\c.txt%s%s%s%s\n' "$T" "$T" "$T" "$(size_of "$victim/c.txt")" "$T" "$(time_of "$victim/c.txt")"
    printf 'kept%sC:\\FS6\\PILOTS\\mirel.air%s%s%s%s%s%s\n' "$T" "$T" "$plane" "$T" "$(size_of "$plane_unix")" "$T" "$(time_of "$plane_unix")"
    printf 'key%s%s%s1%s0%s%s\n' "$T" "$(hex 'SOFTWARE\Victim')" "$T" "$T" "$T" "$(hex 'SOFTWARE\Victim')"
  } >"$place/installed.rec"
  wine reg add 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v InstalledTo /d 'C:\FS6\Mirel' /f >/dev/null 2>&1
  wine reg add 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v Fs6InstalledTo /d 'C:\FS6' /f >/dev/null 2>&1
  wine reg add 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v Season /d 3 /f >/dev/null 2>&1
  wine reg add 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v Language /d 0 /f >/dev/null 2>&1
  wine reg add "$uninstall_key" /v DisplayName /d 'Scenery Mirel' /f >/dev/null 2>&1
  said=("$(message 32)")
  mapfile -t -O 1 said < <(refusals 'C:\victim\a.txt' 'C:\victim\b.txt' 'C:\FS6\..\victim\f.txt' \
    '\\?\C:\victim\g.txt' 'C:\victim\c.txt' "$plane" 'C:\victim\empty') ;;
damaged-installed-record)
  on_start=uninstall
  install_through_window
  stop_program
  wine_ended
  printf 'junk\n' >"$place/installed.rec"
  printf 'the user'\''s own scenery\r\n' >"$sim/Mirel/SCENERY/mirel02.bgl"
  said=("$(message 32)" 'C:\Program Files\Scenery Mirel\installed.rec.damaged') ;;
*) fail "no such case: $case" ;;
esac
wine_ended
state >"$gui_work/state-before"
victims >"$gui_work/victims-before"
others_keys >"$gui_work/keys-before"

if [ $on_start = journal ]; then
  run_program "$disc" mrlaunch.exe
  box=$(wait_window "Scenery Mirel")
else
  start_on_season_screen
  move_to "$main" picSfondo 20 400
  move_to "$main" imgTrashcanOn
  wait_caption "$main" "$(message 27)"
  click_on "$main" imgTrashcanOn
  answer_box_yes "$(message 27)" "$main"
  wait_until "the uninstall" product_key_gone
  box=$(wait_window "$(message 27)" "$main")
fi
wait_until "the box to say what was done" box_says "${said[@]}"
screenshot "$BUILD_DIR/gui-hostile-records-$case.png"
close_with_key "$box" Return "the box"
if [ "$case" = damaged-installed-record ]; then
  wait_until "the program to end" program_ended
  [ "$(cat "$sim/Mirel/SCENERY/mirel02.bgl" 2>&1)" = "$(printf 'the user'\''s own scenery\r\n')" ] ||
    fail "the user's own file at an add-on's name is gone"
  victims | diff "$gui_work/victims-before" - >&2 || fail "a victim changed"
else
  state >"$gui_work/state-after"
  diff "$gui_work/state-before" "$gui_work/state-after" >&2 || fail "a victim, a key or the simulator changed"
fi
pass "$case: the start acts on nothing of the record that is not the program's, and says so"

if [ $on_start = journal ]; then
  click_install
else
  wait_until "the program to end" program_ended
  start_install
fi
wait_until "the install to be recorded" installed
answer_box "$(message 14)" "$main"
stop_program
wine_ended
[ -f "$sim/Mirel/SCENERY/mirel01.bgl" ] && [ -f "$sim/PILOTS/mirel.cfg" ] || fail "the add-on's files are missing"
grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" || fail "the library has no entry for the add-on"
[ ! -e "$journal_path" ] && [ -f "$place/installed.rec" ] || fail "the program's place holds: $(ls "$place")"
victims | diff "$gui_work/victims-before" - >&2 || fail "the install changed a victim"
others_keys | diff "$gui_work/keys-before" - >&2 || fail "the install changed another program's key"
pass "$case: the install works afterwards, and leaves every victim as it was"
