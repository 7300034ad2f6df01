#!/usr/bin/env bash
# Runs a Windows test program that makes real windows, on a private Xvfb
# display with a window manager, in a private copy of the build's prefix.
# Usage: with-display.sh SRC BUILD PROGRAM [DPI]
source "$(dirname "$0")/lib.sh"
program=$1
gui_start "${2:-96}"
wine "$program"
