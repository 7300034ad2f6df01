#!/usr/bin/env bash
# The whole road by keyboard alone, in the real program on the sample disc,
# the pointer parked in a corner of the screen: the language by the arrow
# keys and Enter; Tab to the install area, shown lit and framed by a focus
# rectangle, Enter, the question and the report by Enter; on the season
# screen a season switched in by the arrow keys, Space and Enter; the
# simulator started and closed; the credits opened by Enter and closed by
# Escape and by Enter, the focus back on the credits area each time; the
# trash area, Enter and Yes, and the end.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
xdotool mousemove $((screen_width - 1)) $((screen_height - 1))

# keys ID KEY...: the window given the keyboard, the keys pressed in turn.
keys() {
  local id=$1 key; shift
  for key in "$@"; do press_key "$id" "$key"; done
}

# framed ID CONTROL: the control's image is lit inside, and a focus
# rectangle lies on its edge, two pixels wide: a good part of the edge's
# pixels differ from the bitmap, and none inside them.
framed() {
  local width height edge
  gui_place "$2"
  width=$place_width height=$place_height
  image_part_shown "$1" "$BUILD_DIR/artwork/$2.bmp" "$2" 2 2 $((width - 4)) $((height - 4)) || return 1
  control_shot "$1" "$2" "$gui_work/framed.png" || return 1
  convert "$gui_work/framed.png" -fill black -draw "rectangle 2,2 $((width - 3)),$((height - 3))" "$gui_work/framed-edge.png"
  convert "$BUILD_DIR/artwork/$2.bmp" -fill black -draw "rectangle 2,2 $((width - 3)),$((height - 3))" "$gui_work/bitmap-edge.png"
  edge=$(compare -metric AE "$gui_work/bitmap-edge.png" "$gui_work/framed-edge.png" null: 2>&1)
  gui_seen="$edge of the edge's pixels differ"
  [ "$edge" -ge $((width + height)) ]
}
wait_framed() { wait_until "$2 lit and framed by the focus rectangle" framed "$@"; }
# dark ID CONTROL BACKGROUND: the background's own pixels at the control's
# place, its edge aside.
dark() {
  local left top width height
  read -r left top width height <<<"${gui_main_layout[$2]}"
  image_part_shown "$1" "$3" picSfondo $((left + 2)) $((top + 2)) $((width - 4)) $((height - 4))
}

run_program "$disc" mrlaunch.exe
langua=$(wait_window "LANGUAGE SELECTION")
wait_active "$langua" "the language window"
keys "$langua" Down Down Up Up Return
main=$(wait_next_window "$langua")
wait_active "$main" "the main window"
pass "the language is chosen by the arrow keys and Enter"

keys "$main" Tab
wait_caption "$main" "$(message 29)"
wait_framed "$main" imgInstAboutOn
keys "$main" Tab
wait_caption "$main" "$(message 30)"
wait_framed "$main" ImgInstCessnaOn
wait_until "the credits image to go dark" dark "$main" imgInstAboutOn "$disc/inst_off.bmp"
screenshot "$BUILD_DIR/gui-keyboard-install-focus.png"
pass "Tab lights the credits area, then the install area alone, each framed by a focus rectangle"

keys "$main" Return
answer_box "$(message 14)" "$main"
wait_until "the install to be recorded" installed
answer_box "$(message 14)" "$main"
season=$(reg_value Season)
if [ "$season" = 3 ]; then other=2 other_name=7; else other=3 other_name=8; fi
# Message 10 names winter (season 1), 7 to 9 spring to fall.
if [ "$season" = 1 ]; then season_name=10; else season_name=$((season + 5)); fi
wait_caption "$main" "$(message 22) $(message "$season_name")"
pass "Enter installs; the question and the report are answered by Enter"

# The season screen reads: credits, winter, spring, summer, fall, launch,
# trash. The focus, on the install area before, starts again at the top.
keys "$main" Tab
wait_caption "$main" "$(message 29)"
for _ in $(seq "$other"); do keys "$main" Right; done
wait_caption "$main" "$(message 22) $(message "$other_name")"
keys "$main" space
answer_box "$(message 24)" "$main"
other_recorded() { test "$(reg_value Season)" = "$other"; }
wait_until "the season to be recorded" other_recorded
answer_box "$(message 24)" "$main"
pass "season $other is switched in by the arrow keys, Space and Enter"

# From the credits area, Left goes round to the trash, then to the launch.
keys "$main" Home
wait_caption "$main" "$(message 29)"
keys "$main" Left
wait_caption "$main" "$(message 27)"
keys "$main" Left
wait_caption "$main" "$(message 28)"
keys "$main" Return
answer_box "Scenery Mirel FS Launcher" "$main"
answer_box "Flight Simulator (sample)"
wait_window_gone "Flight Simulator (sample)"
pass "the launch area starts the simulator by Enter"

keys "$main" Home
wait_caption "$main" "$(message 29)"
keys "$main" Return
about=$(wait_window "$(message 1)")
wait_active "$about" "the credits window"
keys "$about" Escape
wait_window_gone "$(message 1)"
wait_active "$main" "the main window after the credits"
keys "$main" Return
about=$(wait_window "$(message 1)")
wait_active "$about" "the credits window opened again from the area focused before"
keys "$about" Return
wait_window_gone "$(message 1)"
wait_active "$main" "the main window after the credits"
pass "Enter opens the credits, Escape and Enter close them; the focus comes back to the credits area"

keys "$main" End
wait_caption "$main" "$(message 27)"
keys "$main" Return
# No is the question's default: Enter twice must not uninstall.
answer_box_yes "$(message 27)" "$main"
wait_until "the uninstall" product_key_gone
answer_box "$(message 27)" "$main"
wait_until "the program to end" program_ended
check_uninstalled
pass "the trash area uninstalls by Enter and Yes, and the program ends"
