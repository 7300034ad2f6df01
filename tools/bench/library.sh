#!/usr/bin/env bash
# Benchmark, not a test: the library registration against a plain read and
# write of the same ~65,000 bytes, in the Windows build under Wine, because
# the cost that matters is the program's own file path (Win32 read, flush
# and replace) and not the parser alone. Usage: tools/bench/library.sh [ROUNDS]
set -euo pipefail
rounds=${1:-200}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/win32
cd "$root"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target mirel_win mirel_core -j8 >/dev/null
mkdir -p "$build/bench"
i686-w64-mingw32-g++-posix -std=c++17 -O2 -Wall -Wextra -Werror \
  -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601 -DWINVER=0x0601 -I src \
  tools/bench/library_bench.cpp "$build/src/libmirel_win.a" "$build/src/libmirel_core.a" \
  -static -static-libgcc -static-libstdc++ -o "$build/bench/library_bench.exe"
"$root/tools/wine-run.sh" "$build/wineprefix" "$build/bench/library_bench.exe" "$rounds"
