#!/usr/bin/env bash
# The directory chooser driven with mouse and keyboard, shown three times
# from one window: a folder opened by double-click, a drive root opened
# with Enter (OK gives "C:" without a backslash), a drive with nothing in
# it reported and left, another drive chosen with the keyboard. At every
# showing the controls answer at their design pixel places.
source "$(dirname "$0")/../lib.sh"
dpi=$1
gui_start "$dpi"
harness=$BUILD_DIR/tests/gui/forms/forms_harness.exe
out=$gui_work/answers.txt
caption="Choose Flight Simulator directory"

mkdir -p "$WINEPREFIX/drive_c/MirelTest/FS6/Scenery" "$WINEPREFIX/drive_c/MirelTest/Other"
# A drive letter with nothing behind it, as a disc drive without a disc.
ln -sfn "$gui_work/no-disc-here" "$WINEPREFIX/dosdevices/r:"

(cd "$WINEPREFIX/drive_c/MirelTest" && exec wine "$harness" choosedir "$caption" 3 >"$out" 2>/dev/null) &
program_pid=$!
gui_pids+=($program_pid)

answers() { tr -d '\r' <"$out" | grep -c '^directory' || true; }
answer() { tr -d '\r' <"$out" | sed -n "${1}p"; }
wait_answer() { wait_until "answer $1" test "$(answers)" -ge "$1"; }

# Design pixels of the client area: dir1's first item row at 41 (its top
# 39 plus its border), 16 pixels a row; OK's top left corner at 219, 233;
# drive1 at 9, 9.
item() { echo 40 $((41 + 16 * $1 + 8)); }
ok_button() { echo 225 239; }   # a few pixels inside OK's corner: only a button at its design place takes it
drive_list() { echo 20 19; }

# A click drops the drive list down; Escape closes it with the focus kept,
# and a letter then chooses that drive, as in any such list.
choose_drive() {
  read -r x y < <(drive_list); click_in "$id" "$x" "$y"
  sleep 0.5
  xdotool key Escape
  sleep 0.3
  xdotool key "$1"
}

# 1: double-click a folder, then OK.
id=$(wait_window "$caption")
sleep 0.5
read -r x y < <(item 2)   # c:\, MirelTest (open), FS6, Other
xdotool mousemove --window "$id" "$x" "$y" click --repeat 2 --delay 80 1
sleep 0.5
# On the screen the opened folder is the highlighted row, with its one
# subfolder below it and nothing after that.
read -r cx cy _ _ < <(client_geometry "$id")
wait_until "FS6 to be the highlighted row" sh -c '
  import -window root "$0/open.png" &&
  row() { convert "$0/open.png" -format "%[hex:p{$(($1 + 200)),$(($2 + 41 + 16 * $3 + 8))}]" info:; }
  [ "$(row "$1" "$2" 2)" != "$(row "$1" "$2" 3)" ] && [ "$(row "$1" "$2" 3)" = "$(row "$1" "$2" 6)" ] &&
  [ "$(row "$1" "$2" 1)" = "$(row "$1" "$2" 6)" ]' "$gui_work" "$cx" "$cy"
cp "$gui_work/open.png" "$BUILD_DIR/gui-directory-chooser-$dpi.png"
read -r x y < <(ok_button); click_in "$id" "$x" "$y"
wait_answer 1
[ "$(answer 1)" = 'directory [C:\MirelTest\FS6]' ] || fail "first answer: $(answer 1)"
pass "a double-click opens a folder and OK gives its path"

# 2: a drive with nothing in it is reported and the chooser stays; then the
# root opened with Enter gives "C:".
id=$(wait_window "$caption")
sleep 0.5
choose_drive r
box=$(wait_window "Disk Error")
xdotool key Return
wait_until "the disk error box to close" sh -c "! xdotool search --onlyvisible --name '^Disk Error\$'"
id=$(wait_window "$caption")
read -r x y < <(item 0); click_in "$id" "$x" "$y"
xdotool key Return
sleep 0.5
read -r x y < <(ok_button); click_in "$id" "$x" "$y"
wait_answer 2
[ "$(answer 2)" = 'directory [C:]' ] || fail "second answer: $(answer 2)"
pass "a drive without a disc is reported and left; OK at the root gives C:"

# 3: another drive chosen with the keyboard.
id=$(wait_window "$caption")
sleep 0.5
choose_drive z
sleep 0.5
read -r x y < <(ok_button); click_in "$id" "$x" "$y"
wait_answer 3
[ "$(answer 3)" = 'directory [Z:]' ] || fail "third answer: $(answer 3)"
pass "a drive chosen with the keyboard; the controls stayed in place over three showings"
