#!/usr/bin/env bash
# The directory chooser driven with mouse and keyboard, shown three times
# from one window: a folder opened by double-click, a drive root opened
# with Enter (OK gives "C:" without a backslash), a drive with nothing in
# it reported in a box of the chooser's own title and left, another drive
# chosen with the keyboard. Each showing opens with the folder list
# focused, whatever had the focus when the last one ended. At every
# showing the controls answer at their design places.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
dpi=$1
gui_start "$dpi"
caption="Choose Flight Simulator directory"

mkdir -p "$WINEPREFIX/drive_c/MirelTest/FS6/Scenery" "$WINEPREFIX/drive_c/MirelTest/Other"
# A drive letter with nothing behind it, as a disc drive without a disc.
ln -sfn "$gui_work/no-disc-here" "$WINEPREFIX/dosdevices/r:"
run_program "$WINEPREFIX/drive_c/MirelTest" "$BUILD_DIR/tests/gui/settings/chooser_harness.exe" "$caption" 3

# Row N of dir1, inside its 2-pixel border: the list draws rows of 16
# pixels at 96 DPI, growing with the DPI like its font. A click lands
# left of the middle, on the row whatever its name.
row_x=60
row_height=$((16 * GUI_DPI / 96))
row_y() { echo $((2 + row_height * $1 + row_height / 2)); }
# The colour that most of row N shows across the list's width: its
# background, whatever its name covers (a long name such as "Program Files
# (x86)" reaches anywhere).
row_colour() {
  local cx cy
  read -r cx cy _ _ < <(client_geometry "$id")
  gui_place dir1
  convert "$1" -crop "$((place_width - 4))x$((row_height - 2))+$((cx + place_left + 2))+$((cy + place_top + 3 + row_height * $2))" \
    +repage -format %c histogram:info:- |
    awk '{ for (i = 2; i <= NF; i++) if ($i ~ /^#[0-9A-Fa-f]/) { colour = substr($i, 1, 7); break }
           if ($1 + 0 > most) { most = $1 + 0; best = colour } }
         END { if (best == "") exit 1; print best }'
}
# The highlighted row: its background differs from the one that the six
# other rows share.
shot=$gui_work/chooser.png
highlighted_row_is() {
  local r colour mine others=
  screenshot "$shot" || return 1
  for r in 0 1 2 3 4 5 6; do
    colour=$(row_colour "$shot" "$r") || return 1
    if [ "$r" = "$1" ]; then mine=$colour; else others+="$colour"$'\n'; fi
  done
  gui_seen="row $1 $mine, the others $(printf '%s' "$others" | sort -u | tr '\n' ' ')"
  [ "$(printf '%s' "$others" | sort -u | wc -l)" = 1 ] && [ "$others" = "${others//$mine/}" ]
}
wait_highlight() { wait_until "row $1 of dir1 to be highlighted" highlighted_row_is "$1"; }

# choose_drive LETTER WHAT CHECK...: a click drops the drive list down;
# Escape closes it with the focus kept, and the letter then chooses that
# drive, as in any such list; CHECK is the letter's effect.
choose_drive() {
  click_on "$id" drive1
  wait_drop_down "$id"
  key_to "$id" Escape "the drive list to close" no_drop_down "$id"
  # The letter chooses the drive: its effect, CHECK..., is the caller's.
  key_to "$id" "$@"
}
# A few pixels inside OK's corner: only a button at its design place takes
# the click.
press_ok() { click_on "$id" btnOK 6 6; }

# The folder list has the keyboard: Down highlights the next row.
folder_list_focused() {
  key_to "$id" Down "the row below $1 to be highlighted: the folder list focused" highlighted_row_is $(($1 + 1))
}

# 1: double-click a folder, then OK.
id=$(wait_window "$caption")
wait_highlight 1                      # c:\, MirelTest (open), FS6, Other
folder_list_focused 1
double_click_on "$id" dir1 "$row_x" "$(row_y 2)"
# On the screen the opened folder is the highlighted row, with its one
# subfolder below it and nothing after that.
wait_highlight 2
cp "$shot" "$BUILD_DIR/gui-directory-chooser-$dpi.png"
press_ok
answer=$(output_line 1)
[ "$answer" = 'directory [C:\MirelTest\FS6]' ] || fail "first answer: $answer"
pass "a double-click opens a folder and OK gives its path"

# 2: a drive with nothing in it is reported and the chooser stays; then the
# root opened with Enter gives "C:".
id=$(wait_window "$caption")
wait_highlight 2                      # the folder last shown, FS6
folder_list_focused 2                 # though OK had the focus when it closed
choose_drive r "drive R: to be reported" find_window "$caption" "$id"
box=$(find_window "$caption" "$id")
texts=$(wine "$BUILD_DIR/tests/gui/app/accessible_probe.exe" texts '#32770' 2>/dev/null | tr -d '\r')
grep -qxF '  Static "The drive R: is not ready. Insert a disc or choose another drive."' <<<"$texts" ||
  fail "the box does not name the drive: $texts"
close_with_key "$box" Return "the box about drive R:"
id=$(wait_window "$caption")
click_on "$id" dir1 "$row_x" "$(row_y 0)"
wait_highlight 0
control_shot "$id" dir1 "$gui_work/before-enter.png"
key_to "$id" Return "the root to open on Return" gui_changed "$id" dir1 "$gui_work/before-enter.png"
press_ok
answer=$(output_line 2)
[ "$answer" = 'directory [C:]' ] || fail "second answer: $answer"
pass "a drive without a disc is reported and left; OK at the root gives C:"

# 3: another drive chosen with the keyboard.
id=$(wait_window "$caption")
wait_highlight 0                      # the root last shown
control_shot "$id" dir1 "$gui_work/before-drive.png"
choose_drive z "drive Z: in the folder list" gui_changed "$id" dir1 "$gui_work/before-drive.png"
press_ok
answer=$(output_line 3)
[ "$answer" = 'directory [Z:]' ] || fail "third answer: $answer"
pass "a drive chosen with the keyboard; the controls stayed in place over three showings"
