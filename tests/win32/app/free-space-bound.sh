#!/usr/bin/env bash
# Mounts three tmpfs file systems with 64, 65 and 66 million bytes free,
# links them into the Wine prefix as free drive letters, and runs the
# free-space bound tests on them. Links and mounts go on every path.
# Usage: free-space-bound.sh WINE_RUN PREFIX TEST_EXE
set -euo pipefail
run=$1 prefix=$2 exe=$3

if [ "$(id -u)" -ne 0 ]; then
  echo "mounting a file system needs root; skipped"
  exit 77
fi

# Makes the prefix if this is its first use, so that dosdevices exists.
"$run" "$prefix" "$exe" --gtest_list_tests >/dev/null

mounts=() links=()
cleanup() {
  for link in "${links[@]}"; do rm -f "$link"; done
  for mnt in "${mounts[@]}"; do
    # A Wine process that still holds the file system keeps it busy; a lazy
    # unmount then lets it go as soon as the last user does.
    umount "$mnt" 2>/dev/null || umount -l "$mnt"
    rmdir "$mnt"
  done
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

free_letter() {
  local letter
  for letter in m n o p q r s t u v w x y; do
    if [ ! -e "$prefix/dosdevices/$letter:" ] && [ ! -L "$prefix/dosdevices/$letter:" ]; then
      echo "$letter"
      return
    fi
  done
  echo "no free drive letter in $prefix/dosdevices" >&2
  exit 1
}

# A tmpfs rounds its size up to whole pages: half a million bytes over the
# mark keeps the millions exact.
for mb in 64 65 66; do
  mnt=$(mktemp -d /tmp/mirel-free.XXXXXX)
  mounts+=("$mnt")
  mount -t tmpfs -o "size=$((mb * 1000000 + 500000))" mirel-free "$mnt"
  read -r blocks blockSize < <(stat -f -c '%a %S' "$mnt")
  [ $((blocks * blockSize / 1000000)) -eq "$mb" ] || { echo "the tmpfs for $mb MB has $((blocks * blockSize)) bytes free" >&2; exit 1; }
  letter=$(free_letter)
  links+=("$prefix/dosdevices/$letter:")
  ln -s "$mnt" "$prefix/dosdevices/$letter:"
  export "MIREL_FREE_$mb=${letter^^}:"
done
"$run" "$prefix" "$exe"
