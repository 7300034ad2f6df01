#!/usr/bin/env bash
# Runs the patch tests that need a read-only drive and a full drive. Wine
# lets root open a file with the read-only attribute for writing, so the
# read-only target lies on a tmpfs mounted read-only; the full drive is a
# small tmpfs filled to the last page. Both are reached through Z:, Wine's
# drive for the Unix root. Everything is unmounted and removed on every path.
# Usage: mounted_patch_test.sh TEST_EXE WINE_PREFIX WINE_RUN
# Exits 77 (skipped) where mounting is not allowed.
set -euo pipefail
exe=$1 prefix=$2 runner=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/mirel-patch-mounts.XXXXXX")
cleanup() {
  for dir in "$work/readonly" "$work/full"; do
    if mountpoint -q "$dir"; then umount "$dir" 2>/dev/null || umount -l "$dir"; fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
mkdir "$work/readonly" "$work/full"

if ! mount -t tmpfs -o size=256k tmpfs "$work/readonly" 2>/dev/null; then
  echo "cannot mount a tmpfs here (not root?): skipped" >&2
  exit 77
fi
head -c 6000 /dev/zero | tr '\0' 'R' >"$work/readonly/munich.bgl"
mount -o remount,ro "$work/readonly"

mount -t tmpfs -o size=64k tmpfs "$work/full"
head -c 8192 /dev/zero | tr '\0' 'F' >"$work/full/munich.bgl"
# Fills what is left; dd stops with "No space left on device".
dd if=/dev/zero of="$work/full/filler" bs=4096 2>/dev/null || true

winepath() { printf 'Z:%s' "${1//\//\\}"; }
export MIREL_READONLY_DIR MIREL_FULL_DIR
MIREL_READONLY_DIR=$(winepath "$work/readonly")
MIREL_FULL_DIR=$(winepath "$work/full")
"$runner" "$prefix" "$exe"
