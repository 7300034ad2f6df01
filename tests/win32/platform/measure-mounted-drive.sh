#!/usr/bin/env bash
# Mounts tmpfs file systems of known sizes, links each into the Wine prefix
# as a free drive letter, and has the test program measure its free space
# against what the kernel reports. The link and the mount go on every path.
# Usage: measure-mounted-drive.sh WINE_RUN PREFIX TEST_EXE
set -euo pipefail
run=$1 prefix=$2 exe=$3
# shellcheck source=../../support/drives.sh
source "$(dirname "$0")/../../support/drives.sh"
drives_prepare "$run" "$prefix" "$exe"

# measure SIZE FILL_BYTES EXPECTED_MB: a tmpfs of SIZE with one file of
# FILL_BYTES bytes in it; EXPECTED_MB is what the free space must come to.
measure() {
  local size=$1 fill=$2 expected=$3
  tmpfs_drive "$prefix" "$size"
  if [ "$fill" -gt 0 ]; then head -c "$fill" /dev/zero >"$drive_mount/fill.bin"; fi
  local freeBytes kernelMB
  freeBytes=$(free_bytes "$drive_mount")
  kernelMB=$((freeBytes / 1000000))
  echo "tmpfs size=$size with $fill bytes written: $freeBytes bytes free" \
       "($(df -B1 --output=avail "$drive_mount" | tail -1 | tr -d ' ') by df) = $kernelMB MB, as $drive_letter:"
  if [ "$kernelMB" -ne "$expected" ]; then
    echo "the kernel reports $kernelMB MB free, not the $expected MB this case is about" >&2
    exit 1
  fi
  MIREL_DISKSPACE_DRIVE="$drive_letter:\\" MIREL_DISKSPACE_EXPECTED_MB=$kernelMB \
    "$run" "$prefix" "$exe" --gtest_filter='FreeSpaceMB.GivesTheFreeMillionsOfBytesOfAMountedDrive' \
    --gtest_brief=1
  drives_cleanup
}

measure 64m 0 67                 # 67,108,864 bytes: millions, not MiB
measure 64m 2200000 64           # just below the 65 that the launcher warns at
measure 62m 0 65                 # 65,011,712 bytes: just at it
measure 5000000000 0 5000        # beyond what 32 bits hold
echo "all mounted drives measured"
