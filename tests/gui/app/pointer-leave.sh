#!/usr/bin/env bash
# The pointer leaving the main window straight from a lit area, through
# each edge of the window, on both screens: the lit image goes and the
# caption is the standing one (message 6), as over open background; on the
# season screen the season shown and its label stay. Once the keyboard is
# in use its focus outlasts the pointer: the focus follows the pointer onto
# the area it lights, and after the pointer has left, that area is lit and
# named again, the area the keyboard had focused before dark. Alt+F4 ends
# the program.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# lit ID CONTROL: the control's bitmap at its place, but for the edge where
# a focus rectangle may lie; dark ID CONTROL: the background's own pixels
# there ($background, the screen's picture).
lit() {
  gui_place "$2"
  image_part_shown "$1" "$BUILD_DIR/artwork/$2.bmp" "$2" 2 2 $((place_width - 4)) $((place_height - 4))
}
dark() {
  local left top width height
  read -r left top width height <<<"${gui_main_layout[$2]}"
  image_part_shown "$1" "$background" picSfondo "$left" "$top" "$width" "$height"
}

# leave_through ID CONTROL EDGE: the pointer on the control until its image
# lights up, then in one jump out of the window through that edge, level
# with the control's centre.
leave_through() {
  local id=$1 control=$2 edge=$3 x y w h px py
  move_to "$id" picSfondo 180 440
  wait_caption "$id" "$(message 6)"
  move_to "$id" "$control"
  wait_until "$control to light up" lit "$id" "$control"
  read -r x y w h < <(client_geometry "$id")
  read -r px py < <(screen_point "$id" "$control")
  case $edge in
    top) py=$((y - 60)) ;; bottom) py=$((y + h + 40)) ;;
    left) px=$((x - 40)) ;; right) px=$((x + w + 40)) ;;
  esac
  xdotool mousemove "$px" "$py"
  wait_caption "$id" "$(message 6)"
  wait_until "$control to go dark after the pointer left through the $edge edge" dark "$id" "$control"
}

run_program "$disc" mrlaunch.exe
choose_language 0
main=$(wait_window "$(message 6)")
background=$disc/inst_off.bmp
leave_through "$main" imgInstAboutOn top
for edge in bottom left right; do leave_through "$main" ImgInstCessnaOn "$edge"; done
pass "install screen: through each edge the lit image goes and the caption is message 6"

# The focus followed the pointer onto the install: the first Tab shows it
# there, the next moves it to the credits.
press_key "$main" Tab
wait_caption "$main" "$(message 30)"
press_key "$main" Tab
wait_caption "$main" "$(message 29)"
move_to "$main" picSfondo 180 440
wait_caption "$main" "$(message 6)"
move_to "$main" ImgInstCessnaOn
wait_caption "$main" "$(message 30)"
read -r x y w h < <(client_geometry "$main")
xdotool mousemove $((x + w / 2)) $((y + h + 40))
wait_caption "$main" "$(message 30)"
wait_until "the install area the pointer lit to light up again" lit "$main" ImgInstCessnaOn
wait_until "the credits area, focused before, to go dark" dark "$main" imgInstAboutOn
pass "the focus follows the pointer, and is lit and named again when the pointer has left"
press_key "$main" alt+F4
wait_until "the program to end on Alt+F4" program_ended

install_through_window
background=$disc/seas_off.bmp
# The seasons and the label below them, as the screen is built: they are
# to stand unchanged after every leave.
move_to "$main" picSfondo 180 440
wait_caption "$main" "$(message 6)"
control_shot "$main" picSfondo "$gui_work/seasons.png"
leave_through "$main" imgSeasonAboutOn top
leave_through "$main" imgTrashcanOn bottom
leave_through "$main" imgSeasonCessnaOn left
leave_through "$main" imgTrashcanOn right
image_part_shown "$main" "$gui_work/seasons.png" picSfondo 216 51 142 118 ||
  fail "the season shown or its label changed: $gui_seen"
pass "season screen: through each edge the lit image goes, the caption is message 6, the season stays"
