#!/usr/bin/env bash
# Runs the install's and the season switch's tests on a drive that fills up
# part-way: a small tmpfs linked into the prefix as a free letter, named to
# the program in MIREL_FULL_DRIVE. Undone on every way out.
# Usage: full_drive_test.sh WINE_RUN PREFIX TEST_EXE
# Exits 77 (skipped) where mounting is not allowed.
set -euo pipefail
runner=$1 prefix=$2 exe=$3
# shellcheck source=../../support/drives.sh
source "$(dirname "$0")/../../support/drives.sh"
drives_prepare "$runner" "$prefix" "$exe"
tmpfs_drive "$prefix" 512k
export MIREL_FULL_DRIVE="$drive_letter:"
"$runner" "$prefix" "$exe"
