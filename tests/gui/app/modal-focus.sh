#!/usr/bin/env bash
# With another program's window open, closing a modal window leaves the
# launcher's main window active: the language window by its button, the
# credits window by its close box. The credits window gives the activation
# straight back to the main window: the other program, which reports every
# activation, is not activated on the way, not even for a moment. At each
# DPI given, in one display.
# Usage: modal-focus.sh SRC BUILD DPI...
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
shots=$BUILD_DIR/gui-modal-focus
other_log=$gui_work/other.out
other_pid=

# The other program prints a line each time it is activated.
activations() { grep -c activated "$other_log" 2>/dev/null || true; }

for dpi in "$@"; do
  # A program running in the prefix would keep the new DPI from it.
  [ -n "$other_pid" ] && { kill "$other_pid"; wait "$other_pid" || true; }
  gui_set_dpi "$dpi"
  (cd "$gui_work" && exec wine "$BUILD_DIR/tests/gui/app/other_program.exe" "Another program" >"$other_log" 2>/dev/null) &
  other_pid=$!
  gui_pids+=("$other_pid")
  other=$(wait_window "Another program")
  wait_active "$other" "the other program's window"

  run_program "$disc" mrlaunch.exe
  langua=$(wait_window "LANGUAGE SELECTION")
  wait_active "$langua" "the language window"
  # At start-up the main window is not shown yet when the language window
  # closes, so nothing of the launcher can take the activation at that
  # moment: only where it ends up is checked here.
  click_and_park "$langua" 'btnLanguage(0)'
  wait_window_gone "LANGUAGE SELECTION"
  main=$(wait_next_window "$langua")
  wait_active "$main" "the main window after the language window at $dpi DPI"
  screenshot "$shots-language-$dpi.png"
  pass "at $dpi DPI the main window is active after the language window"

  move_to "$main" picSfondo 20 400
  move_to "$main" imgInstAboutOn
  wait_caption "$main" "$(message 29)"
  click_on "$main" imgInstAboutOn
  about=$(wait_window "$(message 1)")
  wait_active "$about" "the credits window at $dpi DPI"
  before=$(activations)
  close_with_key "$about" alt+F4 "the credits window at $dpi DPI"
  wait_window_gone "$(message 1)"
  wait_active "$main" "the main window after the credits window at $dpi DPI"
  [ "$(activations)" = "$before" ] ||
    fail "the other program was activated when the credits window closed at $dpi DPI"
  screenshot "$shots-credits-$dpi.png"
  pass "at $dpi DPI the main window is active after the credits window"
  stop_program
  wait_until "the program to end" program_ended
done
