#!/usr/bin/env bash
# Runs the library's drive tests on drives that refuse writes for real:
#   R:  a read-only file system (the library's folder cannot be written)
#   S:  a writable file system whose library file is a read-only bind mount
#       (a temporary file can be made beside it, but it cannot be replaced)
#   T:  a nearly full file system
# Root is no obstacle to Unix permissions, so mounts are the only way to
# make a file truly unwritable. Everything is undone on every way out.
# Usage: library_drives.sh WINE_RUN PREFIX TEST_EXE WORK_DIR
set -euo pipefail
wine_run=$1 prefix=$2 exe=$3 work=$4

cleanup() {
  set +e
  for letter in r s t; do
    link="$prefix/dosdevices/$letter:"
    if [ -L "$link" ] && [[ "$(readlink "$link")" == "$work"/* ]]; then rm -f "$link"; fi
  done
  for point in "$work/s/lib/world.vis" "$work/r" "$work/s" "$work/t"; do
    if mountpoint -q "$point" 2>/dev/null || grep -q " $point " /proc/mounts; then
      umount "$point" 2>/dev/null || umount -l "$point"
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
# A signal ends the script through its exit, and so through the clean-up.
trap 'exit 130' INT TERM HUP
cleanup  # what a killed run may have left

mkdir -p "$work"
# The file every drive starts with, made by the test program itself; this
# also makes the Wine prefix when it is not there yet.
"$wine_run" "$prefix" "$exe" --write-library "Z:${work//\//\\}\\world.vis"

for drive in r s t; do
  mkdir -p "$work/$drive"
done
mount -t tmpfs -o size=256k tmpfs "$work/r"
mount -t tmpfs -o size=256k tmpfs "$work/s"
mount -t tmpfs -o size=256k tmpfs "$work/t"
for drive in r s t; do
  mkdir "$work/$drive/lib"
  cp "$work/world.vis" "$work/$drive/lib/world.vis"
done

mount -o remount,ro "$work/r"
mount --bind "$work/s/lib/world.vis" "$work/s/lib/world.vis"
mount -o remount,ro,bind "$work/s/lib/world.vis"
# Leave 16 KiB free on T: so that a write starts and then runs out.
free=$(df --output=avail -B1 "$work/t" | tail -1)
head -c $((free - 16384)) /dev/zero > "$work/t/filler"

ln -sfn "$work/r" "$prefix/dosdevices/r:"
ln -sfn "$work/s" "$prefix/dosdevices/s:"
ln -sfn "$work/t" "$prefix/dosdevices/t:"

export MIREL_READONLY_FOLDER='R:\lib'
export MIREL_READONLY_FILE_FOLDER='S:\lib'
export MIREL_FULL_FOLDER='T:\lib'
"$wine_run" "$prefix" "$exe"
