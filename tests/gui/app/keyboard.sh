#!/usr/bin/env bash
# The whole road by keyboard alone, in the real program on the sample disc,
# the pointer parked in a corner of the screen: the language by the arrow
# keys and Enter; the install screen opens with the focus on the install,
# which the first Tab shows lit and framed by a focus rectangle; the
# question declined builds the screen anew with the install still lit and
# framed; Enter, Yes and the report by Enter. The season screen opens on the
# season in force. The seasons are one stop: the arrows go round them,
# showing and naming each; Tab leaves them for the start, the uninstall and
# the credits, the season in force shown again, and comes back to the
# season in force; one is switched in by Space. The simulator started by
# Enter; the pointer moved onto the trash takes the focus along, so that
# Enter asks to uninstall, as the caption says; the credits opened by Enter
# and closed by Escape and by Enter; the uninstall by Enter and Yes, and the
# end.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
park() { xdotool mousemove $((screen_width - 1)) $((screen_height - 1)); }
park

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
# lit ID CONTROL: the control's bitmap at its place, its edge aside.
lit() {
  gui_place "$2"
  image_part_shown "$1" "$BUILD_DIR/artwork/$2.bmp" "$2" 2 2 $((place_width - 4)) $((place_height - 4))
}
# dark ID CONTROL BACKGROUND: the background's own pixels at the control's
# place, its edge aside.
dark() {
  local left top width height
  read -r left top width height <<<"${gui_main_layout[$2]}"
  image_part_shown "$1" "$3" picSfondo $((left + 2)) $((top + 2)) $((width - 4)) $((height - 4))
}
# The images and names of the seasons 1 to 4; message 10 names winter, 7 to
# 9 spring to fall.
images=(- imgWinterOn imgSpringOn imgSummerOn imgFallOn)
season_name() { if [ "$1" = 1 ]; then message 10; else message $(($1 + 5)); fi; }
season_caption() { echo "$(message 22) $(season_name "$1")"; }
recorded_is() { test "$(reg_value Season)" = "$1"; }

run_program "$disc" mrlaunch.exe
langua=$(wait_window "LANGUAGE SELECTION")
wait_active "$langua" "the language window"
keys "$langua" Down Down Up Up Return
main=$(wait_next_window "$langua")
wait_active "$main" "the main window"
pass "the language is chosen by the arrow keys and Enter"

keys "$main" Tab
wait_caption "$main" "$(message 30)"
wait_framed "$main" ImgInstCessnaOn
keys "$main" Tab
wait_caption "$main" "$(message 29)"
wait_framed "$main" imgInstAboutOn
wait_until "the install image to go dark" dark "$main" ImgInstCessnaOn "$disc/inst_off.bmp"
keys "$main" Tab
wait_caption "$main" "$(message 30)"
wait_framed "$main" ImgInstCessnaOn
screenshot "$BUILD_DIR/gui-keyboard-install-focus.png"
pass "the first Tab shows the install lit and framed, the next the credits, then the install again"

# Declined, the install builds the screen anew (as after a Cancel): the
# focus is on the install, lit and framed as before.
keys "$main" Return
question=$(wait_window "$(message 14)" "$main")
close_with_key "$question" n "the install question, answered No"
wait_framed "$main" ImgInstCessnaOn
wait_caption "$main" "$(message 30)"
pass "after the question is declined and the screen built anew, the install is lit and framed"

keys "$main" Return
answer_box "$(message 14)" "$main"
wait_until "the install to be recorded" installed
answer_box "$(message 14)" "$main"
season=$(reg_value Season)
wait_caption "$main" "$(season_caption "$season")"
wait_framed "$main" "${images[$season]}"
screenshot "$BUILD_DIR/gui-keyboard-season-focus.png"
pass "Enter installs; the season screen opens on the season in force ($season), lit and framed"

# The arrows go round the four seasons and back to the one in force.
for step in 1 2 3 4; do
  s=$(((season + step - 1) % 4 + 1))
  keys "$main" Right
  wait_caption "$main" "$(season_caption "$s")"
  wait_framed "$main" "${images[$s]}"
done
keys "$main" Left
s=$(((season + 2) % 4 + 1))
wait_caption "$main" "$(season_caption "$s")"
pass "the arrows go round the four seasons, each shown, framed and named"

# Tab leaves the seasons: the start, the uninstall, the credits; the season
# in force is shown again; Tab comes back to it, not to the one looked at.
keys "$main" Tab
wait_caption "$main" "$(message 28)"
wait_framed "$main" imgSeasonCessnaOn
wait_until "the season in force to be shown again" lit "$main" "${images[$season]}"
keys "$main" Tab
wait_caption "$main" "$(message 27)"
keys "$main" Tab
wait_caption "$main" "$(message 29)"
keys "$main" Tab
wait_caption "$main" "$(season_caption "$season")"
wait_framed "$main" "${images[$season]}"
keys "$main" shift+Tab
wait_caption "$main" "$(message 29)"
pass "Tab takes the seasons as one stop: the start, the uninstall, the credits, then the season in force"

# Another season switched in: entered at the season in force, one step on,
# Space, the question and the report by Enter.
other=$((season % 4 + 1))
keys "$main" Tab Right
wait_caption "$main" "$(season_caption "$other")"
keys "$main" space
answer_box "$(message 24)" "$main"
wait_until "season $other to be recorded" recorded_is "$other"
answer_box "$(message 24)" "$main"
keys "$main" Tab shift+Tab
wait_caption "$main" "$(season_caption "$other")"
wait_framed "$main" "${images[$other]}"
pass "season $other is switched in by the arrow keys and Space; Tab now comes back to it"

keys "$main" Tab
wait_caption "$main" "$(message 28)"
keys "$main" Return
answer_box "Scenery Mirel FS Launcher" "$main"
answer_box "Flight Simulator (sample)"
wait_window_gone "Flight Simulator (sample)"
pass "the launch area starts the simulator by Enter"

# The focus is on the start; the pointer lights the trash and names it in
# the caption; Enter then asks to uninstall, as the caption says, and No
# leaves everything.
move_to "$main" imgTrashcanOn
wait_caption "$main" "$(message 27)"
park
keys "$main" Return
question=$(wait_window "$(message 27)" "$main")
close_with_key "$question" n "the uninstall question, answered No"
installed || fail "the uninstall went on after No"
pass "with the pointer on the trash, Enter runs what the caption names"

keys "$main" End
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

keys "$main" shift+Tab
wait_caption "$main" "$(message 27)"
keys "$main" Return
# No is the question's default: Enter twice must not uninstall.
answer_box_yes "$(message 27)" "$main"
wait_until "the uninstall" product_key_gone
answer_box "$(message 27)" "$main"
wait_until "the program to end" program_ended
check_uninstalled
pass "the trash area uninstalls by Enter and Yes, and the program ends"
