#!/usr/bin/env bash
# BigValue against break_infinity.js, side by side in one run: the same mix of add, multiply, divide,
# compare, power and log10 (bigvalue_bench's BM_BigValueMix, bigvalue_js/mix.js) at 2 M and 20 M steps.
# The JavaScript library is installed exactly as bigvalue_js/package-lock.json pins it (npm ci).
# Usage: bench/bigvalue_vs_js.sh [BUILD_DIR] [ROUNDS]   (the build folder holding bench/bigvalue_bench; ./build)
# With ROUNDS > 1 the side-by-side runs that many times, each round printed, then the median of each column:
# on a shared machine one round says little.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
rounds="${2:-1}"
# A whole number only: bash arithmetic would evaluate anything else as an expression (and run what it holds).
[[ "$rounds" =~ ^[1-9][0-9]{0,2}$ ]] || { echo "ROUNDS must be a whole number from 1 to 999, not '$rounds'" >&2; exit 2; }
bench="$build/bench/bigvalue_bench"
[ -x "$bench" ] || { echo "no $bench: build the benchmarks first (cmake --build $build --target bigvalue_bench)" >&2; exit 2; }
command -v node >/dev/null || { echo "node is needed for the JavaScript side" >&2; exit 2; }

(cd "$here/bigvalue_js" && npm ci --no-audit --no-fund --silent)

rows=()
printf '%-6s %-10s %14s %16s %16s %8s %8s %s\n' round steps "C++ ms (median)" "JS ms (1st pass)" "JS ms (best)" "x 1st" \
  "x best" "load"
for ((round = 1; round <= rounds; ++round)); do
  for steps in 2000000 20000000; do
    load=$(cut -d' ' -f1 /proc/loadavg)
    cpp=$("$bench" --benchmark_filter="BM_BigValueMix/$steps/" --benchmark_repetitions=3 \
          --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
          awk -F, '/_median"?,/ { print $3 }')
    js=$(node "$here/bigvalue_js/mix.js" "$steps" 3)
    first=$(echo "$js" | awk 'NR == 1 { print $3 }')
    best=$(echo "$js" | awk 'NR == 1 || $3 < m { m = $3 } END { print m }')
    row=$(awk -v s="$steps" -v c="$cpp" -v f="$first" -v b="$best" \
      'BEGIN { printf "%-10s %14.1f %16.1f %16.1f %7.1fx %7.1fx", s, c, f, b, f / c, b / c }')
    printf '%-6s %s %s\n' "$round" "$row" "$load"
    rows+=("$steps $cpp $first $best $load")
  done
done
if ((rounds > 1)); then
  echo "median of $rounds rounds on $(nproc) cores:"
  for steps in 2000000 20000000; do
    printf '%s\n' "${rows[@]}" | awk -v s="$steps" '
      $1 == s { c[++k] = $2; f[k] = $3; b[k] = $4; l[k] = $5; x1[k] = $3 / $2; xb[k] = $4 / $2 }
      function median(a,   i, j, t, m) {
        for (i = 1; i <= k; ++i) m[i] = a[i]
        for (i = 1; i <= k; ++i) for (j = i + 1; j <= k; ++j) if (m[j] < m[i]) { t = m[i]; m[i] = m[j]; m[j] = t }
        return k % 2 ? m[(k + 1) / 2] : (m[k / 2] + m[k / 2 + 1]) / 2
      }
      END { printf "%-6s %-10s %14.1f %16.1f %16.1f %7.1fx %7.1fx %s\n", "median", s, median(c), median(f), median(b),
                   median(x1), median(xb), median(l) }'
  done
fi
