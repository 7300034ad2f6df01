#!/usr/bin/env bash
# Installs what building and testing mrlaunch needs on a Debian machine.
# Safe to run again: it installs only what is missing, and says little.
set -euo pipefail

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep 'install ok installed' >/dev/null; }

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi

if ! dpkg --print-foreign-architectures | grep -x i386 >/dev/null; then
  $SUDO dpkg --add-architecture i386
  updated=
else
  updated=
fi

pkgs=(cmake make g++ clang libclang-rt-14-dev ninja-build
      g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686
      wine wine32:i386
      xvfb xdotool x11-utils imagemagick openbox libx11-dev
      librsvg2-bin fontconfig fonts-urw-base35
      fonts-dejavu-core googletest file xxd python3 pkg-config fuse3 libfuse3-dev
      libcap2-bin e2fsprogs)
for p in "${pkgs[@]}"; do
  have_pkg "$p" || need+=("$p")
done

if [ ${#need[@]} -gt 0 ]; then
  echo "setup: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq >/dev/null
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
