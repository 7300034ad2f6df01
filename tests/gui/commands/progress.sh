# The progress panel's places, as the program lays it out: a panel over the
# lower part of the main window's picture, held inside the picture and
# above its trash image, and its Cancel button. Source after gui_start;
# progress_layout adds progressPanel and btnProgressCancel to the main
# window's controls for the DPI in force, so that click_on and control_shot
# find them by name.
# shellcheck shell=bash

progress_layout() {
  local pictureWidth pictureHeight trashTop width height left top bottom
  read -r _ _ pictureWidth pictureHeight <<<"${gui_main_layout[picSfondo]}"
  read -r _ trashTop _ _ <<<"${gui_main_layout[imgTrashcanOn]}"
  # Designed at 4800 x 1125 twips inside a border of a pixel each side,
  # 8 pixels from the picture's edges at most.
  width=$(($(twips_to_pixels 4800) + 2)) height=$(($(twips_to_pixels 1125) + 2))
  [ "$width" -le $((pictureWidth - 16)) ] || width=$((pictureWidth - 16))
  [ "$height" -le $((pictureHeight - 16)) ] || height=$((pictureHeight - 16))
  # Its lower edge 8 pixels above the trash image, unless that would take
  # its top edge out of the picture.
  bottom=$((trashTop - 8))
  [ "$bottom" -ge $((height + 8)) ] || bottom=$((height + 8))
  left=$(((pictureWidth - width) / 2)) top=$((bottom - height))
  gui_main_layout[progressPanel]="$left $top $width $height"
  # The button: 1125 x 345 twips, 120 from the client area's right edge
  # and 390 from its top.
  gui_main_layout[btnProgressCancel]="$((left + 1 + width - 2 - $(twips_to_pixels 1245))) \
$((top + 1 + $(twips_to_pixels 390))) $(twips_to_pixels 1125) $(twips_to_pixels 345)"
}

# progress_shown ID BITMAP: whether the panel covers its place, where the
# background BITMAP shows while it is hidden.
progress_shown() {
  local left top width height
  read -r left top width height <<<"${gui_main_layout[progressPanel]}"
  ! image_part_shown "$1" "$2" picSfondo "$left" "$top" "$width" "$height"
}
progress_hidden() { ! progress_shown "$@"; }

# cursor_shape: the pointer's shape on the screen now, as a short text
# (cursor-shape.c), built on first use.
cursor_shape() {
  if [ ! -x "$gui_work/cursor-shape" ]; then
    # shellcheck disable=SC2046 # the flags are words
    gcc -O2 "$SRC_DIR/tests/gui/commands/cursor-shape.c" -o "$gui_work/cursor-shape" $(pkg-config --libs x11 xfixes) ||
      fail "the pointer's reader did not build"
  fi
  "$gui_work/cursor-shape"
}

# pointer_shape_is ID CONTROL DX DY SHAPE / pointer_shape_is_not ...: puts
# the pointer on that point of the control, a pixel aside each other try,
# and compares the shape shown then. Each try moves the pointer afresh: a
# window takes a new shape only from a move over it, and one move made
# while the window was not looking at its queue, or before the control
# was there, would otherwise be waited on for ever.
gui_pointer_nudge=0
pointer_shape_is() { gui_pointer_shape "$@" && [ "$gui_seen" = "$5" ]; }
pointer_shape_is_not() { gui_pointer_shape "$@" && [ "$gui_seen" != "$5" ]; }
gui_pointer_shape() {
  gui_pointer_nudge=$((1 - gui_pointer_nudge))
  gui_point "$2" "$3" $(($4 + gui_pointer_nudge))
  xdotool mousemove --window "$1" "$point_x" "$point_y" 2>/dev/null || return 1
  gui_seen=$(cursor_shape)
}
