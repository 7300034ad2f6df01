#!/usr/bin/env bash
# What a screen reader reads of the program, through oleacc from another
# process: the language buttons by their languages, the chooser's two
# lists by name, the install and season screens' areas as push buttons
# named by their commands, in reading order, where they lie on the screen,
# the recorded season selected; the window named by the product, not by
# the caption under the pointer. The areas' default actions run them as a
# click does: the install asks its question, a season switches in (and the
# selection follows it), the credits open their window, whose picture is
# named.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
disc=$gui_work/disc
bash "$SRC_DIR/tools/disc/make-disc.sh" "$disc" "$BUILD_DIR/mrlaunch.exe" "$BUILD_DIR/artwork"

# probe COMMAND CLASS [ARGS]: the probe's lines, without CRs, in $seen.
probe() {
  seen=$(cd "$gui_work" && wine "$BUILD_DIR/tests/gui/app/accessible_probe.exe" "$@" 2>/dev/null | tr -d '\r') ||
    fail "the probe failed on $*: $seen"
}
# expect LINE WHAT: the last probe printed exactly that line.
expect() {
  grep -qxF -- "$1" <<<"$seen" || fail "$2: no line '$1' in:
$seen"
}
# at ID CONTROL [GROW]: the control's place on the screen as the probe
# prints it, grown by GROW pixels on each side (a border).
at() {
  local x y grow=${3:-0}
  read -r x y < <(screen_point "$1" "$2" 0 0)
  gui_place "$2"
  echo "$((x - grow)),$((y - grow)),$((place_width + 2 * grow)),$((place_height + 2 * grow))"
}
# button N ID CONTROL NAME [STATE]: the line of the main window's child N.
button() {
  echo "child $1 name=\"$4\" role=pushbutton state=${5:-focusable} at=$(at "$2" "$3") action=\"Press\""
}

# --- Without a simulator: the language window, the chooser, the install
# screen.
run_program "$disc" mrlaunch.exe
wait_window "LANGUAGE SELECTION" >/dev/null
probe controls MirelLangua
langua=$(find_window "LANGUAGE SELECTION")
codes=(eng ita fre deu dut spa por)
for i in 0 1 2 3 4 5 6; do
  name=$(tr -d '\r' <"$disc/mrlaunch.${codes[$i]}" | sed -n 's/^LanguageName *= *//p')
  # The window opens with the first language's button focused.
  state=focusable
  [ "$i" -eq 0 ] && state=focused+focusable
  expect "control Button name=\"$name\" role=pushbutton state=$state at=$(at "$langua" "btnLanguage($i)") action=(none)" \
    "language button $i"
done
pass "the language buttons read as push buttons named by their languages"
choose_language 0

chooser=$(wait_window "Choose Flight Simulator directory")
probe controls MirelChooseDir
# It opens on the folder of the disc, on drive Z: under Wine.
grep -qE '^control ComboBox name="Drive" role=combobox .* value="[Zz]:' <<<"$seen" || fail "the drive list: $seen"
grep -qE '^control ListBox name="Folder" role=list .* value="disc"$' <<<"$seen" || fail "the folder list: $seen"
grep -qE '^control Button name="OK" role=pushbutton ' <<<"$seen" || fail "the OK button: $seen"
pass "the chooser's lists read as \"Drive\" and \"Folder\" with the drive and folder chosen"
press_key "$chooser" Escape
answer_box "$(message 4)"

main=$(wait_window "$(message 6)")
probe tree MirelMain
expect "client name=\"Scenery Mirel\" role=client state=focused+focusable at=$(client_geometry "$main" | tr ' ' ,) action=(none)" \
  "the main window's client area"
expect "children 2" "the install screen without the warning"
expect "$(button 1 "$main" imgInstAboutOn "$(message 29)")" "the credits area"
expect "$(button 2 "$main" ImgInstCessnaOn "$(message 30)")" "the install area"
pass "the install screen: the window named Scenery Mirel, the credits and the install area in reading order"
stop_program
wineserver -w

# --- With the sample simulator: the install through its area's default
# action, then the season screen.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
run_program "$disc" mrlaunch.exe
choose_language 0
main=$(wait_window "$(message 6)")
probe press MirelMain 2
answer_box "$(message 14)" "$main"
wait_until "the install to be recorded" installed
answer_box "$(message 14)" "$main"
pass "the install area's default action asks the install question, as a click does"

images=(imgWinterOn imgSpringOn imgSummerOn imgFallOn)
names=("$(message 10)" "$(message 7)" "$(message 8)" "$(message 9)")
# season_tree RECORDED [FOCUSED]: the season screen's seven areas, season
# RECORDED (1 to 4) selected, season FOCUSED (if given) focused.
season_tree() {
  local s state
  wait_until "the season screen's seven areas" gui_tree_has 7
  expect "$(button 1 "$main" imgSeasonAboutOn "$(message 29)")" "the credits area"
  for s in 1 2 3 4; do
    state=focusable
    # A press, like a click, leaves the keyboard's focus on the area pressed.
    [ "$s" = "${2:-}" ] && state=focused+$state
    [ "$s" = "$1" ] && state=selected+$state
    expect "$(button $((s + 1)) "$main" "${images[$((s - 1))]}" "$(message 25) ${names[$((s - 1))]}" "$state")" \
      "season $s (recorded: $1)"
  done
  expect "$(button 6 "$main" imgSeasonCessnaOn "$(message 28)")" "the launch area"
  expect "$(button 7 "$main" imgTrashcanOn "$(message 27)")" "the trash area"
  expect "selection $(($1 + 1))" "the selection (recorded season $1)"
}
gui_tree_has() {
  probe tree MirelMain
  grep -qxF "children $1" <<<"$seen"
}
recorded=$(reg_value Season)
season_tree "$recorded"
pass "the season screen: seven areas in reading order, the recorded season ($recorded) selected"

other=$((recorded % 4 + 1))
probe press MirelMain $((other + 1))
answer_box "$(message 24)" "$main"                 # Yes to the season question
wait_until "season $other to be recorded" test "$(reg_value Season)" = "$other"
answer_box "$(message 24)" "$main"
season_tree "$other" "$other"
pass "a season's default action switches it in, and the selection follows"

probe press MirelMain 1
about=$(wait_window "$(message 1)")
probe tree MirelAbout
expect "client name=\"$(message 1)\" role=client state=focused+focusable at=$(client_geometry "$about" | tr ' ' ,) action=(none)" \
  "the credits window"
expect "child 1 name=\"$(message 1)\" role=graphic state=readonly at=$(at "$about" Picture1 2) action=(none)" \
  "the credits picture"
pass "the credits area's default action opens the credits window; its picture is named"
xdotool windowclose "$about" 2>/dev/null || xdotool key --window "$about" alt+F4
wait_window_gone "$(message 1)"
