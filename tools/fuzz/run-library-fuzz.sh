#!/usr/bin/env bash
# Fuzzes the scenery library parser and writer for a bounded time.
# Usage: tools/fuzz/run-library-fuzz.sh [SECONDS]   (default 60)
# Builds the fuzz preset, starts from two seed files in the writer's
# layout, and prints the run's time, inputs and findings. Findings (crash-*,
# leak-*, timeout-*, oom-*) are kept in build/fuzz/library-findings/.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/fuzz
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target library_fuzz -j8 >/dev/null

corpus=$build/library-corpus
findings=$build/library-findings
seeds=$build/library-seeds
mkdir -p "$corpus" "$findings" "$seeds"

# Hex to bytes with nothing but the shell.
write_hex() { printf "$(echo "$2" | tr -d ' \n' | sed 's/../\\x&/g')" > "$1"; }
fixed_block="00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 76 00 00 00"
# The empty library: both texts empty, every list empty.
write_hex "$seeds/empty" "2B 00 00 00 24 00 25 00 26 00 29 00 2A 00 28 00 $fixed_block
  00 00 00 00 00 00 00"
# Texts "A" and "B", the word 5, the text "t", an area entry and an item.
write_hex "$seeds/filled" "43 00 00 00 24 00 26 00 28 00 30 00 38 00 2C 00 $fixed_block
  41 00 42 00 05 00 00 00 01 74 00 00 01 1E 01 70 00 6E 00 00
  01 01 02 00 03 04 78 00 79 00 00"

log=$build/library-fuzz.log
start=$(date +%s)
status=0
"$build/tools/fuzz/library_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" \
  "$corpus" "$seeds" >"$log" 2>&1 || status=$?
end=$(date +%s)

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
corpus_size=$(ls "$corpus" | wc -l)
found=$(ls "$findings" | wc -l)
echo "ran $((end - start)) s, ${runs:-?} inputs, corpus $corpus_size files, findings $found, exit $status"
grep -E "^#[0-9]+[[:space:]]+DONE" "$log" | tail -1 || true
if [ "$found" -ne 0 ] || [ "$status" -ne 0 ]; then
  echo "see $log and $findings" >&2
  exit 1
fi
