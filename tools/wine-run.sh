#!/usr/bin/env bash
# Runs a Windows program under Wine in a private prefix, making the prefix on
# first use. Usage: wine-run.sh PREFIX PROGRAM [ARGS...]
# The exit code is the program's.
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix
export WINEDEBUG=-all
# Without these overrides a new prefix asks to download Mono and Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/.ready" ]; then
    rm -rf "$prefix"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    touch "$prefix/.ready"
  fi
) 9>"$prefix.lock"
[ "${1:-}" = --prepare ] && exit 0
exec wine "$@"
