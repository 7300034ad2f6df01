#!/usr/bin/env bash
# Mounts three tmpfs file systems with 64, 65 and 66 million bytes free,
# links them into the Wine prefix as free drive letters, and runs the
# free-space bound tests on them. Links and mounts go on every path.
# Usage: free-space-bound.sh WINE_RUN PREFIX TEST_EXE
set -euo pipefail
run=$1 prefix=$2 exe=$3
# shellcheck source=../../support/drives.sh
source "$(dirname "$0")/../../support/drives.sh"
drives_prepare "$run" "$prefix" "$exe"

# Half a million bytes over the mark keeps the millions exact after the
# tmpfs rounds its size up to whole pages.
for mb in 64 65 66; do
  tmpfs_drive "$prefix" $((mb * 1000000 + 500000))
  free=$(free_bytes "$drive_mount")
  [ $((free / 1000000)) -eq "$mb" ] || { echo "the tmpfs for $mb MB has $free bytes free" >&2; exit 1; }
  export "MIREL_FREE_$mb=$drive_letter:"
done
"$run" "$prefix" "$exe"
