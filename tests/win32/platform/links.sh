#!/usr/bin/env bash
# Runs the link tests on real Unix symbolic links, which Wine 8 cannot make
# itself: links to a file and to a folder, a file reached through a linked
# folder, links whose targets are gone, and a drive of its own whose root
# holds a plain file and a link. Afterwards each folder that replaced a
# dead link must be a folder of its own, and no target of a dead link may
# have been made. Everything is removed on every way out.
# Usage: links.sh WINE_RUN PREFIX TEST_EXE
set -euo pipefail
wine_run=$1 prefix=$2 exe=$3
# shellcheck source=../../support/drives.sh
source "$(dirname "$0")/../../support/drives.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/mirel-links.XXXXXX")
letter_link=
cleanup() {
  [ -n "$letter_link" ] && rm -f "$letter_link"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The prefix and its dosdevices exist before a letter is chosen.
"$wine_run" "$prefix" "$exe" --gtest_list_tests >/dev/null

mkdir -p "$work/real/inner" "$work/drive/sub"
printf 'the file' >"$work/real/file.txt"
printf 'at the root' >"$work/drive/plain.txt"
ln -s real/file.txt "$work/file-link.txt"
ln -s real "$work/folder-link"
ln -s "$work/gone/file.txt" "$work/dead-file-link.txt"
ln -s gone-folder "$work/dead-folder-link"
ln -s ../real/file.txt "$work/drive/link.txt"

letter=$(free_drive_letter "$prefix")
letter_link=$prefix/dosdevices/$letter:
ln -s "$work/drive" "$letter_link"

export MIREL_LINKS_FOLDER="Z:${work//\//\\}" MIREL_LINKS_DRIVE="${letter^^}:"
status=0
"$wine_run" "$prefix" "$exe" || status=$?

if [ -L "$work/dead-folder-link" ] || [ ! -d "$work/dead-folder-link" ]; then
  echo "dead-folder-link was not replaced by a folder of its own" >&2
  status=1
fi
if [ -e "$work/gone-folder" ] || [ -e "$work/gone" ]; then
  echo "the target of a dead link was made" >&2
  status=1
fi
for link in file-link.txt folder-link drive/link.txt; do
  if [ ! -L "$work/$link" ]; then
    echo "$link is no longer a link" >&2
    status=1
  fi
done
exit $status
