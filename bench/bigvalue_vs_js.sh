#!/usr/bin/env bash
# BigValue against break_infinity.js, side by side in one run: the same mix of add, multiply, divide,
# compare, power and log10 (bigvalue_bench's BM_BigValueMix, bigvalue_js/mix.js) at 2 M and 20 M steps.
# The JavaScript library is installed exactly as bigvalue_js/package-lock.json pins it (npm ci).
# Usage: bench/bigvalue_vs_js.sh [BUILD_DIR]   (the build folder holding bench/bigvalue_bench; ./build)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
bench="$build/bench/bigvalue_bench"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first (cmake --build $build --target bigvalue_bench)" >&2; exit 2; }
command -v node >/dev/null || { echo "node is needed for the JavaScript side" >&2; exit 2; }

(cd "$here/bigvalue_js" && npm ci --no-audit --no-fund --silent)

echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
printf '%-10s %14s %16s %16s %8s %8s\n' steps "C++ ms (median)" "JS ms (1st pass)" "JS ms (best)" "x 1st" "x best"
for steps in 2000000 20000000; do
  cpp=$("$bench" --benchmark_filter="BM_BigValueMix/$steps/" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '/_median"?,/ { print $3 }')
  js=$(node "$here/bigvalue_js/mix.js" "$steps" 3)
  first=$(echo "$js" | awk 'NR == 1 { print $3 }')
  best=$(echo "$js" | awk 'NR == 1 || $3 < m { m = $3 } END { print m }')
  awk -v s="$steps" -v c="$cpp" -v f="$first" -v b="$best" \
    'BEGIN { printf "%-10s %14.1f %16.1f %16.1f %7.1fx %7.1fx\n", s, c, f, b, f / c, b / c }'
done
