#!/usr/bin/env bash
# Runs a Windows test program that makes real windows, on a private Xvfb
# display with a window manager, in a private copy of the build's prefix,
# at a DPI and, when given, a caption height (negative twips, as the
# system's own setting has it).
# Usage: with-display.sh SRC BUILD PROGRAM [DPI [CAPTION_TWIPS]]
# shellcheck source=../support/gui.sh
source "$(dirname "$0")/../support/gui.sh"
program=$1
gui_start "${2:-96}"
[ -n "${3:-}" ] && gui_set_caption_height "$3"
wine "$program"
