#!/usr/bin/env bash
# The language window from the keyboard, with only the Italian and the
# German file: it opens with the first language shown focused, so Enter
# answers Italian; the arrow keys move between the shown buttons only,
# round at the ends; Space answers as Enter does; Escape and Alt+F4 (the
# close box's way) close it with no language (-1).
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96

# answer_after KEYS...: a fresh window, the keys pressed in it, the answer.
answer_after() {
  local id
  run_program "$BUILD_DIR" "$BUILD_DIR/tests/gui/i18n/langua_harness.exe" 0101000
  id=$(wait_window "LANGUAGE SELECTION")
  wait_active "$id" "the language window"
  # Typed, not sent to the window: a key sent to a window is an event the X
  # server delivers past the focus, and under load Wine may take it before
  # the window has the keyboard, and drop it.
  xdotool key --delay 50 "$@"
  output_line 1
  wait_until "the window to close after its answer" program_ended
}

[ "$(answer_after Return)" = "language 1" ] || fail "Enter at once did not answer the first language shown"
pass "the window opens with the first language shown focused"
[ "$(answer_after Down Return)" = "language 3" ] || fail "Down and Enter did not answer the next shown language"
[ "$(answer_after Down Down Return)" = "language 1" ] || fail "Down at the last language did not go round to the first"
[ "$(answer_after Up Return)" = "language 3" ] || fail "Up at the first language did not go round to the last"
[ "$(answer_after Right space)" = "language 3" ] || fail "Space did not answer the focused language"
pass "the arrow keys move between the shown buttons, round at the ends; Enter and Space answer"
[ "$(answer_after Escape)" = "language -1" ] || fail "Escape did not close the window without a language"
[ "$(answer_after alt+F4)" = "language -1" ] || fail "Alt+F4 did not close the window without a language"
pass "Escape and Alt+F4 close the window with no language"
