#!/usr/bin/env bash
# Runs the uninstall over links: Unix symbolic links (what Wine shows a
# Windows program as links) for the add-on's folder, its SCENERY and its
# TEXTURE to folders that hold the user's own files, links bearing the
# disc's names to files of the user's (in the add-on's folders, and in
# PILOTS for a copy), and links that lead nowhere where the folders belong. A Windows program cannot make them under Wine 8
# (CreateSymbolicLinkA succeeds and makes nothing), so they are made here,
# one case to a folder; the program then installs into them, uninstalls
# and installs again. Afterwards this script checks what the program cannot
# see: every link is still a link to the same place, every file of the
# user's has its bytes, and no target was made where a link led nowhere.
# Usage: linked_uninstall_test.sh WINE_RUN WINE_PREFIX TEST_EXE
set -euo pipefail
runner=$1 prefix=$2 exe=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/mirel-links.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

own() { mkdir -p "$(dirname "$1")"; printf '%s' "the user's own $(basename "$1")" >"$1"; }

# The add-on's folder, SCENERY and TEXTURE, each a link to a folder of the
# user's; the first link relative, the others absolute.
mkdir -p "$work/folder/FS6" "$work/scenery/FS6/Mirel" "$work/texture/FS6/Mirel"
own "$work/folder/own/notes.txt"
ln -s ../own "$work/folder/FS6/Mirel"
own "$work/scenery/own/notes.txt"
ln -s "$work/scenery/own" "$work/scenery/FS6/Mirel/SCENERY"
own "$work/texture/own/repaint.bmp"
ln -s "$work/texture/own" "$work/texture/FS6/Mirel/TEXTURE"
# The same to folders that hold nothing of the user's but the add-on's
# files: they stay even when emptied.
mkdir -p "$work/bare/FS6" "$work/bare/own" "$work/baretexture/FS6/Mirel" "$work/baretexture/own"
ln -s ../own "$work/bare/FS6/Mirel"
ln -s ../../own "$work/baretexture/FS6/Mirel/TEXTURE"
# Links bearing a disc name in each of the three folders.
mkdir -p "$work/files/FS6/Mirel/SCENERY" "$work/files/FS6/Mirel/TEXTURE"
own "$work/files/own/one.bgl"
own "$work/files/own/two.bgl"
own "$work/files/own/three.bmp"
ln -s ../../own/one.bgl "$work/files/FS6/Mirel/m1.bgl"
ln -s "$work/files/own/two.bgl" "$work/files/FS6/Mirel/SCENERY/a.bgl"
ln -s "$work/files/own/three.bmp" "$work/files/FS6/Mirel/TEXTURE/t1.bmp"
# A link bearing a disc name in the simulator's PILOTS, for a run that
# meets it only once it copies.
mkdir -p "$work/copy/FS6/PILOTS"
own "$work/copy/own/pilot.mdl"
ln -s ../../own/pilot.mdl "$work/copy/FS6/PILOTS/pilot.mdl"
# Links that lead nowhere: the add-on's folder; its SCENERY and TEXTURE.
mkdir -p "$work/dead/FS6" "$work/deadsub/FS6/Mirel"
ln -s "$work/dead/gone" "$work/dead/FS6/Mirel"
ln -s gone "$work/deadsub/FS6/Mirel/SCENERY"
ln -s "$work/deadsub/gone" "$work/deadsub/FS6/Mirel/TEXTURE"

find "$work" -type l -printf '%p -> %l\n' | sort >"$work/links-before"
find "$work" -path "$work/*/own/*" -type f -exec sha256sum {} + | sort >"$work/own-before"

export MIREL_LINKS_DIR
MIREL_LINKS_DIR="Z:${work//\//\\}"
status=0
"$runner" "$prefix" "$exe" || status=1

# The links of the first four cases as they were; those that led nowhere
# are folders now, and nothing was made where they led.
find "$work" -path "$work/dead*" -prune -o -type l -printf '%p -> %l\n' | sort >"$work/links-after"
grep -v "^$work/dead" "$work/links-before" >"$work/links-expected" || true
if ! diff "$work/links-expected" "$work/links-after"; then
  echo "FAIL: the links changed" >&2
  status=1
fi
if ! (cd / && sha256sum --quiet -c "$work/own-before"); then
  echo "FAIL: a file of the user's changed or went" >&2
  status=1
fi
for folder in "$work/dead/FS6/Mirel" "$work/deadsub/FS6/Mirel/SCENERY" "$work/deadsub/FS6/Mirel/TEXTURE"; do
  if [ -L "$folder" ] || [ ! -d "$folder" ]; then
    echo "FAIL: $folder is not the folder the install makes" >&2
    status=1
  fi
done
for gone in "$work/dead/gone" "$work/deadsub/FS6/Mirel/gone" "$work/deadsub/gone"; do
  if [ -e "$gone" ]; then
    echo "FAIL: $gone was made through a link" >&2
    status=1
  fi
done
exit $status
