#!/usr/bin/env bash
# Runs the library's link tests on real symbolic links, which Wine 8 cannot
# make itself: a library file that is a link, relative, absolute, through
# another link, and to a file of another name. The test program writes the
# files the links lead to. Afterwards every link must still be a link, and
# no temporary file may be left. Everything is removed on every way out.
# Usage: library_links.sh WINE_RUN PREFIX TEST_EXE
set -euo pipefail
wine_run=$1 prefix=$2 exe=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/mirel-library-links.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

mkdir "$work/real" "$work/relative" "$work/absolute" "$work/chain" "$work/renamed" "$work/readonly"
ln -s ../real/world.vis "$work/relative/world.vis"
ln -s "$work/real/world.vis" "$work/absolute/world.vis"
ln -s ../relative/world.vis "$work/chain/world.vis"
ln -s ../real/other.vis "$work/renamed/world.vis"
ln -s ../real/readonly.vis "$work/readonly/world.vis"

export MIREL_LINKS_FOLDER="Z:${work//\//\\}"
status=0
"$wine_run" "$prefix" "$exe" || status=$?

for folder in relative absolute chain renamed readonly; do
  if [ ! -L "$work/$folder/world.vis" ]; then
    echo "$folder/world.vis is no longer a link" >&2
    status=1
  fi
done
left=$(find "$work" -name '*.tmp')
if [ -n "$left" ]; then
  echo "temporary files left: $left" >&2
  status=1
fi
exit $status
