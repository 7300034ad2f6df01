#!/usr/bin/env bash
# The progress panel of a long copy in the main window, one large file read
# from a slow disc in blocks on the copy's own thread: the panel shows over
# the picture with the bar moving, names the file, what is done of the
# whole and the time left, and tells a screen reader its name and each
# change of its bar; a click on the install image meanwhile runs nothing;
# the window moved by the window manager goes on drawing where it is.
# Cancel, Escape and the close box each ask first: No, the default, lets
# the copy go on; Yes stops it without ending the program, the panel goes,
# and a new copy can start. The pointer is the hourglass over the picture
# and the arrow over the panel. Argument: the DPI.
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
# A screen reader's ear, in place before the program starts.
events=$gui_work/events.out
(exec wine "$BUILD_DIR/tests/gui/commands/progress_events.exe" MirelMain >"$events" 2>/dev/null) &
gui_pids+=($!)
wait_until "the screen reader's ear" grep -q '^listening' "$events"
run_program "$gui_work" "$BUILD_DIR/tests/gui/commands/progress_harness.exe" "$(winepath -w "$background")" \
  "$(winepath -w "$slow_file")" "$(winepath -w "$gui_work/target")\\large.bgl"
main=$(wait_window "copy ready")
said() { program_output | grep -c "^$1" || true; }
# The arrow, the window's own pointer: the shape over the picture once the
# window has taken a move of the pointer there, the same at two looks in
# a row. (Before that the pointer shows what the window manager shows,
# its frame's shapes or its busy pointer among them.)
arrow_seen() {
  gui_pointer_shape "$main" picSfondo 20 120 || return 1
  [ "$(said "pointer over the picture")" -ge 1 ] || return 1
  local first=$gui_seen
  pointer_shape_is "$main" picSfondo 20 120 "$first"
}
wait_until "the window's pointer" arrow_seen
arrow=$gui_seen
said_at_least() { gui_seen="$(said "$1") lines \"$1\""; [ "$(said "$1")" -ge "$2" ]; }
not_said() { gui_seen="$(said "$1") lines \"$1\""; [ "$(said "$1")" = 0 ]; }

# start_copy N: the N-th copy, started by a click on the install image,
# each at a point of its own: two clicks at one point in a short while make
# a double click, which is no click.
# A click lost under load is made again; one that was taken and made
# again meanwhile runs nothing, as no command starts inside another.
start_copy() {
  again_until "copy $1 to start" click_on "$main" ImgInstCessnaOn $((40 * $1)) 38 -- said_at_least "copy started" "$1"
  wait_until "the progress panel" progress_shown "$main" "$background"
}
start_copy 1
window_shot "$main" "$BUILD_DIR/gui-progress-panel-$dpi.png"
control_shot "$main" progressPanel "$gui_work/panel-before.png"
wait_changed "$main" progressPanel "$gui_work/panel-before.png"
pass "the panel shows over the picture and its bar moves ($dpi DPI)"

# What the panel says, as a screen reader reads its controls: the file,
# the megabytes done of the 1,074 million bytes, then the time left, and
# the panel and its bar named for the work, the bar with its share done.
controls() { wine "$BUILD_DIR/tests/gui/app/accessible_probe.exe" controls MirelMain 2>/dev/null | tr -d '\r'; }
panel_says() { gui_seen=$(controls | grep -E "$1" | head -n 1); [ -n "$gui_seen" ]; }
wait_until "the file's name" panel_says '^control Static name="large\.bgl"'
wait_until "what is done of the whole" panel_says '^control Static name="[0-9]+ of 1074 MB"'
wait_until "the time left" panel_says '^control Static name="About ([0-9]+ (seconds|minutes)|a minute) left"'
wait_until "the panel's name" panel_says '^control MirelProgressPanel name="Installing Scenery Mirel" role=20 '
wait_until "the bar's name and share" \
  panel_says '^control msctls_progress32 name="Installing Scenery Mirel" role=48 .* value="[0-9]+%"'
pass "the panel names the file, the megabytes done of the whole and the time left, and is named for the work"

bar_changes() {
  gui_seen=$(grep -E '^value role=progressbar name="Installing Scenery Mirel" value="[0-9]+%"' "$events" | sort -u | wc -l)
  [ "$gui_seen" -ge "$1" ]
}
wait_until "two changes of the bar told to a screen reader" bar_changes 2
pass "a screen reader is told of each change of the bar, with its share done"

wait_until "the hourglass over the picture" pointer_shape_is_not "$main" picSfondo 20 120 "$arrow"
wait_until "the arrow over the Cancel button" pointer_shape_is "$main" btnProgressCancel 10 8 "$arrow"
pass "the hourglass stands over the picture and the arrow over the Cancel button"

# The image is still shown from the click: a second click on it would start
# a copy inside the copy.
click_on "$main" ImgInstCessnaOn 200 38

# The window's place as the copy finds it, from the program's output,
# against the window manager's, before and after the move.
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

# The question at a stop, over the main window, titled as the install's
# boxes, its default button No.
question_text() {
  gui_seen=$(wine "$BUILD_DIR/tests/gui/app/accessible_probe.exe" controls '#32770' 2>/dev/null | tr -d '\r' |
    grep -c 'name="Stop the install? Nothing will be changed."')
  [ "$gui_seen" -ge 1 ]
}
# asked HOW...: does HOW until the question shows (a click or key lost
# under load is made again), and sets question to its id.
question_shown() { find_window "Install Scenery Mirel" "$main"; }
asked() {
  again_until "the question whether to stop" "$@" -- question_shown
  question=$(wait_window "Install Scenery Mirel" "$main")
  wait_until "the question's words" question_text
}
asked click_on "$main" btnProgressCancel
window_shot "$question" "$BUILD_DIR/gui-progress-question-$dpi.png"
close_with_key "$question" Return "the question"
control_shot "$main" progressPanel "$gui_work/panel-after-no.png"
wait_changed "$main" progressPanel "$gui_work/panel-after-no.png"
not_said "copy cancelled" || fail "No stopped the copy"
pass "Cancel asks first, and No, the default, lets the copy go on"

asked click_on "$main" btnProgressCancel
close_with_key "$question" y "the question"
wait_until "the copy to stop on Yes" said_at_least "copy cancelled" 1
wait_until "the progress panel to go" progress_hidden "$main" "$background"
[ "$(said "copy started")" = 1 ] || fail "the click during the copy started another one"
pass "Yes stops the copy and the panel goes; the click during the copy ran nothing"

start_copy 2
asked gui_key_once "$main" Escape
close_with_key "$question" y "the question"
wait_until "the copy to stop on Escape" said_at_least "copy cancelled" 2
pass "Escape asks too, and Yes stops the copy"

start_copy 3
asked gui_key_once "$main" alt+F4
close_with_key "$question" y "the question"
wait_until "the copy to stop at the close box" said_at_least "copy cancelled" 3
wait_until "the progress panel to go" progress_hidden "$main" "$background"
program_ended && fail "the close box ended the program during the copy"
again_until "the program to end at the close box" xdotool windowactivate --sync "$main" key alt+F4 -- program_ended
pass "closing the window during the copy asks and stops the copy, and closing it after ends the program"
