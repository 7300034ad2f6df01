#!/usr/bin/env bash
# A long copy in the main window: while it runs, the caption shows the file
# being copied and the progress, and it moves on, so that the caption is a
# live progress display and not a frozen window; the caption that the copy
# leaves names its last file at 100%, however few of the captions between
# were shown.
# shellcheck source=../../support/gui.sh
source "$(dirname "$0")/../../support/gui.sh"
gui_start 96
harness=$BUILD_DIR/tests/gui/commands/copy_harness.exe
src=$gui_work/source; dst=$gui_work/target
mkdir -p "$src" "$dst"
for i in $(seq -w 1 400); do head -c 65536 /dev/zero >"$src/f$i.bin"; done
winSrc=$(winepath -w "$src")\\; winDst=$(winepath -w "$dst")\\

run_program "$gui_work" "$harness" "$winSrc" "$winDst"
id=$(wait_window "copy ready")
click_on "$id" picSfondo
log=$gui_work/captions.txt
: >"$log"
deadline=$((SECONDS + GUI_TIMEOUT))
while [ $SECONDS -lt $deadline ]; do
  caption=$(caption_of "$id" 2>/dev/null || true)
  echo "$caption" >>"$log"
  [ "$caption" = "copy done" ] && break
done
grep -qx "copy done" "$log" || fail "the copy did not end: $(tail -1 "$log")"
progress=$(grep -E '^Copying f[0-9]+\.bin [ 0-9]+%$' "$log" | sort -u)
count=$(printf '%s\n' "$progress" | grep -c . || true)
[ "$count" -ge 3 ] || fail "only $count progress captions were seen during the copy"
# The percentages seen rise as the copy goes on.
grep -E '^Copying' "$log" | sed 's/.* \([0-9]*\)%$/\1/' | awk 'NR > 1 && $1 < last { bad = 1 } { last = $1 } END { exit bad }' ||
  fail "the progress went backwards"
[ "$(ls "$dst" | wc -l)" = 400 ] || fail "not every file arrived"
pass "$count different progress captions were read while the copy ran"
left=$(program_output | sed -n 's/^caption //p')
last=$(program_output | sed -n 's/^last file //p')
[ -n "$last" ] && [ "$left" = "Copying $last 100%" ] || fail "the copy left the caption \"$left\""
pass "the caption the copy leaves names its last file at 100%"
