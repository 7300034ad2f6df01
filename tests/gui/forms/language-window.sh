#!/usr/bin/env bash
# The language window with only the Italian and the German file: buttons 1
# and 3 at their design places, a gap where the others would be; a click
# where a missing language's button would stand does nothing, a click on a
# shown button answers its index and closes the window.
source "$(dirname "$0")/../lib.sh"
dpi=$1
gui_start "$dpi"
harness=$BUILD_DIR/tests/gui/forms/forms_harness.exe
out=$gui_work/answer.txt

(cd "$BUILD_DIR" && exec wine "$harness" langua 0101000 >"$out" 2>/dev/null) &
program_pid=$!
gui_pids+=($program_pid)
id=$(wait_window "LANGUAGE SELECTION")
sleep 0.5
screenshot "$gui_work/langua.png"
cp "$gui_work/langua.png" "$BUILD_DIR/gui-language-window-$dpi.png"
read -r cx cy _ _ < <(client_geometry "$id")

# Button i: left 720 twips, top 360 + 480 i twips, 1695 x 375 twips, which
# are 48, 24 + 32 i and 113 x 25 pixels on the design screen. A shown
# button has a light top edge and a dark bottom edge; a gap has neither.
edge_at() { pixel "$gui_work/langua.png" $((cx + 48 + 50)) $((cy + $1)); }
face=$(edge_at 10)
for i in 0 1 2 3 4 5 6; do
  top=$((24 + 32 * i)); bottom=$((top + 24))
  if [ $i = 1 ] || [ $i = 3 ]; then
    [ "$(edge_at $top)" != "$face" ] && [ "$(edge_at $bottom)" != "$face" ] ||
      fail "button $i is not drawn at its design place at $dpi DPI"
  else
    [ "$(edge_at $top)" = "$face" ] && [ "$(edge_at $bottom)" = "$face" ] ||
      fail "something is drawn where the missing button $i would be at $dpi DPI"
  fi
done
pass "only buttons 1 and 3 are shown, at their design places"

click_in "$id" 100 36          # where button 0 would be
sleep 0.5
find_window "LANGUAGE SELECTION" >/dev/null || fail "a click into the gap closed the window"
click_in "$id" 100 $((24 + 32 * 3 + 12))   # German
wait_until "the window to answer" program_ended
tr -d "\r" <"$out" | grep -qx "language 3" || fail "the answer was $(cat "$out")"
pass "a click on button 3 answers language 3"
