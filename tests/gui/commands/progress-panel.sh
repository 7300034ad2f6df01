#!/usr/bin/env bash
# The progress panel of a long copy in the main window, one large file read
# from a slow disc in blocks inside a command: the panel shows over the
# picture with the bar moving; a click on the install image meanwhile runs
# nothing; the window moved by the window manager learns its new place
# between blocks and goes on drawing there; Cancel, Escape and the close box
# each stop the copy without ending the program, the panel goes, and a new
# copy can start. The pointer is the hourglass over the picture and the
# arrow over the panel. Argument: the DPI.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
dpi=${1:-96}
gui_start "$dpi"
# shellcheck source=slow-disc.sh
source "$(dirname "$0")/slow-disc.sh"
# shellcheck source=progress.sh
source "$(dirname "$0")/progress.sh"
progress_layout

slow_disc large.bgl 1024 20
background=$BUILD_DIR/artwork/inst_off.bmp
mkdir -p "$gui_work/target"
run_program "$gui_work" "$BUILD_DIR/tests/gui/commands/progress_harness.exe" "$(winepath -w "$background")" \
  "$(winepath -w "$slow_file")" "$(winepath -w "$gui_work/target")\\large.bgl"
main=$(wait_window "copy ready")
# The arrow, the window's own pointer: the first shape over the picture
# that is not the screen's.
read -r screenWidth _ < <(xdotool getdisplaygeometry)
xdotool mousemove $((screenWidth - 1)) 0
screen_shape=$(cursor_shape)
move_to "$main" picSfondo 20 300
wait_until "the window's pointer" shape_is_not "$screen_shape"
arrow=$(cursor_shape)
said() { program_output | grep -c "^$1" || true; }
said_at_least() { gui_seen="$(said "$1") lines \"$1\""; [ "$(said "$1")" -ge "$2" ]; }

# start_copy N: the N-th copy, started by a click on the install image,
# each at a point of its own: two clicks at one point in a short while make
# a double click, which is no click.
start_copy() {
  click_on "$main" ImgInstCessnaOn $((40 * $1)) 38
  wait_until "copy $1 to start" said_at_least "copy started" "$1"
  wait_until "the progress panel" progress_shown "$main" "$background"
}
start_copy 1
window_shot "$main" "$BUILD_DIR/gui-progress-panel-$dpi.png"
control_shot "$main" progressPanel "$gui_work/panel-before.png"
wait_changed "$main" progressPanel "$gui_work/panel-before.png"
pass "the panel shows over the picture and its bar moves ($dpi DPI)"

move_to "$main" picSfondo 20 300
wait_until "the hourglass over the picture" shape_is_not "$arrow"
move_to "$main" btnProgressCancel
wait_until "the arrow over the Cancel button" shape_is "$arrow"
pass "the hourglass stands over the picture and the arrow over the Cancel button"

# The image is still shown from the click: a second click on it would start
# a copy inside the copy.
click_on "$main" ImgInstCessnaOn 200 38

# The window's own idea of its place, from the program's output, against
# the window manager's, before and after the move.
wait_until "the window's place" said_at_least "window at" 1
read -r _ _ winLeft winTop < <(program_output | grep '^window at' | tail -n 1)
read -r clientLeft clientTop _ _ < <(client_geometry "$main")
xdotool windowmove "$main" $((clientLeft > 200 ? 20 : 300)) $((clientTop > 150 ? 10 : 200))
wait_until "the window's place to change" said_at_least "window at" 2
read -r _ _ movedLeft movedTop < <(program_output | grep '^window at' | tail -n 1)
read -r movedClientLeft movedClientTop _ _ < <(client_geometry "$main")
[ $((movedLeft - winLeft)) = $((movedClientLeft - clientLeft)) ] && [ $((movedTop - winTop)) = $((movedClientTop - clientTop)) ] ||
  fail "the window moved by $((movedClientLeft - clientLeft)),$((movedClientTop - clientTop)) but took itself to have moved by $((movedLeft - winLeft)),$((movedTop - winTop))"
control_shot "$main" progressPanel "$gui_work/panel-moved.png"
wait_changed "$main" progressPanel "$gui_work/panel-moved.png"
pass "the window moves during the copy and goes on drawing its bar where it is"

click_on "$main" btnProgressCancel
wait_until "the copy to stop on Cancel" said_at_least "copy cancelled" 1
wait_until "the progress panel to go" progress_hidden "$main" "$background"
[ "$(said "copy started")" = 1 ] || fail "the click during the copy started another one"
pass "Cancel stops the copy and the panel goes; the click during the copy ran nothing"

start_copy 2
press_key "$main" Escape
wait_until "the copy to stop on Escape" said_at_least "copy cancelled" 2
pass "Escape stops the copy"

start_copy 3
xdotool windowactivate --sync "$main" key alt+F4 2>/dev/null || true
wait_until "the copy to stop at the close box" said_at_least "copy cancelled" 3
wait_until "the progress panel to go" progress_hidden "$main" "$background"
program_ended && fail "the close box ended the program during the copy"
xdotool windowactivate --sync "$main" key alt+F4 2>/dev/null || true
wait_until "the program to end at the close box" program_ended
pass "closing the window during the copy stops the copy, and closing it after ends the program"
