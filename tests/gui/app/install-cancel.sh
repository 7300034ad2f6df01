#!/usr/bin/env bash
# Cancel during the install's copy of a large file from a slow disc, and a
# disc that fails part-way. The progress panel shows with its bar moving, a
# click on the install image meanwhile starts nothing, the window moves and
# goes on drawing where it is. Escape or the close box pressed right after
# the Yes that starts the install is taken, as Cancel is, and asks first:
# No lets the copy go on, Yes takes everything back and says so under the
# screen's standing caption; every file and byte under the simulator's
# folder (its library included) and the registry are then as they were
# before, and the install screen is shown again. A disc that fails takes
# everything back as well, and the failure is told before the program ends.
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

# 3,000 MiB at a read each 20 ms: minutes to copy, a block back often;
# and the same, scratched after its first 4 MiB.
slow_disc zzlarge.bgl 3000 20
whole=$slow_file
slow_disc zzscratched.bgl 3000 20 4
scratched=$slow_file
ln -s "$whole" "$disc/SCENERY/zzlarge.bgl"
background=$disc/inst_off.bmp

sim_tree >"$gui_work/tree-before"
product_keys >"$gui_work/keys-before"
# as_before WHEN: the simulator's folder and the registry as they were.
as_before() {
  sim_tree >"$gui_work/tree-after"
  product_keys >"$gui_work/keys-after"
  diff "$gui_work/tree-before" "$gui_work/tree-after" >&2 || fail "$1 the simulator's folder is not as it was"
  diff "$gui_work/keys-before" "$gui_work/keys-after" >&2 || fail "$1 the registry is not as it was"
}

# box_says TEXT: whether the message box shown now says TEXT.
box_says() {
  gui_seen=$(wine "$BUILD_DIR/tests/gui/app/accessible_probe.exe" controls '#32770' 2>/dev/null | tr -d '\r' |
    grep '^control Static name="' | sed -n 1p)
  [[ $gui_seen == *"name=\"$1\""* ]]
}
box_says_failure() {
  gui_seen=$(wine "$BUILD_DIR/tests/gui/app/accessible_probe.exe" controls '#32770' 2>/dev/null | tr -d '\r' |
    grep '^control Static name="' | sed -n 1p)
  [[ $gui_seen == *'name="Error '* ]]
}
# next_box TEXT: waits for the box of the install's title that says TEXT.
next_box() {
  box=$(wait_window "$(message 14)" "$main")
  wait_until "the box \"$1\"" box_says "$1"
}

run_program "$disc" mrlaunch.exe
choose_language 0
main=$(wait_window "$(message 6)")

# install_then KEY: the install image, Yes to its question, and at once,
# as soon as the window has the keyboard again, the key given. (Sooner
# than that the key would reach no window of the program: the window
# manager gives the keyboard back to the window only after the question
# has gone.)
install_then() {
  move_to "$main" picSfondo 20 400
  move_to "$main" ImgInstCessnaOn
  wait_caption "$main" "$(message 30)"
  click_on "$main" ImgInstCessnaOn
  box=$(wait_window "$(message 14)" "$main")
  close_with_key "$box" Return "the install's question"   # Yes, its default
  # Pressed once: a key that went astray is what this test looks for.
  press_key "$main" "$1"
}
# stopped_and_as_before WHEN: Yes to the stop question, then the box that
# says the install stopped, under the standing caption; after it the
# install screen, and everything as it was.
stopped_and_as_before() {
  close_with_key "$box" y "the question whether to stop"
  next_box "$(message 51)"
  wait_caption "$main" "$(message 6)"
  close_with_key "$box" Return "the box that says the install stopped"
  wait_until "the progress panel to go" progress_hidden "$main" "$background"
  move_to "$main" picSfondo 20 250
  move_to "$main" ImgInstCessnaOn
  wait_caption "$main" "$(message 30)"
  ! program_ended || fail "the program ended"
  as_before "$1"
}

install_then Escape
next_box "$(message 49)"
pass "Escape right after the Yes that starts the install asks whether to stop"
close_with_key "$box" Return "the question whether to stop"   # No, its default
wait_until "the progress panel" progress_shown "$main" "$background"
control_shot "$main" progressPanel "$gui_work/panel.png"
wait_changed "$main" progressPanel "$gui_work/panel.png"
screenshot "$BUILD_DIR/gui-install-cancel.png"
pass "No, the question's default, lets the install's copy go on: the panel shows and its bar moves"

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
next_box "$(message 49)"
stopped_and_as_before "after Cancel"
pass "Cancel asks; Yes takes everything back, says so under the standing caption, and the install screen is shown again"

install_then alt+F4
next_box "$(message 49)"
stopped_and_as_before "after the close box"
pass "the close box right after the Yes that starts the install asks too, and Yes takes everything back"

# The disc fails part-way: the failure comes out of the copy, everything
# is taken back, and the failure is told before the program ends.
ln -sfn "$scratched" "$disc/SCENERY/zzlarge.bgl"
install_then shift
failure=$(wait_window "Scenery Mirel" "$main")
wait_until "the failure's words" box_says_failure
close_with_key "$failure" Return "the failure box"
wait_until "the program to end after the failure" program_ended
as_before "after the failure"
pass "a disc that fails during the copy: everything is taken back and the failure is told"
