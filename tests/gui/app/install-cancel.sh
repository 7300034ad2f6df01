#!/usr/bin/env bash
# Cancel during the install's copy of a large file from a slow disc: the
# progress panel shows with its bar moving, a click on the install image
# meanwhile starts nothing, the window moves and goes on drawing where it
# is, and Cancel takes everything back: every file and byte under the
# simulator's folder (its library included) and the registry are as they
# were before, and the install screen is shown again.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=../commands/slow-disc.sh
source "$SRC_DIR/tests/gui/commands/slow-disc.sh"
# shellcheck source=../commands/progress.sh
source "$SRC_DIR/tests/gui/commands/progress.sh"
progress_layout

# 300 MiB at a read each 20 ms: minutes to copy, a block back often.
slow_disc zzlarge.bgl 300 20
ln -s "$slow_file" "$disc/SCENERY/zzlarge.bgl"
background=$disc/inst_off.bmp

sim_tree >"$gui_work/tree-before"
product_keys >"$gui_work/keys-before"

run_program "$disc" mrlaunch.exe
choose_language 0
main=$(wait_window "$(message 6)")
move_to "$main" picSfondo 20 400
move_to "$main" ImgInstCessnaOn
wait_caption "$main" "$(message 30)"
click_on "$main" ImgInstCessnaOn
answer_box "$(message 14)" "$main"                      # Yes
wait_until "the progress panel" progress_shown "$main" "$background"
control_shot "$main" progressPanel "$gui_work/panel.png"
wait_changed "$main" progressPanel "$gui_work/panel.png"
screenshot "$BUILD_DIR/gui-install-cancel.png"
pass "the install's copy shows the progress panel and its bar moves"

# The install image is still shown from the click; a click on it now
# would start an install inside the install, whose question would block
# the window. At another point than the first click: no double click.
click_on "$main" ImgInstCessnaOn 30 30

read -r clientLeft clientTop _ _ < <(client_geometry "$main")
xdotool windowmove "$main" $((clientLeft > 200 ? 20 : 300)) $((clientTop > 150 ? 10 : 200))
moved() { read -r x y _ _ < <(client_geometry "$main"); gui_seen="$x,$y"; [ "$x" != "$clientLeft" ] || [ "$y" != "$clientTop" ]; }
wait_until "the window to move" moved
control_shot "$main" progressPanel "$gui_work/panel-moved.png"
wait_changed "$main" progressPanel "$gui_work/panel-moved.png"
pass "the window moves during the copy and goes on drawing its bar where it is"

click_on "$main" btnProgressCancel
wait_until "the progress panel to go" progress_hidden "$main" "$background"
move_to "$main" picSfondo 20 250
move_to "$main" ImgInstCessnaOn
wait_caption "$main" "$(message 30)"
! program_ended || fail "the program ended"
pass "Cancel is taken and the install screen is shown again"

sim_tree >"$gui_work/tree-after"
product_keys >"$gui_work/keys-after"
diff "$gui_work/tree-before" "$gui_work/tree-after" >&2 || fail "the simulator's folder is not as it was"
diff "$gui_work/keys-before" "$gui_work/keys-after" >&2 || fail "the registry is not as it was"
pass "after Cancel every file and byte of the simulator's folder and the registry are as before"
