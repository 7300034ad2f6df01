#!/usr/bin/env bash
# The season screen of the real program at each DPI given, in one display,
# with each of the four seasons recorded in turn: the season's name in
# lblSeason lies whole inside the label's design
# rectangle, and so inside the picture, exactly where and as large as it is
# at the first DPI given; the whole background is shown and the main window
# stands in the middle of the screen.
# Usage: season-label.sh SRC BUILD DPI...
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
gui_set_caption_height -345
art=$BUILD_DIR/artwork
shots=$BUILD_DIR/gui-season-label

# Installed, in French, whose season names are the longest (spring's
# longest of all).
french=$disc/mrlaunch.fre
product='HKLM\SOFTWARE\Brem\Scenery Mirel'
for pair in 'InstalledTo=C:\FS6\Mirel' 'Fs6InstalledTo=C:\FS6' 'Language=2' \
            "InstalledFrom=$(winepath -w "$disc" 2>/dev/null)\\"; do
  wine reg add "$product" /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f >/dev/null 2>&1
done
# Message 10 names winter (season 1), 7 to 9 spring to fall. "Été" is not
# ASCII: the file's bytes are read as bytes, and the caption is compared in
# the UTF-8 that the window system gives.
season_message=([1]=10 [2]=7 [3]=8 [4]=9)
french_message() { LC_ALL=C message "$1" "$french" | iconv -f CP1252 -t UTF-8; }
# The text's box at the first DPI, by season.
first_boxes=()

# The box of the pixels that differ from the background picture, in the
# part of picSfondo from the label's corner to the picture's right edge and
# well below the label (the season images above it are left out): the
# label's text. Prints LEFT TOP WIDTH HEIGHT inside picSfondo.
text_box() {
  local cx cy pl pt left top width=$((361 - 206)) height=50
  read -r cx cy _ _ < <(client_geometry "$main")
  read -r pl pt _ _ < <(control_place picSfondo)
  left=206 top=141
  screenshot "$gui_work/season.png" || return 1
  convert "$gui_work/season.png" -crop "${width}x$height+$((cx + pl + left))+$((cy + pt + top))" +repage \
    \( "$art/seas_off.bmp" -crop "${width}x$height+$left+$top" +repage \) \
    -compose difference -composite -threshold 0 -trim -format '%X %Y %w %h' info: 2>/dev/null |
    tr -d '+' | awk -v l="$left" -v t="$top" '{ print $1 + l, $2 + t, $3, $4 }'
}

# The text lies inside the label's design rectangle, off its right and
# bottom edges (text reaching them would be cut there), and is the text
# seen at the first DPI.
text_inside_label() {
  local x y w h
  read -r x y w h < <(text_box)
  gui_seen="the text's box at $x,$y, $w x $h"
  [ -n "$h" ] && [ "$w" -gt 10 ] && [ "$h" -gt 5 ] || return 1
  [ "$x" -ge 216 ] && [ "$y" -ge 145 ] && [ $((x + w)) -lt $((216 + 113)) ] && [ $((y + h)) -lt $((145 + 24)) ] ||
    return 1
  [ -z "${first_box:-}" ] || [ "$first_box" = "$x $y $w $h" ]
}

for dpi in "$@"; do
  gui_set_dpi "$dpi"
  for recorded in 1 2 3 4; do
    wine reg add "$product" /v Season /t REG_SZ /d "$recorded" /f >/dev/null 2>&1
    season=$(french_message "${season_message[$recorded]}")
    caption="$(french_message 22) $season"
    first_box=${first_boxes[$recorded]:-}
    # Away from where the window will be, so that no hover changes the caption.
    right=$(($(xdotool getdisplaygeometry | cut -d' ' -f1) - 1))
    again_until "the pointer in the top right corner" xdotool mousemove "$right" 0 -- gui_pointer_at "$right" 0
    run_program "$disc" mrlaunch.exe
    main=$(wait_window "$caption")
    wait_picture_whole "$main" "$art/seas_off.bmp" picSfondo
    wait_centred "$main" "the main window at $dpi DPI"
    wait_until "\"$season\" inside lblSeason at $dpi DPI${first_box:+ as at $1 DPI ($first_box)}" text_inside_label
    first_boxes[$recorded]=${first_box:-$(text_box)}
    screenshot "$shots-$dpi-$recorded.png"
    pass "at $dpi DPI \"$season\" lies whole inside the label and the picture, at $(text_box), and the window stands in the middle"
    stop_program
    wait_until "the program to end" program_ended
  done
done
