#!/usr/bin/env bash
# Runs the patch tests that need a drive of their own: a read-only drive, a
# full drive and a disc scratched part-way. Wine lets root open a file with
# the read-only attribute for writing, so the read-only target lies on a
# tmpfs mounted read-only; the full drive is a small tmpfs filled to the
# last page; the scratched disc is a FUSE file system (tests/support/native/test-disc.c)
# whose patch file reads its first block and fails after it. All are
# reached through Z:, Wine's drive for the Unix root. Everything is
# unmounted and removed on every path.
# Usage: mounted_patch_test.sh WINE_RUN WINE_PREFIX TEST_EXE SCRATCHED_DISC_SOURCE
# Exits 77 (skipped) where mounting is not allowed.
set -euo pipefail
runner=$1 prefix=$2 exe=$3 scratched_source=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/mirel-patch-mounts.XXXXXX")
cleanup() {
  if mountpoint -q "$work/scratched"; then fusermount3 -u "$work/scratched" 2>/dev/null || umount -l "$work/scratched"; fi
  for dir in "$work/readonly" "$work/full"; do
    if mountpoint -q "$dir"; then umount "$dir" 2>/dev/null || umount -l "$dir"; fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mkdir "$work/readonly" "$work/full" "$work/scratched"

if ! mount -t tmpfs -o size=256k tmpfs "$work/readonly" 2>/dev/null; then
  echo "cannot mount a tmpfs here (not root?): skipped" >&2
  exit 77
fi
head -c 6000 /dev/zero | tr '\0' 'R' >"$work/readonly/munich.bgl"
mount -o remount,ro "$work/readonly"

mount -t tmpfs -o size=64k tmpfs "$work/full"
head -c 8192 /dev/zero | tr '\0' 'F' >"$work/full/munich.bgl"
# A simulator's folder for the copy to fill: the run's take-back acts only
# on folders the install writes into.
mkdir "$work/full/PILOTS"
# Fills what is left; dd stops with "No space left on device".
dd if=/dev/zero of="$work/full/filler" bs=4096 2>/dev/null || true

winepath() { printf 'Z:%s' "${1//\//\\}"; }

# The scratched disc, where this machine can mount FUSE file systems.
export MIREL_READONLY_DIR MIREL_FULL_DIR MIREL_SCRATCHED_DIR=
if [ -e /dev/fuse ] && pkg-config --exists fuse3 2>/dev/null; then
  gcc -O2 $(pkg-config --cflags fuse3) "$scratched_source" -o "$work/scratched-disc" $(pkg-config --libs fuse3)
  # mun_ptc.bin, 2,500 bytes of which the first 1,024 read.
  "$work/scratched-disc" mun_ptc.bin 2500 1024 0 "$work/scratched" -s -f 2>"$work/scratched.log" &
  for _ in $(seq 1 300); do mountpoint -q "$work/scratched" && break; sleep 0.1; done
  mountpoint -q "$work/scratched" || { cat "$work/scratched.log" >&2; echo "the scratched disc did not mount" >&2; exit 1; }
  MIREL_SCRATCHED_DIR=$(winepath "$work/scratched")
fi
MIREL_READONLY_DIR=$(winepath "$work/readonly")
MIREL_FULL_DIR=$(winepath "$work/full")
"$runner" "$prefix" "$exe"
