#!/usr/bin/env bash
# Builds everything and runs every test: the portable code natively with
# AddressSanitizer and UBSan, then the Windows build's tests under Wine,
# the GUI tests on private Xvfb displays among them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/setup.sh
jobs=$(nproc)

cmake --preset native-asan >/dev/null
cmake --build --preset native-asan -j "$jobs"
ctest --preset native-asan -j "$jobs"

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
ctest --preset win32 -j "$jobs"
