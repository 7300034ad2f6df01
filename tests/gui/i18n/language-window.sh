#!/usr/bin/env bash
# The language window with only the Italian and the German file: buttons 1
# and 3 at their design places, a gap where the others would be; a click
# where a missing language's button would stand does nothing, a click on a
# shown button answers its index and closes the window.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
dpi=$1
gui_start "$dpi"
run_program "$BUILD_DIR" "$BUILD_DIR/tests/gui/i18n/langua_harness.exe" 0101000
id=$(wait_window "LANGUAGE SELECTION")

# A shown button has a light top edge and a dark bottom edge, unlike the
# window's face beside it; where a missing button would stand there is
# neither.
shot=$gui_work/langua.png
edge_colours() {
  local button="btnLanguage($1)" height x y
  read -r _ _ _ height < <(control_place "$button")
  read -r x y < <(screen_point "$id" "$button" -24 $((height / 2))); pixel "$shot" "$x" "$y"
  read -r x y < <(screen_point "$id" "$button" 50 0); pixel "$shot" "$x" "$y"
  read -r x y < <(screen_point "$id" "$button" 50 $((height - 1))); pixel "$shot" "$x" "$y"
}
drawn() { local face top bottom; { read -r face; read -r top; read -r bottom; } < <(edge_colours "$1"); [ "$top" != "$face" ] && [ "$bottom" != "$face" ]; }
blank() { local face top bottom; { read -r face; read -r top; read -r bottom; } < <(edge_colours "$1"); [ "$top" = "$face" ] && [ "$bottom" = "$face" ]; }
shown_buttons_drawn() { screenshot "$shot" && drawn 1 && drawn 3; }

wait_until "buttons 1 and 3 to be drawn at their design places at $dpi DPI" shown_buttons_drawn
cp "$shot" "$BUILD_DIR/gui-language-window-$dpi.png"
for i in 0 2 4 5 6; do
  blank $i || fail "something is drawn where the missing button $i would be at $dpi DPI"
done
pass "only buttons 1 and 3 are shown, at their design places"

# A click that a hidden button took would answer before German does.
for i in 0 2 4 5 6; do click_on "$id" "btnLanguage($i)"; done
click_on "$id" 'btnLanguage(3)'
answer=$(output_line 1)
[ "$answer" = "language 3" ] || fail "the answer was \"$answer\""
wait_until "the window to close after its answer" program_ended
[ "$(program_output)" = "language 3" ] || fail "more than one answer: $(program_output)"
pass "clicks into the gaps do nothing; a click on button 3 answers language 3"
