#!/usr/bin/env bash
# The benchmark, not a test: times what the user waits for, each against a
# floor: the program's start-up to its first painted frame, its
# registration in a full-size scenery library, its copy of 2,000 and of
# 20,000 files, the install through the real window of a disc of the
# add-on's size and of ten times that, and from a disc at CD-ROM speed, and
# the uninstall of both; and prints one table (tools/bench/rows.py says how
# each is counted).
# Builds what it needs (win32 preset), lays out its own Wine prefix, sample
# disc and simulator in build/bench, and runs on a display of its own: Xvfb
# with openbox. Everything it starts is stopped by process id at the end.
# Usage: tools/bench/run.sh [RUNS] [ROWS]
#   RUNS  runs a figure, 7 by default (start-up: at least 11)
#   ROWS  any of startup,library,copy,copy20k,install,window,window20k,cd,
#         uninstall,uninstall20k, comma-separated; all by default
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-7}
rows=${2:-startup,library,copy,copy20k,install,window,window20k,cd,uninstall,uninstall20k}
cd "$root"
bash tools/setup.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j4 --target mrlaunch fltsim95 copy_bench library_bench \
  bare_window install_bench plain_delete >/dev/null

build=$root/build/win32
work=$root/build/bench
mkdir -p "$work"
cc -O2 -Wall -Wextra -o "$work/paintwait" tools/bench/startup/paintwait.c -lX11
cc -O2 -Wall -Wextra -o "$work/boxwait" tools/bench/window/boxwait.c -lX11
# shellcheck disable=SC2046 # the flags are words
cc -O2 -Wall -Wextra $(pkg-config --cflags fuse3) -o "$work/cd-disc" tools/bench/disc/cd-disc.c \
  $(pkg-config --libs fuse3) -lpthread

prefix=$work/prefix

tools/wine-run.sh "$prefix" --prepare
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
bash tools/disc/make-disc.sh "$work/disc" "$build/mrlaunch.exe" "$build/artwork"
if [ ! -f "$prefix/drive_c/FS6/scenery/world.vis" ]; then
  bash tools/disc/make-simulator.sh "$prefix" "$build/sample-sim/fltsim95.exe" 'C:\FS6'
fi
# The add-on as installed in the sample simulator, for the start-up's season
# screen; rows.py records it in the registry.
mkdir -p "$prefix/drive_c/FS6/Mirel/SCENERY" "$prefix/drive_c/FS6/Mirel/TEXTURE"

# A display of its own (the GUI tests' own start-up, which stops all it
# started at exit, the Wine server of the prefix included), and one Wine
# server that stays up for every run, so that no run pays for starting it.
set -- "$root" "$build"
# shellcheck source=../../tests/support/gui.sh
source "$root/tests/support/gui.sh"
gui_start_display
trap 'exit 130' INT TERM
wineserver -w
wineserver -p

bench=$build/tools/bench/copy
python3 tools/bench/rows.py --work "$work" --disc "$work/disc" \
  --paintwait "$work/paintwait" --boxwait "$work/boxwait" --cd-disc "$work/cd-disc" \
  --bare "$bench/bare_window.exe" --library "$bench/library_bench.exe" --library-folder 'C:\FS6\scenery' \
  --copy "$bench/copy_bench.exe" --install "$bench/install_bench.exe" --plain-delete "$bench/plain_delete.exe" \
  --xcopy "$prefix/drive_c/windows/system32/xcopy.exe" \
  --runs "$runs" --startup-runs "$((runs > 11 ? runs : 11))" --rows "$rows"
