# A slow disc for the GUI tests (tests/support/native/test-disc.c): one large file that takes
# minutes to read, mounted with FUSE. Source after gui_start; the file
# system's process is stopped with the test's others, which unmounts it.
# shellcheck shell=bash

# slow_disc NAME MEBIBYTES MILLISECONDS: mounts the disc and sets slow_file
# to the file's Unix path.
slow_disc() {
  local mount=$gui_work/slow-disc
  mkdir -p "$mount"
  # shellcheck disable=SC2046 # the flags are words
  gcc -O2 $(pkg-config --cflags fuse3) "$SRC_DIR/tests/support/native/test-disc.c" -o "$gui_work/slow-disc-fs" \
    $(pkg-config --libs fuse3) || fail "the slow disc did not build"
  # Several threads: a read that waits holds up no other.
  local bytes=$(($2 * 1024 * 1024))
  "$gui_work/slow-disc-fs" "$1" "$bytes" "$bytes" "$3" "$mount" -f -o ro 2>"$gui_work/slow-disc.log" &
  gui_pids+=($!)
  wait_until "the slow disc to mount" mountpoint -q "$mount"
  slow_file=$mount/$1
}
