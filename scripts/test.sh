#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, then the whole suite again under
# AddressSanitizer + UndefinedBehaviorSanitizer, then a bounded fuzz run of the save-string reader.
# The next build compiles while the previous suite runs, so the cores stay busy while a suite's last
# long tests finish; each step's output is kept apart and shown whole when it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="$(nproc)"
LOGS="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$LOGS"' EXIT

# start NAME COMMAND...: runs the command in the background, its output into a log of its own.
# finish NAME: waits for it, shows its output and fails the script if it failed.
declare -A PIDS
start() {
  local name="$1"
  shift
  "$@" >"$LOGS/$name.log" 2>&1 &
  PIDS[$name]=$!
}
finish() {
  local status=0
  wait "${PIDS[$1]}" || status=$?
  cat "$LOGS/$1.log"
  [ "$status" -eq 0 ] || echo "== $1 failed (exit $status) =="
  return "$status"
}

# Test builds stay small on disk: fifteen test programs each link the whole game library, and with full debug
# info and static copies the three builds took over 8 GB. No debug info in the normal build; line tables
# (-g1, enough for the sanitizers' stack traces) and one shared library in the sanitizer build. It stays at -O0:
# at -O1 gcc 12 stops on its own false -Wmaybe-uninitialized inside std::regex under the sanitizers.
# The online tests' game server (socket.io on Node.js), exactly as its lock file pins it.
(cd tests/online/server && npm ci --no-audit --no-fund)

scripts/setup.sh build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVORK_WERROR=ON
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DVORK_SHARED_CORE=ON \
  -DVORK_SANITIZE=ON -DVORK_DESKTOP=OFF -DVORK_BENCH=OFF -DVORK_WERROR=ON
cmake --build build -j "$JOBS"

start release ctest --test-dir build --output-on-failure -j "$JOBS"
echo "== sanitizers: building while the normal suite runs =="
cmake --build build-asan -j "$JOBS"
finish release

FUZZ=0
[ -x scripts/fuzz.sh ] && FUZZ=1
start sanitizers env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"
if [ "$FUZZ" -eq 1 ]; then
  echo "== fuzz: building while the sanitizer suite runs =="
  scripts/fuzz.sh --build-only
fi
echo "== sanitizers =="
finish sanitizers

if [ "$FUZZ" -eq 1 ]; then
  echo "== fuzz =="
  scripts/fuzz.sh "${VORK_FUZZ_SECONDS:-60}"
fi

# One closing line over both test runs' "N tests failed out of M" lines (the fuzz run fails the script on its own).
awk '/tests failed out of/ { failed += $(NF-5); total += $NF }
     END { printf "tests: %d passed, %d failed\n", total - failed, failed }' "$LOGS/release.log" "$LOGS/sanitizers.log"
