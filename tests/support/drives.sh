# Small drives for the Wine tests that need one: a tmpfs of a given size,
# linked into a Wine prefix as a free drive letter. Every link and mount
# made is undone by drives_cleanup, which the sourcing script traps on exit.
# shellcheck shell=bash

drives_links=() drives_mounts=()

# drives_prepare WINE_RUN PREFIX TEST_EXE: mounting needs root, so without
# it the test is skipped (exit 77); makes the prefix if this is its first
# use, so that dosdevices exists; undoes every drive on the way out.
drives_prepare() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "mounting a file system needs root; skipped"
    exit 77
  fi
  "$1" "$2" "$3" --gtest_list_tests >/dev/null
  trap drives_cleanup EXIT
  trap 'exit 1' INT TERM HUP
}

# free_drive_letter PREFIX: a letter that names nothing in the prefix yet.
free_drive_letter() {
  local prefix=$1 letter
  for letter in m n o p q r s t u v w x y; do
    if [ ! -e "$prefix/dosdevices/$letter:" ] && [ ! -L "$prefix/dosdevices/$letter:" ]; then
      echo "$letter"
      return
    fi
  done
  echo "no free drive letter in $prefix/dosdevices" >&2
  return 1
}

# tmpfs_drive PREFIX SIZE: mounts a tmpfs of SIZE (a tmpfs rounds it up to
# whole pages) and links it as a free letter; sets drive_letter (upper
# case, "M") and drive_mount (its folder).
tmpfs_drive() {
  local prefix=$1 size=$2 letter
  drive_mount=$(mktemp -d /tmp/mirel-drive.XXXXXX)
  drives_mounts+=("$drive_mount")
  mount -t tmpfs -o "size=$size" mirel-drive "$drive_mount"
  letter=$(free_drive_letter "$prefix")
  drives_links+=("$prefix/dosdevices/$letter:")
  ln -s "$drive_mount" "$prefix/dosdevices/$letter:"
  drive_letter=${letter^^}
}

# free_bytes FOLDER: what the kernel reports free there, in bytes.
free_bytes() {
  local blocks blockSize
  read -r blocks blockSize < <(stat -f -c '%a %S' "$1")
  echo $((blocks * blockSize))
}

drives_cleanup() {
  local link mnt
  for link in "${drives_links[@]}"; do rm -f "$link"; done
  for mnt in "${drives_mounts[@]}"; do
    # A Wine process that still holds the file system keeps it busy; a lazy
    # unmount then lets it go as soon as the last user does.
    umount "$mnt" 2>/dev/null || umount -l "$mnt"
    rmdir "$mnt"
  done
  drives_links=() drives_mounts=()
}
