#!/usr/bin/env bash
# Makes the README's pictures in docs/screenshots from the real program on
# the sample disc: a private Xvfb display and a private Wine prefix at
# 96 DPI, as the GUI tests have them, and everything started there is
# stopped by process id at the end. Each picture is one window and its
# frame. One user's way through the program, in English:
#   language.png           the language window
#   directory-chooser.png  the directory chooser, on the sample simulator's folder
#   install.png            the install screen
#   install-hover.png      the install screen with the pointer on the install area
#   install-question.png   the question before the install
#   season.png             the season screen after the install
#   uninstall-hover.png    the season screen with the pointer on the trash image
#   season-hover.png       the season screen with the pointer on another season
#   simulator.png          the sample simulator started from the season screen
# The season screen shows summer: the program runs on 21 June 2024.
# Usage: tools/screenshots.sh [--prebuilt BUILD]
#   --prebuilt BUILD  take the program from BUILD, a win32 build folder
#                     already built; no set-up and no build
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=
case ${1:-} in
  --prebuilt) build=$(cd "${2:?--prebuilt needs a build folder}" && pwd) ;;
  "") ;;
  *) sed -n '/^# Usage:/,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
esac
cd "$root"
if [ -z "$build" ]; then
  build=$root/build/win32
  bash tools/setup.sh
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 --target mrlaunch fltsim95 -j4 >/dev/null
fi
out=$root/docs/screenshots
mkdir -p "$out"

set -- "$root" "$build"
# shellcheck source=../tests/support/gui.sh
source "$root/tests/support/gui.sh"
# The program's today (MIREL_TODAY): the first day of summer, so that the
# season screen shows the same season whenever the pictures are made.
export MIREL_TODAY=2024-06-21
gui_start 96
disc=$gui_work/disc
bash tools/disc/make-disc.sh "$disc" "$build/mrlaunch.exe" "$build/artwork"
bash tools/disc/make-simulator.sh "$WINEPREFIX" "$build/sample-sim/fltsim95.exe" 'C:\FS6'
# The disc in drive D:, as a CD drive holds it, so that the pictures show
# D:\ where a user's would, and no folder of this machine.
ln -sfn "$disc" "$WINEPREFIX/dosdevices/d:"
# Without the simulator's own record the program asks where it is: that is
# when a user meets the directory chooser.
wine reg delete 'HKLM\SOFTWARE\Microsoft\Games\Flight Simulator\6.0' /v InstalledTo /f >/dev/null 2>&1
wineserver -w

shots=()
shot() {
  window_shot "$1" "$out/$2"
  shots+=("$out/$2")
}
# wait_drawn ID: waits until the window shows more than one colour and two
# pictures of it in a row agree: a window that has just been mapped is one
# colour until its first paint.
wait_drawn() {
  wait_until "window $1 to be drawn" drawn "$1"
}
drawn() {
  window_shot "$1" "$gui_work/drawn-now.png" || return 1
  local same=1
  [ -f "$gui_work/drawn-before.png" ] &&
    [ "$(compare -metric AE "$gui_work/drawn-before.png" "$gui_work/drawn-now.png" null: 2>&1)" = 0 ] || same=
  mv "$gui_work/drawn-now.png" "$gui_work/drawn-before.png"
  [ -n "$same" ] && [ "$(identify -format '%k' "$gui_work/drawn-before.png")" -gt 1 ]
}
# Open background, where no image lies on either screen.
pointer_away() { move_to "$main" picSfondo 20 400; }

pointer_to_corner
run_program "$disc" mrlaunch.exe
langua=$(wait_window "LANGUAGE SELECTION")
rm -f "$gui_work/drawn-before.png"
wait_drawn "$langua"
shot "$langua" language.png
click_on "$langua" 'btnLanguage(0)'

chooser=$(wait_window "Choose Flight Simulator directory")
# Drive C: from the drive list, then its folder FS6, the second row of
# the folder list (rows of 16 pixels inside a border of 2).
click_on "$chooser" drive1
wait_drop_down "$chooser"
key_to "$chooser" Escape "the drive list to close" no_drop_down "$chooser"
control_shot "$chooser" dir1 "$gui_work/dir-before.png"
key_to "$chooser" c "drive C: in the folder list" gui_changed "$chooser" dir1 "$gui_work/dir-before.png"
control_shot "$chooser" dir1 "$gui_work/dir-before.png"
double_click_on "$chooser" dir1 100 $((2 + 16 + 8))
wait_changed "$chooser" dir1 "$gui_work/dir-before.png"
move_to "$chooser" btnOK
rm -f "$gui_work/drawn-before.png"
wait_drawn "$chooser"
shot "$chooser" directory-chooser.png
click_on "$chooser" btnOK

main=$(wait_window "$(message 6)")
wait_image "$main" "$disc/inst_off.bmp" picSfondo
shot "$main" install.png
pointer_away
move_to "$main" ImgInstCessnaOn
wait_caption "$main" "$(message 30)"
wait_image "$main" "$build/artwork/ImgInstCessnaOn.bmp" ImgInstCessnaOn
shot "$main" install-hover.png

click_on "$main" ImgInstCessnaOn
question=$(wait_window "$(message 14)" "$main")
rm -f "$gui_work/drawn-before.png"
wait_drawn "$question"
shot "$question" install-question.png
close_with_key "$question" Return "the question"
installed() { wine reg query 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v Season >/dev/null 2>&1; }
wait_until "the install to be recorded" installed
# Off the window before the report closes: over it, the pointer would move
# the caption that names the season back to the standing one.
pointer_to_corner
answer_box "$(message 14)" "$main"

season=$(wine reg query 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v Season | tr -d '\r' | sed -n 's/^ *Season *REG_SZ *//p')
case $season in
  1) image=imgWinterOn name=10 ;; 2) image=imgSpringOn name=7 ;;
  3) image=imgSummerOn name=8 ;; 4) image=imgFallOn name=9 ;;
  *) fail "the recorded season is \"$season\"" ;;
esac
wait_caption "$main" "$(message 22) $(message "$name")"
wait_image "$main" "$build/artwork/$image.bmp" "$image"
wait_until "the season screen's picture" image_part_shown "$main" "$disc/seas_off.bmp" picSfondo 0 200 200 170
shot "$main" season.png
# The trash image before another season: a season under the pointer stays
# the one shown after the pointer leaves it.
move_to "$main" imgTrashcanOn
wait_caption "$main" "$(message 27)"
wait_image "$main" "$build/artwork/imgTrashcanOn.bmp" imgTrashcanOn
shot "$main" uninstall-hover.png
pointer_away
# Summer lit, or spring when summer is the recorded season.
if [ "$season" = 3 ]; then other=imgSpringOn other_name=7; else other=imgSummerOn other_name=8; fi
move_to "$main" "$other"
wait_caption "$main" "$(message 22) $(message "$other_name")"
wait_image "$main" "$build/artwork/$other.bmp" "$other"
shot "$main" season-hover.png

pointer_away
move_to "$main" imgSeasonCessnaOn
wait_caption "$main" "$(message 28)"
click_on "$main" imgSeasonCessnaOn
answer_box "Scenery Mirel FS Launcher" "$main"
sample=$(wait_window "Flight Simulator (sample)")
rm -f "$gui_work/drawn-before.png"
wait_drawn "$sample"
shot "$sample" simulator.png

for png in "${shots[@]}"; do
  echo "$png: $(identify -format '%w x %h pixels, %[fx:round(resolution.x * 2.54)] DPI' "$png")"
done
