# A slow disc for the GUI tests (tests/support/native/test-disc.c): one large file that takes
# minutes to read, mounted with FUSE. Source after gui_start; the file
# system's process is stopped with the test's others, which unmounts it.
# shellcheck shell=bash

# slow_disc NAME MEBIBYTES MILLISECONDS [READABLE_MEBIBYTES]: mounts a disc
# of its own and sets slow_file to the file's Unix path. With READABLE
# given, a read past that many mebibytes fails, as on a disc scratched
# part-way.
slow_disc() {
  local mount=$gui_work/slow-disc-$1
  mkdir -p "$mount"
  if [ ! -x "$gui_work/slow-disc-fs" ]; then
    # shellcheck disable=SC2046 # the flags are words
    gcc -O2 $(pkg-config --cflags fuse3) "$SRC_DIR/tests/support/native/test-disc.c" -o "$gui_work/slow-disc-fs" \
      $(pkg-config --libs fuse3) || fail "the slow disc did not build"
  fi
  # Several threads: a read that waits holds up no other.
  local bytes=$(($2 * 1024 * 1024))
  local readable=$((${4:-$2} * 1024 * 1024))
  "$gui_work/slow-disc-fs" "$1" "$bytes" "$readable" "$3" "$mount" -f -o ro 2>"$gui_work/slow-disc-$1.log" &
  gui_pids+=($!)
  wait_until "the slow disc to mount" mountpoint -q "$mount"
  slow_file=$mount/$1
}
