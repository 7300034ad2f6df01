#!/usr/bin/env bash
# The real program's install screen under the pointer: nothing lights up on
# the install area's very edge; one pixel inside, its highlighted image is
# drawn exactly over it and the caption names the command; open background
# puts the standing caption back; the credits image opens the credits window.
source "$(dirname "$0")/../lib.sh"
gui_start 96
disc=$gui_work/disc
bash "$SRC_DIR/tools/disc/make-disc.sh" "$disc" "$BUILD_DIR/mrlaunch.exe" "$BUILD_DIR/artwork"
bash "$SRC_DIR/tools/disc/make-simulator.sh" "$WINEPREFIX" "$BUILD_DIR/sample-sim/fltsim95.exe" 'C:\FS6'
message() { tr -d '\r' <"$disc/mrlaunch.eng" | sed -n "s/^$1 \(.*\)$/\1/p" | sed 's/^ *//; s/ *$//'; }

run_program "$disc" mrlaunch.exe
langua=$(wait_window "LANGUAGE SELECTION")
click_in "$langua" 100 36
main=$(wait_window "$(message 6)")
# Inner pixels of picSfondo start 4, 3 into the client area at 96 DPI.
at() { move_in "$main" $((4 + $1)) $((3 + $2)); }

at 20 400
at 52 200
sleep 0.5
[ "$(caption_of "$main")" = "$(message 6)" ] || fail "the install area's edge changed the caption"
at 53 200
wait_caption "$main" "$(message 30)"
wait_image "$main" "$BUILD_DIR/artwork/ImgInstCessnaOn.bmp" 52 160 256 76
pass "one pixel inside the install area its image lies over it and the caption is message 30"

at 20 400
wait_caption "$main" "$(message 6)"
pass "open background restores message 6"

at 170 20
wait_caption "$main" "$(message 29)"
click_in "$main" $((4 + 170)) $((3 + 20))
about=$(wait_window "$(message 1)")
pass "the credits image opens the credits window, captioned message 1"
screenshot "$BUILD_DIR/gui-credits.png"
xdotool windowclose "$about" 2>/dev/null || xdotool key --window "$about" alt+F4
wait_until "the credits window to close" sh -c "! xdotool search --onlyvisible --name '^$(message 1)\$'"
