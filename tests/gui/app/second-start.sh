#!/usr/bin/env bash
# One launcher at a time: a second start while the launcher runs brings the
# running one forward, shows no window of its own and ends; there is still
# one main window. Once while the first still asks for the language (its
# main window not shown yet: it must stay hidden), once on the install
# screen, each time with another program active before.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

(cd "$gui_work" && exec wine "$BUILD_DIR/tests/gui/app/other_program.exe" "Another program" >/dev/null 2>&1) &
gui_pids+=($!)
other=$(wait_window "Another program")

# shown_count NAME: the visible windows with exactly that caption.
shown_count() {
  local id count=0
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && count=$((count + 1))
  done
  echo "$count"
}

# second_start CAPTION: with the other program active, starts the launcher
# again; it must end, and the window CAPTION of the first be the foreground.
second_start() {
  xdotool windowactivate "$other" 2>/dev/null || true
  wait_until "the other program to be the foreground" foreground_is "Another program"
  run_program "$disc" mrlaunch.exe
  wait_until "the second launcher to end" program_ended
  wait_until "\"$1\" to be the foreground" foreground_is "$1"
}

run_program "$disc" mrlaunch.exe
first_pid=$program_pid
langua=$(wait_window "LANGUAGE SELECTION")
second_start "LANGUAGE SELECTION"
[ "$(shown_count "LANGUAGE SELECTION")" = 1 ] || fail "$(shown_count "LANGUAGE SELECTION") language windows are shown"
[ "$(shown_count "$(message 6)")" = 0 ] || fail "the main window was shown before a language was chosen"
pass "a second start during the language choice brings the language window forward and ends"

click_and_park "$langua" 'btnLanguage(0)'
main=$(wait_window "$(message 6)")
second_start "$(message 6)"
[ "$(shown_count "$(message 6)")" = 1 ] || fail "$(shown_count "$(message 6)") main windows are shown"
kill -0 "$first_pid" 2>/dev/null || fail "the first launcher ended"
# The first one still answers.
move_to "$main" picSfondo 20 400
move_to "$main" ImgInstCessnaOn
wait_caption "$main" "$(message 30)"
pass "a second start brings the running main window forward and ends; the first goes on"
