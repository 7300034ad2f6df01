#!/usr/bin/env bash
# Benchmark, not a test: copies a source tree of about 2,000 files and 300 MB
# in ten folders (the disc's layout: files one level down) three ways, and
# prints the median of each and the ratios:
#   CopyFileList in copy_bench.exe under Wine,
#   Wine's own xcopy under the same Wine and prefix,
#   cp -r natively.
# Both Wine runs include Wine's start-up; copy_bench also prints its own
# time for the copy alone. The tree is removed on every path.
# Usage: tools/bench/copy_bench.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/win32}" && pwd)
rounds=${2:-3}
prefix=$build/wineprefix
run="$root/tools/wine-run.sh $prefix"

cmake --build "$build" --target copy_bench -j8 >/dev/null
bench_exe=$(find "$build/tools/bench/copy" -name copy_bench.exe | head -n1)

work=$(mktemp -d "${TMPDIR:-/tmp}/mirel-copy-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
winpath() { printf 'Z:%s' "${1//\//\\}"; }

echo "making the source tree in $work/src ..."
python3 - "$work/src" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(6)
blob = os.urandom(1 << 20)
total = 0
for f in range(10):
    folder = os.path.join(root, "FOLDER%02d" % f)
    os.makedirs(folder)
    for i in range(200):
        # 10 KiB to 290 KiB, 150 KiB on average: 2,000 files, about 300 MB.
        size = rng.randint(10, 290) * 1024
        start = rng.randint(0, len(blob) - size)
        with open(os.path.join(folder, "F%04d.DAT" % i), "wb") as out:
            out.write(blob[start:start + size])
        total += size
print("files 2000 bytes %d" % total)
PY

now() { date +%s.%N; }
elapsed() { python3 -c "import sys; print('%.3f' % (float(sys.argv[2]) - float(sys.argv[1])))" "$1" "$2"; }
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Warm the page cache and Wine, so that every way reads from memory.
cat "$work"/src/*/* >/dev/null
$run cmd /c exit 0 >/dev/null 2>&1 || true

mirel=() xcopy=() native=() inner=()
for round in $(seq "$rounds"); do
  rm -rf "$work/dst"
  t0=$(now); out=$($run "$bench_exe" "$(winpath "$work/src")" "$(winpath "$work/dst")"); t1=$(now)
  mirel+=("$(elapsed "$t0" "$t1")"); inner+=("$(awk '{print $4}' <<<"$out")")
  test "$(find "$work/dst" -type f | wc -l)" -eq 2000

  rm -rf "$work/dst"
  t0=$(now); $run xcopy "$(winpath "$work/src")" "$(winpath "$work/dst")" /E /I /Q /Y >/dev/null; t1=$(now)
  xcopy+=("$(elapsed "$t0" "$t1")")
  test "$(find "$work/dst" -type f | wc -l)" -eq 2000

  rm -rf "$work/dst"
  t0=$(now); cp -r "$work/src" "$work/dst"; t1=$(now)
  native+=("$(elapsed "$t0" "$t1")")
  echo "round $round: CopyFileList ${mirel[-1]} s (copy alone ${inner[-1]} s), xcopy ${xcopy[-1]} s, cp -r ${native[-1]} s"
done
rm -rf "$work/dst"

m=$(median "${mirel[@]}") x=$(median "${xcopy[@]}") c=$(median "${native[@]}") i=$(median "${inner[@]}")
echo "median: CopyFileList $m s (copy alone $i s), xcopy $x s, cp -r $c s"
python3 -c "import sys; m,x,c=map(float,sys.argv[1:]); print('CopyFileList / xcopy = %.2f, CopyFileList / cp -r = %.2f, xcopy / cp -r = %.2f' % (m/x, m/c, x/c))" "$m" "$x" "$c"
