#!/usr/bin/env bash
# Runs the install against a file the system will not let it change: in
# the simulator's PILOTS, a read-only file of another user's, in a folder
# of that user's, with root's overrides of file modes dropped (Wine keeps
# no ACLs, but then obeys the modes). Wine runs in a prefix of its own, a
# copy of the GUI tests' template, so that its server, started here, runs
# without the overrides too.
# Usage: denied_test.sh WINE_RUN PREFIX TEST_EXE
set -euo pipefail
runner=$1 prefix=$2 exe=$3
if [ "$(id -u)" -ne 0 ] || ! command -v capsh >/dev/null; then
  echo "needs root and capsh to drop root's overrides; skipped"
  exit 77
fi
template=$(dirname "$prefix")/gui-prefix-template
work=$(mktemp -d "${TMPDIR:-/tmp}/mirel-denied.XXXXXX")
cleanup() {
  WINEPREFIX=$work/prefix wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

"$runner" "$template" --prepare
cp -a "$template" "$work/prefix"
mkdir -p "$work/FS6/scenery" "$work/FS6/VIDEOS" "$work/FS6/ADV/WAV" "$work/FS6/PILOTS"
printf 'the simulator'"'"'s own pilot' >"$work/FS6/PILOTS/pilot.mdl"
chmod 444 "$work/FS6/PILOTS/pilot.mdl"
chmod 555 "$work/FS6/PILOTS"
chown -R nobody "$work/FS6/PILOTS"

export MIREL_DENIED_SIM="Z:${work//\//\\}\\FS6"
capsh --drop=cap_dac_override,cap_dac_read_search,cap_fowner -- -c '"$0" "$1" "$2"' \
  "$runner" "$work/prefix" "$exe"
