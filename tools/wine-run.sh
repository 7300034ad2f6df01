#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix, making the prefix on
# first use. Usage: wine-run.sh PREFIX PROGRAM [ARGS...]
# (wine-run.sh PREFIX --prepare only makes the prefix.)
# The exit code is the program's.
#
# The prefix is a 32-bit one on every machine: the program is a 32-bit one,
# and the tests and samples count on what such a prefix holds (one
# "Program Files", the 32-bit registry view). Without WINEARCH, Debian's
# wine makes a 64-bit prefix as soon as wine64 is installed beside wine32.
# A prefix of another kind left from before is made anew.
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix
export WINEARCH=win32
export WINEDEBUG=-all
# Without these overrides a new prefix asks to download Mono and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/.ready" ] || ! grep -qx '#arch=win32' "$prefix/system.reg" 2>/dev/null; then
    if [ -e "$prefix" ]; then
      echo "wine-run.sh: $prefix is no finished 32-bit prefix; making it anew" >&2
      wineserver -k >/dev/null 2>&1 || true
    fi
    rm -rf "$prefix"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    grep -qx '#arch=win32' "$prefix/system.reg" 2>/dev/null ||
      { echo "wine-run.sh: Wine made no 32-bit prefix in $prefix" >&2; exit 1; }
    touch "$prefix/.ready"
  fi
) 9>"$prefix.lock"
[ "${1:-}" = --prepare ] && exit 0
exec wine "$@"
