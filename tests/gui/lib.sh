# Helpers for the GUI tests: each test sources this file, calls gui_start,
# and drives real windows on a private Xvfb display in a private copy of the
# build's Wine prefix. Everything started is stopped by process id at exit.
# shellcheck shell=bash
set -euo pipefail

SRC_DIR=$1
BUILD_DIR=$2
shift 2
GUI_TIMEOUT=${GUI_TIMEOUT:-60}

gui_pids=()
gui_work=

gui_cleanup() {
  local status=$?
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  for pid in "${gui_pids[@]}"; do kill "$pid" >/dev/null 2>&1 || true; done
  for pid in "${gui_pids[@]}"; do wait "$pid" >/dev/null 2>&1 || true; done
  [ -n "$gui_work" ] && rm -rf "$gui_work"
  exit $status
}

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && [ -n "$gui_work" ]; then
    import -window root "$BUILD_DIR/gui-failure-$(basename "$0" .sh).png" >/dev/null 2>&1 || true
    echo "screenshot: $BUILD_DIR/gui-failure-$(basename "$0" .sh).png" >&2
  fi
  exit 1
}

pass() { echo "PASS: $*"; }

# gui_start [DPI]: display, window manager and prefix; DPI defaults to 96.
gui_start() {
  local dpi=${1:-96}
  trap gui_cleanup EXIT
  gui_work=$(mktemp -d "$BUILD_DIR/gui-work.XXXXXX")

  # A prefix that nothing ever runs in, made on first use and copied, so
  # that this test's registry and DPI stay its own and no other test's
  # files come and go while it is copied.
  "$SRC_DIR/tools/wine-run.sh" "$BUILD_DIR/gui-prefix-template" --prepare
  cp -a "$BUILD_DIR/gui-prefix-template" "$gui_work/prefix"
  rm -f "$gui_work/prefix/.ready"
  export WINEPREFIX=$gui_work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

  local fifo=$gui_work/display
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  gui_pids+=($!)
  local number
  read -r -t "$GUI_TIMEOUT" number <"$fifo" || fail "Xvfb did not start"
  export DISPLAY=:$number
  openbox --sm-disable >/dev/null 2>&1 &
  gui_pids+=($!)
  wait_until "the window manager" xprop -root _NET_SUPPORTING_WM_CHECK

  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
}

# wait_until WHAT COMMAND...: retries the command until it succeeds.
wait_until() {
  local what=$1; shift
  local deadline=$((SECONDS + GUI_TIMEOUT))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
    sleep 0.2
  done
}

# run_program DIR EXE ARGS...: starts a Windows program in DIR, in the background.
run_program() {
  local dir=$1; shift
  (cd "$dir" && exec wine "$@" >"$gui_work/program.log" 2>&1) &
  program_pid=$!
  gui_pids+=($program_pid)
}

# find_window NAME: the id of the visible window whose caption is exactly NAME.
find_window() {
  local name=$1 id
  for id in $(xdotool search --onlyvisible --name "^$(printf '%s' "$name" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null); do
    echo "$id"; return 0
  done
  return 1
}

wait_window() {
  local name=$1
  wait_until "a window \"$name\"" find_window "$name"
  find_window "$name"
}

caption_of() { xdotool getwindowname "$1"; }

# wait_caption ID TEXT
wait_caption() {
  local id=$1 text=$2
  wait_until "caption \"$text\" (now \"$(caption_of "$id" 2>/dev/null)\")" test "$(caption_of "$id")" = "$text"
}

# The window's client area on the root window: X Y WIDTH HEIGHT.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

screenshot() { import -window root "$1"; }

# pixel PNG X Y: the colour at a point as #RRGGBB.
pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | sed 's/^/#/'
}

# move_in ID X Y: the pointer to a point of the window's client area.
move_in() { xdotool mousemove --window "$1" "$2" "$3"; }
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# wait_image WINDOW BITMAP LEFT TOP WIDTH HEIGHT: waits until the bitmap's
# pixels stand exactly at that place of picSfondo (at 96 DPI, whose inner
# pixels start 4, 3 into the client area).
wait_image() {
  local id=$1 bitmap=$2 left=$3 top=$4 width=$5 height=$6 cx cy
  read -r cx cy _ _ < <(client_geometry "$id")
  convert "$bitmap" "$gui_work/expected-image.png"
  wait_until "$(basename "$bitmap") at $left,$top" sh -c '
    import -window root "$0/shot.png" &&
    convert "$0/shot.png" -crop "$1x$2+$3+$4" +repage "$0/actual-image.png" &&
    [ "$(compare -metric AE "$0/expected-image.png" "$0/actual-image.png" null: 2>&1)" = 0 ]' \
    "$gui_work" "$width" "$height" $((cx + 4 + left)) $((cy + 3 + top))
}

# wait_box NAME [OTHER]: the id of a visible window named NAME that is not
# the window OTHER (a message box may carry the main window's caption).
other_window() {
  local name=$1 other=${2:-} id
  for id in $(xdotool search --onlyvisible --name "^$(printf '%s' "$name" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$" 2>/dev/null); do
    [ "$id" != "$other" ] && { echo "$id"; return 0; }
  done
  return 1
}
wait_box() {
  wait_until "a box \"$1\"" other_window "$1" "${2:-}"
  other_window "$1" "${2:-}"
}

# answer_box NAME [OTHER]: waits for the box, gives it the keyboard (after
# another program's window has closed, the window manager may leave the
# focus nowhere) and presses Return, its default button.
answer_box() {
  local id
  id=$(wait_box "$1" "${2:-}")
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key Return
}
