#!/usr/bin/env bash
# Fuzzes one target with several worker processes and fails on any finding.
#
# Usage: tools/fuzz/run-fuzz.sh TARGET [-n INPUTS] [-t SECONDS] [-w WORKERS] [-f]
#   TARGET  library, entries, language or record
#   -n      stop once this many inputs have run, all workers together
#   -t      stop after this many seconds (60 when neither -n nor -t is given)
#   -w      worker processes (default 4; the machine is shared)
#   -f      start from the seeds alone: empty the kept corpus first
#
# Builds the fuzz preset, writes the seeds afresh, runs every seed and every
# input of the kept corpus once, then fuzzes with libFuzzer's -fork. Any
# crash, leak, timeout, out-of-memory or sanitizer report is a finding: the
# run stops, the script says where the input and the log are, and exits 1.
# The corpus grows in build/fuzz/TARGET-corpus from run to run.
set -euo pipefail

usage() { sed -n '4,9p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

[ $# -ge 1 ] || usage
target=$1
shift
inputs=
seconds=
workers=4
fresh=
while getopts "n:t:w:f" option; do
  case $option in
    n) inputs=$OPTARG ;;
    t) seconds=$OPTARG ;;
    w) workers=$OPTARG ;;
    f) fresh=1 ;;
    *) usage ;;
  esac
done
for number in "$inputs" "$seconds" "$workers"; do
  [[ -z $number || $number =~ ^[1-9][0-9]*$ ]] || usage
done
[ -n "$inputs" ] || [ -n "$seconds" ] || seconds=60

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/fuzz
here=$root/tools/fuzz
case $target in
  library|entries)
    # Far above the 65,535-byte file, so that lists of 32,767 area entries
    # of five bytes each fit in one input.
    max_len=200000 seed_kind=library dict=$here/library.dict ;;
  language)
    max_len=16384 seed_kind=language dict=$here/language.dict ;;
  record)
    max_len=16384 seed_kind=record dict=$here/record.dict ;;
  *) usage ;;
esac
binary=$build/tools/fuzz/${target}_fuzz

cd "$root"
mkdir -p "$build"
if ! { cmake --preset fuzz && cmake --build --preset fuzz --target "${target}_fuzz" fuzz_seeds -j4; } \
    >"$build/build.log" 2>&1; then
  cat "$build/build.log" >&2
  exit 1
fi

corpus=$build/$target-corpus
seeds=$build/$target-seeds
findings=$build/findings/$target-$(date +%Y%m%d-%H%M%S)
log=$build/$target-fuzz.log
[ -z "$fresh" ] || rm -rf "$corpus"
rm -rf "$seeds"
mkdir -p "$corpus" "$seeds" "$findings" "$build/tmp"
"$build/tools/fuzz/fuzz_seeds" "$seed_kind" "$seeds"
[ "$target" != language ] || cp disc/mrlaunch.* "$seeds/"

# An input of 160 kB runs a hundred times longer than a small one; without
# scaling its energy by its run time the long seeds take nearly all the time
# (a tenth of the inputs per second, for the same coverage).
common=(-max_len="$max_len" -dict="$dict" -timeout=10 -rss_limit_mb=2048
        -entropic_scale_per_exec_time=1 -artifact_prefix="$findings/")
limits=()
[ -z "$inputs" ] || limits+=(-runs="$inputs")
[ -z "$seconds" ] || limits+=(-max_total_time="$seconds")

# -fork leaves out, without a word, any seed that fails while it merges the
# seeds into its first corpus; so every known input is run once by itself.
status=0
stage="fuzzing"
"$binary" "${common[@]}" -runs=0 "$seeds" "$corpus" >"$log" 2>&1 || status=$?
[ "$status" -eq 0 ] || stage="running the seeds and the kept corpus once"

start=$(date +%s.%N)
if [ "$status" -eq 0 ]; then
  # In -fork mode timeouts and running out of memory are passed over
  # unless asked otherwise; here every one is a finding.
  TMPDIR=$build/tmp "$binary" "${common[@]}" "${limits[@]}" -fork="$workers" \
    -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0 \
    "$corpus" "$seeds" >>"$log" 2>&1 || status=$?
fi
end=$(date +%s.%N)

ran=$(sed -n 's/^INFO: fuzzed for \([0-9]*\) iterations.*/\1/p' "$log" | tail -1)
[ -n "$ran" ] || ran=$(sed -n 's/^#\([0-9]*\): cov:.*/\1/p' "$log" | tail -1)
last=$(grep -E '^#[0-9]+: cov:' "$log" | tail -1 || true)
cov=$(echo "$last" | sed -n 's/.* cov: \([0-9]*\) ft: \([0-9]*\).*/cov \1, ft \2/p')
reports=$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|libFuzzer)|runtime error:|^broken:' \
  "$log" || true)
artifacts=$(find "$findings" -type f | sort)
found=$(echo -n "$artifacts" | grep -c . || true)

wall=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
echo "${target}_fuzz: ${ran:-?} inputs, $wall s, $workers workers," \
  "corpus $(ls "$corpus" | wc -l) files, ${cov:-no coverage line}, findings $found, exit $status"
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ] || [ "$reports" -ne 0 ]; then
  cp "$log" "$findings/"
  echo "FINDING while $stage: see $findings/$(basename "$log")" >&2
  while read -r artifact; do
    [ -z "$artifact" ] || echo "  input $artifact; run it again: $binary $artifact" >&2
  done <<<"$artifacts"
  exit 1
fi
rmdir "$findings" 2>/dev/null || true
