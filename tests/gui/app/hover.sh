#!/usr/bin/env bash
# The real program's install screen under the pointer: nothing lights up on
# the install area's very edge; one pixel inside, its highlighted image is
# drawn exactly over it and the caption names the command; open background
# puts the standing caption back; the credits image opens the credits window.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

run_program "$disc" mrlaunch.exe
choose_language 0
main=$(wait_window "$(message 6)")

# Each movement sets the caption afresh: from the credits image's caption,
# the pointer on the install area's left edge must bring back the standing
# caption, not the install area's.
move_to "$main" picSfondo 20 400
move_to "$main" imgInstAboutOn
wait_caption "$main" "$(message 29)"
move_to "$main" ImgInstCessnaOn 0 40
wait_caption "$main" "$(message 6)"
move_to "$main" ImgInstCessnaOn 1 40
wait_caption "$main" "$(message 30)"
wait_image "$main" "$BUILD_DIR/artwork/ImgInstCessnaOn.bmp" ImgInstCessnaOn
pass "one pixel inside the install area its image lies over it and the caption is message 30"

move_to "$main" picSfondo 20 400
wait_caption "$main" "$(message 6)"
pass "open background restores message 6"

move_to "$main" imgInstAboutOn
wait_caption "$main" "$(message 29)"
click_on "$main" imgInstAboutOn
about=$(wait_window "$(message 1)")
pass "the credits image opens the credits window, captioned message 1"
screenshot "$BUILD_DIR/gui-credits.png"
close_with_key "$about" alt+F4 "the credits window"
wait_window_gone "$(message 1)"
