#!/usr/bin/env bash
# Runs a Windows test program that makes real windows, on a private Xvfb
# display with a window manager, in a private copy of the build's prefix.
# Usage: with-display.sh SRC BUILD PROGRAM [DPI]
# shellcheck source=../support/gui.sh
source "$(dirname "$0")/../support/gui.sh"
program=$1
gui_start "${2:-96}"
wine "$program"
