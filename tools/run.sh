#!/usr/bin/env bash
# Builds mrlaunch.exe, lays out the sample disc and a sample simulator, and
# starts the launcher from the disc under Wine, as a user starts it from the
# CD. The Wine prefix is private to the build (build/run-prefix), so the
# user's own ~/.wine is never touched. Without a display, the launcher runs
# on a private Xvfb display: the script picks the first language, saves a
# screenshot of the main window and ends the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target mrlaunch fltsim95 -j "$(nproc)" >/dev/null

disc=$root/build/disc
bash tools/disc/make-disc.sh "$disc" build/win32/mrlaunch.exe build/win32/artwork
prefix=$root/build/run-prefix
tools/wine-run.sh "$prefix" --prepare
if [ ! -f "$prefix/drive_c/FS6/scenery/world.vis" ]; then
  bash tools/disc/make-simulator.sh "$prefix" build/win32/sample-sim/fltsim95.exe 'C:\FS6'
fi
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

if [ -n "${DISPLAY:-}" ]; then
  echo "Starting the launcher from $disc"
  cd "$disc"
  exec wine mrlaunch.exe
fi

echo "No display: running on a private Xvfb display."
set -- "$root" "$root/build/win32"
# shellcheck source=../tests/support/gui.sh
source "$root/tests/support/gui.sh"
gui_start_display
run_program "$disc" mrlaunch.exe
choose_language 0
# The main window: the one visible window that is neither the language
# window nor one of Wine's helpers.
main_window() {
  local w name
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    name=$(xdotool getwindowname "$w")
    case $name in "LANGUAGE SELECTION"|"Default IME"|"") ;; *) echo "$w"; return 0 ;; esac
  done
  return 1
}
wait_until "the main window" main_window
main=$(main_window)
# The window is shown before its first paint lands: the screenshot waits
# for the install screen's picture.
wait_image "$main" "$disc/inst_off.bmp" picSfondo
shot=$root/build/run-screenshot.png
screenshot "$shot"
echo "The launcher is running; screenshot of its main window: $shot"
echo "Its caption: $(caption_of "$main")"
