#!/usr/bin/env bash
# The benchmark, not a test: times the program's start-up, its registration
# in a full-size scenery library, its copy of 2,000 files and its whole
# install of a disc of the add-on's size, each against a floor, and prints
# one table (tools/bench/rows.py says how it is counted).
# Builds what it needs (win32 preset), lays out its own Wine prefix, sample
# disc and simulator in build/bench, and runs on a display of its own: Xvfb
# with openbox. Everything it starts is stopped by process id at the end.
# Usage: tools/bench/run.sh [RUNS] [ROWS]
#   RUNS  runs a figure, 5 by default (start-up: at least 11)
#   ROWS  any of startup,library,copy,install, comma-separated; all by default
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
rows=${2:-startup,library,copy,install}
cd "$root"
bash tools/setup.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j4 --target mrlaunch fltsim95 copy_bench library_bench \
  bare_window install_bench >/dev/null

build=$root/build/win32
work=$root/build/bench
mkdir -p "$work"
cc -O2 -Wall -Wextra -o "$work/mapwait" tools/bench/startup/mapwait.c -lX11

prefix=$work/prefix

# The add-on as installed: the season screen is what the program shows.
tools/wine-run.sh "$prefix" --prepare
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
bash tools/disc/make-disc.sh "$work/disc" "$build/mrlaunch.exe" "$build/artwork"
if [ ! -f "$prefix/drive_c/FS6/scenery/world.vis" ]; then
  bash tools/disc/make-simulator.sh "$prefix" "$build/sample-sim/fltsim95.exe" 'C:\FS6'
fi
product='HKLM\SOFTWARE\Brem\Scenery Mirel'
discWin=$(winepath -w "$work/disc")
for value in "InstalledTo=C:\\FS6\\Mirel" "Fs6InstalledTo=C:\\FS6" "Season=1" "Language=0" \
             "InstalledFrom=$discWin\\" "Version=V1.00" "Date=01/01/2000"; do
  wine reg add "$product" /v "${value%%=*}" /t REG_SZ /d "${value#*=}" /f >/dev/null 2>&1
done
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

python3 tools/bench/rows.py --work "$work" --disc "$work/disc" --mapwait "$work/mapwait" \
  --bare "$build/tools/bench/copy/bare_window.exe" \
  --library "$build/tools/bench/copy/library_bench.exe" --library-folder 'C:\FS6\scenery' \
  --copy "$build/tools/bench/copy/copy_bench.exe" \
  --install "$build/tools/bench/copy/install_bench.exe" \
  --runs "$runs" --startup-runs "$((runs > 11 ? runs : 11))" --rows "$rows"
