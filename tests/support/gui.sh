# The shell toolkit of the GUI tests and of tools/run.sh: a private Xvfb
# display with a window manager, a private Wine prefix at a chosen DPI,
# windows found by their exact caption, and the pointer put on a control
# by its name, so that no script knows where a control lies.
#
# A test is started as `script SRC BUILD [ARGS...]` and sources this file,
# which takes SRC and BUILD off the arguments: the test's own arguments then
# start at $1. Everything started here is stopped by process id at exit.
# shellcheck shell=bash
set -euo pipefail

SRC_DIR=$1
BUILD_DIR=$2
shift 2
GUI_TIMEOUT=${GUI_TIMEOUT:-60}
# The DPI that the prefix was set to; control places depend on it.
GUI_DPI=${GUI_DPI:-96}

gui_pids=()
gui_work=
program_pid=
gui_exit_steps=()

# gui_at_exit COMMAND: runs the command (a string for eval) at exit, before
# anything is stopped or removed: a file made immutable, or a folder made
# read-only, would keep the scratch folder from going.
gui_at_exit() { gui_exit_steps+=("$1"); }

gui_cleanup() {
  local status=$? step
  for step in "${gui_exit_steps[@]}"; do eval "$step" >/dev/null 2>&1 || true; done
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k >/dev/null 2>&1 || true; fi
  local pid
  for pid in "${gui_pids[@]}"; do kill "$pid" >/dev/null 2>&1 || true; done
  for pid in "${gui_pids[@]}"; do wait "$pid" >/dev/null 2>&1 || true; done
  [ -n "$gui_work" ] && rm -rf "$gui_work"
  exit "$status"
}

fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ] && [ -n "$gui_work" ]; then
    local shot
    shot=$BUILD_DIR/gui-failure-$(basename "$0" .sh).png
    import -window root "$shot" >/dev/null 2>&1 && echo "screenshot: $shot" >&2
  fi
  # A window that never becomes active, undecorated on the screenshot, is
  # one that no window manager looks after.
  if [ -n "${gui_wm_pid:-}" ] && ! kill -0 "$gui_wm_pid" 2>/dev/null; then
    echo "the window manager had ended: $(tail -n 5 "$gui_work/openbox.log" 2>/dev/null | tr '\n' ' ')" >&2
  fi
  exit 1
}

pass() { echo "PASS: $*"; }

# wait_until WHAT COMMAND...: retries the command until it succeeds, for at
# most GUI_TIMEOUT seconds. A command that sets gui_seen says what it saw
# last, for the failure message.
wait_until() {
  local what=$1; shift
  local deadline=$((SECONDS + GUI_TIMEOUT))
  gui_seen=
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "timed out after ${GUI_TIMEOUT}s waiting for $what${gui_seen:+ (last seen: $gui_seen)}"
    sleep 0.2
  done
}

# gui_obey_file_modes "$@": runs the test again, from its start, without
# root's overrides of file modes, so that Wine (and its server, started
# from it) is refused what an ordinary user is refused: a read-only folder
# stays unchanged. The tests run as root, which Unix modes never stop.
# Call it before anything is started, with the test's own arguments.
gui_obey_file_modes() {
  [ -n "${GUI_FILE_MODES_OBEYED:-}" ] && return 0
  exec env GUI_FILE_MODES_OBEYED=1 capsh --drop=cap_dac_override,cap_dac_read_search,cap_fowner -- \
    "$0" "$SRC_DIR" "$BUILD_DIR" "$@"
}

# --- Display, window manager and prefix -----------------------------------

# gui_start_display: a private Xvfb display and openbox on it (none with
# GUI_WINDOW_MANAGER=none), and the scratch folder $gui_work; everything is
# stopped and removed at exit.
gui_start_display() {
  trap gui_cleanup EXIT
  gui_work=$(mktemp -d "$BUILD_DIR/gui-work.XXXXXX")
  local fifo=$gui_work/display number
  mkfifo "$fifo"
  # -displayfd lets Xvfb pick a free display number, so that tests run side
  # by side without guessing numbers that another test may hold.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  gui_pids+=($!)
  read -r -t "$GUI_TIMEOUT" number <"$fifo" || fail "Xvfb did not start"
  export DISPLAY=:$number
  # GUI_WINDOW_MANAGER=none leaves the activation to Wine's own rules.
  [ "${GUI_WINDOW_MANAGER:-openbox}" = none ] && return 0
  openbox --sm-disable >"$gui_work/openbox.log" 2>&1 &
  gui_wm_pid=$!
  gui_pids+=($!)
  wait_until "the window manager" xprop -root _NET_SUPPORTING_WM_CHECK
}

# gui_private_prefix [DPI]: a copy of the build's GUI prefix, at that DPI
# (96 when not given), becomes WINEPREFIX.
gui_private_prefix() {
  # A prefix that nothing ever runs in, made on first use and copied, so
  # that this test's registry and DPI stay its own and no other test's
  # files come and go while it is copied.
  "$SRC_DIR/tools/wine-run.sh" "$BUILD_DIR/gui-prefix-template" --prepare
  cp -a "$BUILD_DIR/gui-prefix-template" "$gui_work/prefix"
  rm -f "$gui_work/prefix/.ready"
  export WINEPREFIX=$gui_work/prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # The day the programs take for today (the launcher reads MIREL_TODAY):
  # a fixed one, a summer's, unless the test chose its own, so that no test
  # depends on the day it runs.
  export MIREL_TODAY=${MIREL_TODAY:-2024-07-15}
  gui_set_dpi "${1:-96}"
}

# gui_set_dpi DPI: the DPI of the prefix for the programs started from now
# on, so that one display can show the same program at several DPIs. No
# program of the prefix may be running.
gui_set_dpi() {
  GUI_DPI=$1
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$GUI_DPI" /f >/dev/null 2>&1
  wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$GUI_DPI" /f >/dev/null 2>&1
  wine_ended
}

# gui_set_caption_height TWIPS: the height of the title bars, as the
# system's own setting gives it: negative twips (-345 are 23 pixels at 96
# DPI, and grow with the DPI), for the programs started from now on.
gui_set_caption_height() {
  GUI_CAPTION_TWIPS=$1
  wine reg add 'HKCU\Control Panel\Desktop\WindowMetrics' /v CaptionHeight /t REG_SZ /d "$1" /f >/dev/null 2>&1
  wine_ended
}

# gui_start [DPI]: the display and a private prefix at that DPI.
gui_start() {
  gui_start_display
  gui_private_prefix "${1:-96}"
}

# --- Programs ---------------------------------------------------------------

# run_program DIR EXE ARGS...: starts a Windows program in DIR, in the
# background; its standard output is kept for program_output.
run_program() {
  local dir=$1; shift
  (cd "$dir" && exec wine "$@" >"$gui_work/program.out" 2>"$gui_work/program.log") &
  program_pid=$!
  gui_pids+=("$program_pid")
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# stop_program: ends the program that run_program started last.
stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
}

# wine_ended: waits until every program of the prefix has ended, and its
# Wine server with them; a run that never ends is a failure that names what
# still runs, not a test that waits for ever.
wine_ended() {
  timeout "$((GUI_TIMEOUT * 2))" wineserver -w && return 0
  fail "the prefix's programs did not end: $(pgrep -a -f '\.exe' | tr '\n' ';')"
}

# program_output: what the program has written so far, without the CRs.
program_output() { tr -d '\r' <"$gui_work/program.out" 2>/dev/null || true; }

# output_line N: waits until the program has written N lines; gives line N.
output_line() {
  wait_until "line $1 of the program's output" gui_output_has_lines "$1"
  program_output | sed -n "$1p"
}
gui_output_has_lines() {
  gui_seen=$(program_output | tail -n 1)
  [ "$(program_output | wc -l)" -ge "$1" ]
}

# message N [FILE]: message N of a language file, as the program reads a
# plain line of it: the text after the number, blanks trimmed; a later line
# of the same number wins. FILE defaults to the English file of $disc.
message() {
  local file=${2:-${disc:-}/mrlaunch.eng}
  tr -d '\r' <"$file" | sed -n "s/^$1 \(.*\)$/\1/p" | sed 's/^ *//; s/ *$//' | tail -n 1
}

# --- Windows ----------------------------------------------------------------

# find_window NAME [EXCEPT]: the id of a visible window whose caption is
# exactly NAME and that is not the window EXCEPT (a message box may carry
# its owner's caption).
find_window() {
  local name=$1 except=${2:-} pattern id
  # shellcheck disable=SC2016 # the $ is one of the characters escaped
  pattern="^$(printf '%s' "$name" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  # xdotool matches names without regard to case: the caption is compared
  # once more as it is.
  for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
    [ "$id" != "$except" ] && [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$name" ] && { echo "$id"; return 0; }
  done
  return 1
}

# wait_window NAME [EXCEPT]: waits for such a window and gives its id.
wait_window() {
  wait_until "a window \"$1\"" find_window "$1" "${2:-}"
  find_window "$1" "${2:-}"
}

# wait_next_window ID: waits until the program of the window ID shows a
# visible window other than ID, and gives its id: the window that the
# program brings up next, whatever its caption says at that moment.
wait_next_window() {
  wait_until "another window of the program of window $1" gui_next_window "$1"
  gui_next_window "$1"
}
gui_next_window() {
  local pid id
  pid=$(xdotool getwindowpid "$1" 2>/dev/null) || return 1
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$id" != "$1" ] && { echo "$id"; return 0; }
  done
  return 1
}

# wait_window_gone NAME: waits until no visible window has that caption.
wait_window_gone() {
  wait_until "the window \"$1\" to close" gui_no_window "$1"
}
gui_no_window() { ! find_window "$1"; }

caption_of() { xdotool getwindowname "$1"; }

# wait_caption ID TEXT
wait_caption() {
  wait_until "caption \"$2\"" gui_caption_is "$1" "$2"
}
gui_caption_is() {
  gui_seen=\"$(caption_of "$1" 2>/dev/null)\"
  [ "$gui_seen" = "\"$2\"" ]
}

# press_key ID KEY: gives the window the keyboard and presses the key. After
# another window has closed, the window manager may leave the focus nowhere.
# The key goes once, after the window has become active or a while has
# passed; key_to below sends it again when its effect does not come.
press_key() {
  local until=$((SECONDS + ${GUI_SLICE:-10}))
  timeout "$GUI_TIMEOUT" xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  while ! gui_is_active "$1" && [ $SECONDS -lt $until ]; do
    xdotool windowactivate "$1" >/dev/null 2>&1 || true
    sleep 0.2
  done
  xdotool key "$2"
}

# answer_box NAME [EXCEPT]: waits for a box and presses Return, its default
# button, until the box has gone.
answer_box() {
  local id
  id=$(wait_window "$1" "${2:-}")
  close_with_key "$id" Return "the box \"$1\""
}

# answer_box_yes NAME [EXCEPT]: waits for a question and answers Yes by its
# access key, until the box has gone: for a question whose default is No.
answer_box_yes() {
  local id
  id=$(wait_window "$1" "${2:-}")
  close_with_key "$id" y "the box \"$1\""
}

# choose_language I: waits for the language window and clicks button I.
choose_language() {
  local langua
  langua=$(wait_window "LANGUAGE SELECTION")
  click_on "$langua" "btnLanguage($1)"
}

# The drop-down list of a combo box is a window of its own, unmanaged and
# without a caption, of the same process as the window it belongs to.
drop_down_of() {
  local pid w
  pid=$(xdotool getwindowpid "$1") || return 1
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ "$w" != "$1" ] && [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] && { echo "$w"; return 0; }
  done
  return 1
}
no_drop_down() { ! drop_down_of "$1"; }

# wait_drop_down ID / wait_drop_down_gone ID: a combo box of the window ID
# has dropped its list down / has closed it.
wait_drop_down() { wait_until "a drop-down list of window $1" drop_down_of "$1"; }
wait_drop_down_gone() { wait_until "the drop-down list of window $1 to close" no_drop_down "$1"; }

# client_geometry ID: the window's client area on the screen: X Y WIDTH HEIGHT.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# client_gaps ID: how far the window's client area lies from the screen's
# edges: LEFT RIGHT TOP BOTTOM, in pixels.
client_gaps() {
  local x y w h sw sh
  read -r x y w h < <(client_geometry "$1")
  read -r sw sh < <(xdotool getdisplaygeometry)
  echo "$x" $((sw - x - w)) "$y" $((sh - y - h))
}

# wait_centred ID WHAT: waits until the window stands in the middle of the
# screen, frame included. Its frame is the system's, which the script does
# not know, so the client area is judged: as far from the left as from the
# right (a pixel apart for an odd difference), and lower than the middle
# by half the title bar: its gap above less its gap below lies within a few
# pixels of the caption height that gui_set_caption_height set.
wait_centred() {
  wait_until "$2 to stand in the middle of the screen" gui_centred "$1"
}
gui_centred() {
  local left right top bottom caption
  read -r left right top bottom < <(client_gaps "$1")
  caption=$(awk -v t="${GUI_CAPTION_TWIPS:?set a caption height first}" -v d="$GUI_DPI" \
    'BEGIN { printf "%d", -t * d / 1440 + 0.5 }')
  gui_seen="gaps left $left right $right top $top bottom $bottom, caption $caption"
  [ $((left - right)) -ge -1 ] && [ $((left - right)) -le 1 ] &&
    [ $((top - bottom)) -ge $((caption - 4)) ] && [ $((top - bottom)) -le $((caption + 4)) ]
}

# active_window: the window that has the activation, as the window manager
# tells it.
active_window() { xdotool getactivewindow 2>/dev/null; }

# wait_active ID WHAT: waits until the window ID is the active one.
wait_active() {
  wait_until "$2 to be the active window" gui_is_active "$1"
}
gui_is_active() {
  gui_seen="window $(active_window || echo none) active, not $1"
  [ "$(active_window)" = "$1" ]
}

# --- Controls ---------------------------------------------------------------
#
# A control is named as the program names it: the main window's eleven
# controls and picSfondo (its inner area), 'btnLanguage(I)' of the language
# window, and drive1, dir1, btnCancel and btnOK of the directory chooser.
# Their places are those of the design, brought to the DPI in force the way
# the program brings them there; a test never adds up offsets itself.

# twips_to_pixels TWIPS: pixels at the DPI in force, a half to the even
# neighbour, as the platform places a window.
twips_to_pixels() {
  awk -v t="$1" -v d="$GUI_DPI" 'BEGIN { v = t * d / 1440; f = int(v); r = v - f;
    if (r > 0.5 || (r == 0.5 && f % 2 == 1)) f++; print f }'
}

# The main window's controls: left top width height, in pixels inside
# picSfondo. They are pixels at every DPI: picSfondo's coordinates are
# pixels, and start-up scales each control back to its design pixels.
declare -gA gui_main_layout=(
  [picSfondo]="0 0 361 446"
  [ImgInstCessnaOn]="52 160 256 76" [imgWinterOn]="216 51 48 90" [imgSummerOn]="277 51 48 90"
  [imgFallOn]="310 51 48 90" [imgTrashcanOn]="319 379 42 55" [lblSeason]="216 145 113 24"
  [imgInstAboutOn]="130 0 99 46" [imgSeasonAboutOn]="129 0 103 51" [imgNoSpace]="134 58 96 104"
  [imgSpringOn]="247 51 48 90" [imgSeasonCessnaOn]="7 109 169 86"
)

# The chooser's controls, in design twips: left top width height.
declare -gA gui_chooser_layout=(
  [drive1]="135 135 4650 315" [dir1]="135 585 4635 2505"
  [btnCancel]="120 3495 1365 495" [btnOK]="3285 3495 1455 480"
)

# gui_place CONTROL: sets place_left, place_top, place_width and
# place_height to the control's place in its window's client area, in
# pixels at the DPI in force. It runs in the test's own shell, so that a
# wrong name ends the test.
gui_place() {
  local control=$1
  if [ -n "${gui_main_layout[$control]:-}" ]; then
    # picSfondo lies at 30, 15 twips on the form, which the platform puts
    # at the nearest pixel, and has a border of 2 pixels.
    read -r place_left place_top place_width place_height <<<"${gui_main_layout[$control]}"
    place_left=$((place_left + $(twips_to_pixels 30) + 2))
    place_top=$((place_top + $(twips_to_pixels 15) + 2))
  elif [ -n "${gui_chooser_layout[$control]:-}" ]; then
    # Places and sizes alike stay in twips.
    read -r place_left place_top place_width place_height <<<"${gui_chooser_layout[$control]}"
    place_left=$(twips_to_pixels "$place_left") place_top=$(twips_to_pixels "$place_top")
    place_width=$(twips_to_pixels "$place_width") place_height=$(twips_to_pixels "$place_height")
  elif [ "$control" = Picture1 ]; then
    # The credits window's picture box: at 12, 24 twips on the form, with a
    # border of 2 pixels around the 361 x 446 picture.
    place_left=$(($(twips_to_pixels 12) + 2)) place_top=$(($(twips_to_pixels 24) + 2))
    place_width=361 place_height=446
  elif [[ $control =~ ^btnLanguage\(([0-6])\)$ ]]; then
    # Designed at 720, 360 + 480 i twips, 1695 x 375; places and sizes alike
    # stay in twips.
    place_left=$(twips_to_pixels 720) place_top=$(twips_to_pixels $((360 + 480 * BASH_REMATCH[1])))
    place_width=$(twips_to_pixels 1695) place_height=$(twips_to_pixels 375)
  else
    fail "no control named \"$control\""
  fi
}

# gui_point CONTROL [DX DY]: sets point_x and point_y to a point of the
# control in its window's client area: DX, DY from its top left corner,
# its centre when not given.
gui_point() {
  gui_place "$1"
  point_x=$((place_left + ${2:-$((place_width / 2))}))
  point_y=$((place_top + ${3:-$((place_height / 2))}))
}

# control_place CONTROL: prints LEFT TOP WIDTH HEIGHT in the client area.
control_place() {
  gui_place "$1"
  echo "$place_left" "$place_top" "$place_width" "$place_height"
}

# screen_point ID CONTROL [DX DY]: prints that point's X Y on the screen.
screen_point() {
  local cx cy
  gui_point "${@:2}"
  read -r cx cy _ _ < <(client_geometry "$1")
  echo $((cx + point_x)) $((cy + point_y))
}

# move_to ID CONTROL [DX DY], click_on ID CONTROL [DX DY],
# double_click_on ID CONTROL [DX DY]: the pointer to a point of a control.
move_to() {
  gui_point "${@:2}"
  xdotool mousemove --window "$1" "$point_x" "$point_y" 2>/dev/null || fail "no window $1 for the pointer on $2"
}
click_on() {
  gui_point "${@:2}"
  xdotool mousemove --window "$1" "$point_x" "$point_y" click 1 2>/dev/null || fail "no window $1 for the pointer on $2"
}
# click_and_park ID CONTROL [DX DY]: clicks a point of a control and puts
# the pointer in the screen's top right corner in the same breath, so that
# a window which the click brings up does not appear under the pointer.
click_and_park() {
  local width
  gui_point "${@:2}"
  read -r width _ < <(xdotool getdisplaygeometry)
  xdotool mousemove --window "$1" "$point_x" "$point_y" click 1 mousemove $((width - 1)) 0 2>/dev/null ||
    fail "no window $1 for the pointer on $2"
}
double_click_on() {
  gui_point "${@:2}"
  xdotool mousemove --window "$1" "$point_x" "$point_y" click --repeat 2 --delay 80 1 2>/dev/null || fail "no window $1 for the pointer on $2"
}

# --- The screen ---------------------------------------------------------------

screenshot() { import -window root "$1"; }

# window_shot ID PNG: the window as the user sees it, with the frame that the
# window manager draws around it, cut out of the screen. The PNG records the
# DPI in force and no time stamps, so that a picture made again of the same
# screen is the same file.
window_shot() {
  local x y w h left right top bottom
  read -r x y w h < <(client_geometry "$1")
  # Unmanaged windows (menus, drop-down lists) have no frame.
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
    sed -n 's/^.*= *//p' | tr -d ',') || true
  left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
  import -window root "$gui_work/window-shot.png"
  convert "$gui_work/window-shot.png" \
    -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" +repage \
    -units PixelsPerInch -density "$GUI_DPI" -define png:exclude-chunks=date,time "$2"
}

# pixel PNG X Y: the colour at a point of a screenshot as #RRGGBB.
pixel() {
  convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | sed 's/^/#/'
}

# control_shot ID CONTROL PNG: the control's place on the screen now.
control_shot() {
  local cx cy
  read -r cx cy _ _ < <(client_geometry "$1")
  gui_place "$2"
  import -window root "$gui_work/control-shot.png" &&
    convert "$gui_work/control-shot.png" \
      -crop "${place_width}x$place_height+$((cx + place_left))+$((cy + place_top))" +repage "$3"
}

# wait_changed ID CONTROL PNG: waits until the control's place on the screen
# differs from the shot PNG taken of it before.
wait_changed() {
  gui_place "$2"
  wait_until "$2 to change on the screen" gui_changed "$@"
}
gui_changed() {
  control_shot "$1" "$2" "$gui_work/changed.png" &&
    [ "$(compare -metric AE "$3" "$gui_work/changed.png" null: 2>&1)" != 0 ]
}

# image_part_shown ID BITMAP CONTROL LEFT TOP WIDTH HEIGHT: whether that
# part of the bitmap, in the bitmap's own pixels, stands exactly at the same
# place of the control now. A part away from the images that a screen may
# light tells one background from another whatever is lit.
image_part_shown() {
  local cx cy
  read -r cx cy _ _ < <(client_geometry "$1") || return 1
  gui_place "$3"
  import -window root "$gui_work/part-shot.png" || return 1
  convert "$gui_work/part-shot.png" -crop "${6}x$7+$((cx + place_left + $4))+$((cy + place_top + $5))" +repage \
    "$gui_work/part-actual.png" || return 1
  convert "$2" -crop "${6}x$7+$4+$5" +repage "$gui_work/part-expected.png" || return 1
  gui_seen="$(compare -metric AE "$gui_work/part-expected.png" "$gui_work/part-actual.png" null: 2>&1) pixels of $(basename "$2") differ"
  [ "$gui_seen" = "0 pixels of $(basename "$2") differ" ]
}

# wait_image ID BITMAP CONTROL: waits until the bitmap's pixels stand
# exactly at the control's place.
wait_image() {
  gui_place "$3"
  convert "$2" "$gui_work/expected-image.png"
  wait_until "$(basename "$2") at the place of $3" gui_image_shown "$1" "$3"
}
gui_image_shown() {
  control_shot "$1" "$2" "$gui_work/actual-image.png" || return 1
  gui_seen="$(compare -metric AE "$gui_work/expected-image.png" "$gui_work/actual-image.png" null: 2>&1) pixels differ"
  [ "$gui_seen" = "0 pixels differ" ]
}

# wait_picture_whole ID BITMAP CONTROL: waits until the bitmap's last row
# and its right column stand on the screen exactly where the control puts
# them: a client area that the window's frame cuts short shows neither.
wait_picture_whole() {
  gui_place "$3"
  convert "$2" -crop "${place_width}x1+0+$((place_height - 1))" +repage "$gui_work/expected-row.png"
  convert "$2" -crop "1x$place_height+$((place_width - 1))+0" +repage "$gui_work/expected-column.png"
  wait_until "the last row and column of $(basename "$2") at the place of $3" gui_picture_whole "$1" "$3"
}
gui_picture_whole() {
  local cx cy x y row column
  read -r cx cy _ _ < <(client_geometry "$1")
  gui_place "$2"
  x=$((cx + place_left)) y=$((cy + place_top))
  screenshot "$gui_work/whole.png" || return 1
  convert "$gui_work/whole.png" -crop "${place_width}x1+$x+$((y + place_height - 1))" +repage "$gui_work/row.png"
  convert "$gui_work/whole.png" -crop "1x$place_height+$((x + place_width - 1))+$y" +repage "$gui_work/column.png"
  row=$(compare -metric AE "$gui_work/expected-row.png" "$gui_work/row.png" null: 2>&1)
  column=$(compare -metric AE "$gui_work/expected-column.png" "$gui_work/column.png" null: 2>&1)
  gui_seen="$row pixels of the last row and $column of the right column differ"
  [ "$row" = 0 ] && [ "$column" = 0 ]
}

# foreground_is CAPTION: whether the system's foreground window, as a
# program in the prefix sees it, has that caption. Wine 8 keeps an
# activation that one program gives another's window to itself and does not
# pass it on to the window manager, whose active window then stays where
# it was.
foreground_is() {
  gui_seen=$(wine "$BUILD_DIR/tests/gui/app/foreground_window.exe" 2>/dev/null | tr -d '\r')
  [ "$gui_seen" = "$1" ]
}

# --- Keys and activation that hold under load ----------------------------
#
# Under load a request to the window manager or a key press can go astray:
# an activation is made after the key was sent, or the key reaches the
# window that was active a moment before. Each of these does its step,
# checks that it took, and does it again when it did not.

# GUI_SLICE: how long one try waits for its effect before it is made again.
GUI_SLICE=${GUI_SLICE:-10}

# again_until WHAT ACTION... -- CHECK...: runs ACTION, then waits for CHECK
# to succeed; when it has not after GUI_SLICE seconds, runs ACTION again,
# for at most GUI_TIMEOUT seconds in all. ACTION's own failure only means
# another try.
again_until() {
  local what=$1 action=() deadline next
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do action+=("$1"); shift; done
  [ $# -gt 0 ] || fail "again_until $what: no -- before the check"
  shift
  deadline=$((SECONDS + GUI_TIMEOUT))
  gui_seen=
  local tries=0
  while :; do
    # Told on the error output, which a failing test shows.
    [ $((tries += 1)) -eq 1 ] || echo "again (try $tries): $what${gui_seen:+ (last seen: $gui_seen)}" >&2
    "${action[@]}" >/dev/null 2>&1 || true
    next=$((SECONDS + GUI_SLICE))
    while ! "$@" >/dev/null 2>&1; do
      [ $SECONDS -lt $deadline ] ||
        fail "timed out after ${GUI_TIMEOUT}s waiting for $what${gui_seen:+ (last seen: $gui_seen)}"
      [ $SECONDS -lt $next ] || continue 2
      sleep 0.2
    done
    return 0
  done
}

# window_shown ID: whether the window is mapped and viewable.
window_shown() { xwininfo -id "$1" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; }
window_not_shown() { ! window_shown "$1"; }

gui_request_activation() { timeout "$GUI_SLICE" xdotool windowactivate "$1"; }

# key_to ID KEY WHAT CHECK...: presses KEY in the window ID, once it is the
# active window, and waits for CHECK, its effect; when that does not come,
# and the window is still shown, the key was lost: all again. A key is
# never sent while another window is active, where it would act on that
# window instead.
key_to() {
  local id=$1 key=$2 what=$3
  shift 3
  again_until "$what" gui_key_once "$id" "$key" -- "$@"
}
gui_key_once() {
  local until=$((SECONDS + GUI_SLICE / 2))
  window_shown "$1" || return 0
  until gui_is_active "$1"; do
    [ $SECONDS -lt $until ] || return 1
    gui_request_activation "$1" || true
    sleep 0.2
  done
  xdotool key "$2"
}

# close_with_key ID KEY WHAT: presses KEY in the window until it has gone.
close_with_key() { key_to "$1" "$2" "$3 to close on $2" window_not_shown "$1"; }

# pointer_to_corner: the pointer in the screen's top left corner, checked.
pointer_to_corner() {
  again_until "the pointer in the screen's corner" xdotool mousemove 0 0 -- gui_pointer_at 0 0
}
gui_pointer_at() {
  local X Y WINDOW SCREEN
  eval "$(xdotool getmouselocation --shell 2>/dev/null | grep -E '^[XY]=')"
  gui_seen="the pointer at ${X:-?},${Y:-?}"
  [ "${X:-}" = "$1" ] && [ "${Y:-}" = "$2" ]
}
