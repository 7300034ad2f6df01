# The sample disc and simulator of the tests of the real program, and the
# steps they share. Source after the toolkit and gui_start.
# shellcheck shell=bash

# A test may lay the disc out elsewhere (a folder with blanks) by setting
# disc_folder before it sources this file.
disc=${disc_folder:-$gui_work/disc}
sim=$WINEPREFIX/drive_c/FS6
bash "$SRC_DIR/tools/disc/make-disc.sh" "$disc" "$BUILD_DIR/mrlaunch.exe" "$BUILD_DIR/artwork"
bash "$SRC_DIR/tools/disc/make-simulator.sh" "$WINEPREFIX" "$BUILD_DIR/sample-sim/fltsim95.exe" 'C:\FS6'

reg_value() {
  wine reg query 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_SZ *//p"
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
installed() { test -n "$(reg_value InstalledTo)"; }
product_key_gone() { ! key_exists 'HKLM\SOFTWARE\Brem\Scenery Mirel'; }

# Starts the program from the disc (with the arguments given), picks
# English, clicks the install image and answers Yes to the question. Leaves
# the window in $main.
start_install() {
  run_program "$disc" mrlaunch.exe "$@"
  click_install
}
# The same in a program already started, from its language window on.
click_install() {
  choose_language 0
  main=$(wait_window "$(message 6)")
  move_to "$main" picSfondo 20 400
  move_to "$main" ImgInstCessnaOn
  wait_caption "$main" "$(message 30)"
  click_on "$main" ImgInstCessnaOn
  answer_box "$(message 14)" "$main"                      # Yes, the question's default button
}

# The same, then OK to the install's report.
install_through_window() {
  start_install "$@"
  wait_until "the install to be recorded" installed
  answer_box "$(message 14)" "$main"
}

# The add-on is gone: its folder, its files in the simulator, both keys and
# its library entry; the simulator's own files and other areas stay.
check_uninstalled() {
  [ ! -e "$sim/Mirel" ] || fail "the add-on's folder is still there"
  [ ! -e "$sim/PILOTS/mirel.air" ] && [ ! -e "$sim/ADV/mirel1.adv" ] && [ ! -e "$sim/ADV/WAV/mirel1.wav" ] ||
    fail "files of the add-on stayed in the simulator"
  [ -d "$sim/PILOTS" ] && [ -f "$sim/scenery/munich.bgl" ] || fail "the simulator lost its own things"
  ! key_exists 'HKLM\SOFTWARE\Brem\Scenery Mirel' || fail "the product key is still there"
  key_exists 'HKLM\SOFTWARE\Brem' || fail "the key above the product's went too"
  ! key_exists 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel' ||
    fail "the uninstall entry is still there"
  ! grep -aq 'Scenery Mirel V1.00' "$sim/scenery/world.vis" || fail "the library still has the add-on's entry"
  grep -aq 'Alps' "$sim/scenery/world.vis" || fail "the library lost another area"
}

# The program's own place, where it keeps its record and the launcher that
# uninstalls.
place="$WINEPREFIX/drive_c/Program Files/Scenery Mirel"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel'

# sim_tree: every entry below the simulator's folder with its kind, size,
# mode and where a link leads, then every file's checksum: two trees that
# print alike are alike to the byte.
sim_tree() {
  (cd "$sim" && find . -printf '%y %p %s %m %l\n' | sort && find . -type f -exec sha256sum {} + | sort)
}
# place_tree: the same for the program's place, or that there is none.
place_tree() {
  if [ -e "$place" ]; then
    (cd "$place" && find . -printf '%y %p %s %m %l\n' | sort && find . -type f -exec sha256sum {} + | sort)
  else
    echo "no place"
  fi
}
# product_keys: both keys of the add-on as the registry holds them.
product_keys() {
  wine reg query 'HKLM\SOFTWARE\Brem' /s 2>&1 | tr -d '\r' || true
  wine reg query "$uninstall_key" /s 2>&1 | tr -d '\r' || true
}

# box_text: the caption and the texts of each message box shown now, its
# lines joined; a button's text with its "&".
box_text() {
  (cd "$gui_work" && wine "$BUILD_DIR/tests/gui/app/accessible_probe.exe" texts '#32770' 2>/dev/null) |
    tr -d '\r' | tr '\n' ' '
}
# box_says TEXT...: the box's text holds every one of the texts.
box_says() {
  local text
  gui_seen=$(box_text)
  for text in "$@"; do [[ $gui_seen == *"$text"* ]] || return 1; done
}
# filled MESSAGE ARG...: the message's text with %1, %2 ... filled in, as
# the program fills them in.
filled() {
  local text i=1 arg
  text=$(message "$1")
  shift
  for arg in "$@"; do text=${text//%$i/$arg}; i=$((i + 1)); done
  printf '%s' "$text"
}

# hold_file WINDOWS_PATH: another program holds the file open as the
# simulator holds its library, sharing only reading, until release_file.
hold_file() {
  (cd "$gui_work" && exec wine "$BUILD_DIR/tests/gui/app/hold_file.exe" "$1" >"$gui_work/holder.log" 2>&1) &
  holder=$!
  gui_pids+=("$holder")
  wait_until "$1 to be held" grep -q '^held' "$gui_work/holder.log"
}
release_file() {
  kill "$holder" 2>/dev/null || true
  wait "$holder" 2>/dev/null || true
}

# start_on_season_screen: starts the program from the disc on an install
# it recorded; leaves its window in $main. With the pointer off it, the
# window's caption names the recorded season.
start_on_season_screen() {
  local names=(0 10 7 8 9)
  pointer_to_corner
  run_program "$disc" mrlaunch.exe
  main=$(wait_window "$(message 22) $(message "${names[$(reg_value Season)]}")")
}

# remove_entry: the uninstall as the list of installed programs starts it,
# in the background; removal_ended: whether it has ended. Wine's list
# waits for the program it starts: the kept launcher, which waits for its
# copy to report.
remove_entry() {
  (cd "$gui_work" && exec wine uninstaller --remove 'Scenery Mirel' >/dev/null 2>&1) &
  remover=$!
  gui_pids+=($remover)
}
removal_ended() {
  local state
  state=$(ps -o stat= -p "$remover" 2>/dev/null || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}

# uninstall_through_window: the trash image of the window $main, Yes to
# the question (its default is No), and the report, which ends the program.
uninstall_through_window() {
  move_to "$main" picSfondo 20 400
  move_to "$main" imgTrashcanOn
  wait_caption "$main" "$(message 27)"
  click_on "$main" imgTrashcanOn
  answer_box_yes "$(message 27)" "$main"
  wait_until "the uninstall" product_key_gone
  answer_box "$(message 27)" "$main"
  wait_until "the program to end" program_ended
}

# note_before_install, then check_as_before_install after the uninstall:
# the simulator's tree is as before the install to the byte, but for what
# stays on purpose: the patched munich.bgl, and the library, whose older
# Mirel area stays off; both keys are gone, the publisher's stays, and
# the program's place is gone.
tree_but_library() { sim_tree | grep -v -e ' ./scenery/munich.bgl' -e ' ./scenery/world.vis' || true; }
note_before_install() {
  tree_but_library >"$gui_work/tree-before"
  cp "$sim/scenery/world.vis" "$gui_work/world-before.vis"
}
# The library as before the install with that area switched off: its
# entry's third byte (level 25, then active) is 0.
library_switched_off() {
  local path
  path=$(printf 'C:\\Addons\\OldMirel' | xxd -p | tr -d '\n')
  xxd -p "$gui_work/world-before.vis" | tr -d '\n' | sed "s/011901$path/011900$path/" | xxd -r -p
}
check_as_before_install() {
  product_key_gone && ! key_exists "$uninstall_key" && key_exists 'HKLM\SOFTWARE\Brem' ||
    fail "the keys are not as before the install"
  tree_but_library >"$gui_work/tree-after"
  diff "$gui_work/tree-before" "$gui_work/tree-after" >&2 || fail "the simulator's tree is not as before the install"
  cmp -s <(library_switched_off) "$sim/scenery/world.vis" || fail "the library is not as before but for the area off"
  [ ! -e "$place" ] || fail "the program's place is still there: $(ls -A "$place")"
}
