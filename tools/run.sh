#!/usr/bin/env bash
# Builds mrlaunch.exe, lays out the sample disc and a sample simulator, and
# starts the launcher from the disc under Wine, as a user starts it from the
# CD. The Wine prefix is private to the build (build/run-prefix), so the
# user's own ~/.wine is never touched. The prefix is kept from run to run:
# once the add-on is installed there, the launcher opens on its season
# screen instead of the install screen.
#
# Without a display, the launcher runs on a private Xvfb display: the script
# waits for whichever comes first, the language window (the install screen
# asks for a language) or the main window itself (the season screen takes
# the recorded one), picks the first language if asked, says which screen
# is shown, saves a screenshot of the main window, prints its caption and
# ends the program.
#
# Usage: tools/run.sh [--fresh] [--prebuilt BUILD] [--prefix DIR] [--disc DIR]
#                     [--screenshot PNG]
#   --fresh           make the sample simulator and its prefix anew first:
#                     the add-on's install and everything else done in the
#                     prefix are gone, and the install screen shows again
#   --prebuilt BUILD  take mrlaunch.exe, the sample simulator and the artwork
#                     from BUILD, a win32 build folder already built; no
#                     set-up and no build
#   --prefix DIR      the Wine prefix of the sample simulator (build/run-prefix)
#   --disc DIR        where the sample disc is laid out (build/disc)
#   --screenshot PNG  the screenshot without a display (build/run-screenshot.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() { sed -n '/^# Usage:/,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
fresh='' build='' prefix=$root/build/run-prefix disc=$root/build/disc shot=$root/build/run-screenshot.png
while [ $# -gt 0 ]; do
  case $1 in
    --fresh) fresh=1 ;;
    --prebuilt|--prefix|--disc|--screenshot)
      [ $# -ge 2 ] && [ -n "$2" ] || usage
      case $1 in
        --prebuilt) build=$(cd "$2" && pwd) ;;
        --prefix) prefix=$(realpath -m "$2") ;;
        --disc) disc=$(realpath -m "$2") ;;
        --screenshot) shot=$(realpath -m "$2") ;;
      esac
      shift ;;
    -h|--help) usage ;;
    *) echo "run.sh: unknown argument \"$1\"" >&2; usage ;;
  esac
  shift
done
# Relative paths given above are the caller's; from here on the repository's.
cd "$root"

if [ -z "$build" ]; then
  build=$root/build/win32
  bash tools/setup.sh
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 --target mrlaunch fltsim95 -j "$(nproc)" >/dev/null
fi

bash tools/disc/make-disc.sh "$disc" "$build/mrlaunch.exe" "$build/artwork"

if [ -n "$fresh" ] && [ -e "$prefix" ]; then
  # Only what is plainly a Wine prefix is removed: the folder comes from the
  # command line, and a slip there must not empty some other folder.
  [ -f "$prefix/system.reg" ] || [ -f "$prefix/.ready" ] ||
    { echo "run.sh: $prefix is not a Wine prefix; nothing removed" >&2; exit 1; }
  echo "Making the sample simulator and its prefix anew in $prefix"
  # A launcher still open in the prefix would write its registry back into
  # the new one.
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  rm -rf "$prefix"
fi
[ -f "$prefix/.ready" ] || echo "Making a 32-bit Wine prefix (WINEARCH=win32) for the sample simulator in $prefix"
tools/wine-run.sh "$prefix" --prepare
if [ ! -f "$prefix/drive_c/FS6/scenery/world.vis" ]; then
  bash tools/disc/make-simulator.sh "$prefix" "$build/sample-sim/fltsim95.exe" 'C:\FS6'
fi
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

if [ -n "${DISPLAY:-}" ]; then
  if wine reg query 'HKLM\SOFTWARE\Brem\Scenery Mirel' /v InstalledTo >/dev/null 2>&1; then
    echo "Scenery Mirel is installed in the sample simulator: the launcher opens on its season screen."
    echo "(bash tools/run.sh --fresh starts again from a sample simulator without it.)"
  fi
  echo "Starting the launcher from $disc"
  cd "$disc"
  exec wine mrlaunch.exe
fi

echo "No display: running on a private Xvfb display."
set -- "$root" "$build"
# shellcheck source=../tests/support/gui.sh
source "$root/tests/support/gui.sh"
gui_start_display
# The pointer where no window will be: a window that opens under it would
# light the image there and name its command in the caption.
pointer_to_corner
run_program "$disc" mrlaunch.exe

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
first_window() {
  if find_window "LANGUAGE SELECTION" >/dev/null; then first=language; return 0; fi
  main_window >/dev/null && first=main
}
wait_until "the language window or the main window" first_window
if [ "$first" = language ]; then
  echo "The language window is shown: choosing the first language."
  choose_language 0
  wait_until "the main window" main_window
fi
main=$(main_window)

# A strip of the background that no image of either screen covers tells the
# two screens apart, and stands only once the window has been painted.
strip=(0 200 200 170)
shown_screen() {
  if image_part_shown "$main" "$disc/inst_off.bmp" picSfondo "${strip[@]}"; then screen=install; return 0; fi
  image_part_shown "$main" "$disc/seas_off.bmp" picSfondo "${strip[@]}" && screen=season
}
wait_until "the install screen's or the season screen's picture" shown_screen
if [ "$screen" = install ]; then
  # The whole picture this time: on the install screen nothing is lit
  # while the pointer is away.
  wait_image "$main" "$disc/inst_off.bmp" picSfondo
  echo "The install screen is shown: Scenery Mirel is not installed in the sample simulator."
else
  echo "The season screen is shown: Scenery Mirel is installed in the sample simulator."
  echo "(bash tools/run.sh --fresh starts again from a sample simulator without it.)"
fi
# The language window's button leaves the pointer where the main window
# then opens: away again, so that the caption is the one the screen stands
# with.
pointer_to_corner
mkdir -p "$(dirname "$shot")"
window_shot "$main" "$shot"
echo "The launcher is running; screenshot of its main window: $shot"
read_caption() { caption=$(caption_of "$main"); }
wait_until "the main window's caption" read_caption
echo "Its caption: $caption"
