#!/usr/bin/env bash
# The one-launcher lock's name taken by another program, as an event of that
# name or as a mutex it holds: the launcher still runs (its language window
# comes up), and one launcher at a time still holds: a second start brings
# the first forward and ends.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# The launcher's own name for its lock.
lock='Local\Brem.SceneryMirel.Launcher.{0167C7BA-459C-4F6F-A356-C32F01467316}'

holder_said_held() { grep -q '^held' "$gui_work/holder.out" 2>/dev/null; }
language_windows() {
  local id count=0
  for id in $(xdotool search --onlyvisible --name 'LANGUAGE SELECTION' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = 'LANGUAGE SELECTION' ] && count=$((count + 1))
  done
  echo "$count"
}

for kind in event mutex; do
  (cd "$gui_work" && exec wine "$BUILD_DIR/tests/gui/app/name_holder.exe" "$kind" "$lock" \
    >"$gui_work/holder.out" 2>"$gui_work/holder.log") &
  holder=$!
  gui_pids+=("$holder")
  wait_until "the other program to take the name as a $kind" holder_said_held

  run_program "$disc" mrlaunch.exe
  first=$program_pid
  wait_window "LANGUAGE SELECTION" >/dev/null
  kill -0 "$first" 2>/dev/null || fail "the launcher ended with the name taken as a $kind"

  run_program "$disc" mrlaunch.exe
  wait_until "the second launcher to end" program_ended
  [ "$(language_windows)" = 1 ] || fail "$(language_windows) language windows are shown with the name taken as a $kind"
  kill -0 "$first" 2>/dev/null || fail "the first launcher ended"
  pass "with the lock's name taken as a $kind by another program, the launcher runs, and a second start ends"

  kill "$first" "$holder" 2>/dev/null || true
  wait "$first" "$holder" 2>/dev/null || true
  wait_window_gone "LANGUAGE SELECTION"
done
