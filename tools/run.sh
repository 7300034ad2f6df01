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
# shellcheck source=../tests/gui/lib.sh
source "$root/tests/gui/lib.sh"
gui_work=$(mktemp -d "$root/build/run-work.XXXXXX")
trap gui_cleanup EXIT
mkfifo "$gui_work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$gui_work/display" >/dev/null 2>&1 &
gui_pids+=($!)
read -r -t 60 number <"$gui_work/display"
export DISPLAY=:$number
openbox --sm-disable >/dev/null 2>&1 &
gui_pids+=($!)
run_program "$disc" mrlaunch.exe
langua=$(wait_window "LANGUAGE SELECTION")
click_in "$langua" 100 36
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
shot=$root/build/run-screenshot.png
screenshot "$shot"
echo "The launcher is running; screenshot of its main window: $shot"
echo "Its caption: $(xdotool getwindowname "$(main_window)")"
