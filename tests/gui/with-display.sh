#!/usr/bin/env bash
# Runs a Windows test program that makes real windows, on a private Xvfb
# display with a window manager (none after --no-window-manager), in a
# private copy of the build's prefix, at a DPI and, when given and not "-",
# a caption height (negative twips, as the system's own setting has it);
# the arguments after those go to the program.
# Usage: with-display.sh SRC BUILD [--no-window-manager] PROGRAM [DPI [CAPTION_TWIPS [ARGS...]]]
# shellcheck source=../support/gui.sh
source "$(dirname "$0")/../support/gui.sh"
if [ "${1:-}" = --no-window-manager ]; then
  GUI_WINDOW_MANAGER=none
  shift
fi
program=$1
gui_start "${2:-96}"
[ -n "${3:-}" ] && [ "$3" != - ] && gui_set_caption_height "$3"
wine "$program" "${@:4}"
