#!/usr/bin/env bash
# What a screen reader reads of the program, through oleacc from another
# process, and what it is told: the language buttons by their languages,
# the chooser's two lists by name, the install and season screens' areas as
# push buttons named by their commands, in the keyboard's order, where they
# lie on the screen, described by what they do, the recorded season
# selected; the window named by the product, not by the caption under the
# pointer. The areas' default actions run them as a click does: the
# install asks its question, a season switches in (and the selection
# follows it), the credits open their window, whose picture is named.
# Throughout, a client that listens for focus, name and value events (out
# of context, as a screen reader does) hears each screen's first area when
# the screen appears and the focused area again after each box; while an
# area has the focus, the client area does not read as focused.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
disc=$gui_work/disc
bash "$SRC_DIR/tools/disc/make-disc.sh" "$disc" "$BUILD_DIR/mrlaunch.exe" "$BUILD_DIR/artwork"
probe_exe=$BUILD_DIR/tests/gui/app/accessible_probe.exe
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# The pointer out of the way: over an area, it would move the focus there.
xdotool mousemove $((screen_width - 1)) $((screen_height - 1))

# probe COMMAND CLASS [ARGS]: the probe's lines, without CRs, in $seen.
probe() {
  seen=$(cd "$gui_work" && wine "$probe_exe" "$@" 2>/dev/null | tr -d '\r') ||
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
# button N ID CONTROL NAME [STATE [DESCRIPTION]]: the line of the main
# window's child N.
button() {
  echo "child $1 name=\"$4\" role=pushbutton state=${5:-focusable} at=$(at "$2" "$3") action=\"Press\"${6:+ description=\"$6\"}"
}
# fill TEXT ARG: the text with %1 filled in, as the program fills it.
fill() { local text=$1; echo "${text//%1/$2}"; }

# --- The events a screen reader hears -------------------------------------
# listen: a listener from now on, its lines in $events; stop_listening ends
# it (a prefix waits for every program in it to end).
listen() {
  events=$gui_work/events-$SECONDS.log
  (cd "$gui_work" && exec wine "$probe_exe" listen >"$events" 2>/dev/null) &
  listener_pid=$!
  gui_pids+=("$listener_pid")
  wait_until "the listener to be in place" grep -q '^listening' "$events"
}
stop_listening() {
  kill "$listener_pid" 2>/dev/null || true
  wait "$listener_pid" 2>/dev/null || true
}
# heard_since MARK LINE: the last focus event after line MARK of the log is
# LINE; said afresh at each try.
heard_since() {
  gui_seen=$(tr -d '\r' <"$events" | tail -n +"$(($1 + 1))" | grep '^focus ' | tail -n 1)
  [ "$gui_seen" = "$2" ]
}
mark() { tr -d '\r' <"$events" | wc -l; }
# wait_heard MARK CHILD NAME WHAT: the main window's child CHILD, named
# NAME, had the focus last of all since MARK.
wait_heard() {
  wait_until "$4 to be told to a screen reader" heard_since "$1" "focus MirelMain -4 $2 name=\"$3\""
}

# --- Without a simulator: the language window, the chooser, the install
# screen.
listen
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
# It opens on the folder of the disc, on drive Z: under Wine, with the
# folder list focused.
grep -qE '^control ComboBox name="Drive" role=combobox .* value="[Zz]:' <<<"$seen" || fail "the drive list: $seen"
grep -qE '^control ListBox name="Folder" role=list state=[a-z+]*focused[a-z+]* .* value="disc"$' <<<"$seen" ||
  fail "the folder list: $seen"
grep -qE '^control Button name="OK" role=pushbutton ' <<<"$seen" || fail "the OK button: $seen"
pass "the chooser's lists read as \"Drive\" and \"Folder\" with the drive and folder chosen, the folder list focused"
before=$(mark)
press_key "$chooser" Escape
answer_box "$(message 4)"

main=$(wait_window "$(message 6)")
install_name=$(message 30)
wait_heard "$before" 1 "$install_name" "the install area, first on the screen that appeared,"
probe tree MirelMain
expect "client name=\"Scenery Mirel\" role=client state=focusable at=$(client_geometry "$main" | tr ' ' ,) action=(none)" \
  "the main window's client area, not focused while its install area is"
expect "children 2" "the install screen without the warning"
expect "$(button 1 "$main" ImgInstCessnaOn "$install_name" focused+focusable "$(fill "$(message 40)" '\Mirel')")" \
  "the install area"
expect "$(button 2 "$main" imgInstAboutOn "$(message 29)")" "the credits area"
expect "focus 1" "the focus"
pass "the install screen: the window named Scenery Mirel, the install area first, focused and heard, then the credits"
stop_program
stop_listening
wine_ended

# --- With the sample simulator: the install through its area's default
# action, then the season screen.
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
listen
run_program "$disc" mrlaunch.exe
choose_language 0
xdotool mousemove $((screen_width - 1)) $((screen_height - 1))
main=$(wait_window "$(message 6)")
wait_heard 0 1 "$install_name" "the install area"
before=$(mark)
probe press MirelMain 1
answer_box "$(message 14)" "$main"
wait_until "the install to be recorded" installed
answer_box "$(message 14)" "$main"
pass "the install area's default action asks the install question, as a click does"

images=(imgWinterOn imgSpringOn imgSummerOn imgFallOn)
names=("$(message 10)" "$(message 7)" "$(message 8)" "$(message 9)")
# season_tree_is RECORDED FOCUSED: the season screen's seven areas in the
# keyboard's order, season RECORDED (1 to 4) selected, season FOCUSED
# focused; read afresh at each try, the recorded season too.
season_tree_is() {
  local s state line
  probe tree MirelMain
  gui_seen="the tree: $(tr '\n' '|' <<<"$seen")"
  grep -qxF "children 7" <<<"$seen" || return 1
  for s in 1 2 3 4; do
    state=focusable
    [ "$s" = "$2" ] && state=focused+$state
    [ "$s" = "$1" ] && state=selected+$state
    line=$(button "$s" "$main" "${images[$((s - 1))]}" "$(message 25) ${names[$((s - 1))]}" "$state" "$(message 43)")
    grep -qxF -- "$line" <<<"$seen" || { gui_seen="no line '$line' in the tree: $(tr '\n' '|' <<<"$seen")"; return 1; }
  done
  for line in "$(button 5 "$main" imgSeasonCessnaOn "$(message 28)" focusable "$(fill "$(message 42)" 'C:\FS6')")" \
    "$(button 6 "$main" imgTrashcanOn "$(message 27)" focusable "$(fill "$(message 41)" 'C:\FS6\Mirel')")" \
    "$(button 7 "$main" imgSeasonAboutOn "$(message 29)")" "selection $1" "focus $2"; do
    grep -qxF -- "$line" <<<"$seen" || { gui_seen="no line '$line' in the tree: $(tr '\n' '|' <<<"$seen")"; return 1; }
  done
  grep -qE '^client .* state=focusable at=' <<<"$seen" || { gui_seen="the client reads as focused"; return 1; }
}
recorded_season_tree() {
  local recorded
  recorded=$(reg_value Season)
  [ -n "$recorded" ] || { gui_seen="no season recorded yet"; return 1; }
  season_tree_is "$recorded" "$recorded"
}
wait_until "the season screen's seven areas, the recorded season selected and focused" recorded_season_tree
recorded=$(reg_value Season)
wait_heard "$before" "$recorded" "$(message 25) ${names[$((recorded - 1))]}" \
  "the season in force, first on the season screen that appeared after the report,"
pass "the season screen: seven areas in the keyboard's order, the recorded season ($recorded) selected, focused and heard"

other=$((recorded % 4 + 1))
before=$(mark)
probe press MirelMain "$other"
answer_box "$(message 24)" "$main"                 # Yes to the season question
other_recorded() { test "$(reg_value Season)" = "$other"; }
wait_until "season $other to be recorded" other_recorded
answer_box "$(message 24)" "$main"
wait_until "the tree with season $other recorded and focused" season_tree_is "$other" "$other"
wait_heard "$before" "$other" "$(message 25) ${names[$((other - 1))]}" "the season pressed, after its report closed,"
pass "a season's default action switches it in, the selection follows, and the focus is heard again after the box"

before=$(mark)
probe press MirelMain 7
about=$(wait_window "$(message 1)")
probe tree MirelAbout
expect "client name=\"$(message 1)\" role=client state=focused+focusable at=$(client_geometry "$about" | tr ' ' ,) action=(none)" \
  "the credits window"
expect "child 1 name=\"$(message 1)\" role=graphic state=readonly at=$(at "$about" Picture1 2) action=(none)" \
  "the credits picture"
pass "the credits area's default action opens the credits window; its picture is named"
close_with_key "$about" alt+F4 "the credits window"
wait_heard "$before" 7 "$(message 29)" "the credits area, after the credits closed,"
grep -q '^name MirelMain -4 0 name="Scenery Mirel"' "$events" || fail "no name event for a screen that was built"
pass "after the credits the credits area is heard again; each screen built was told by a name event"
