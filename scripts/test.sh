#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, then the whole suite again under
# AddressSanitizer + UndefinedBehaviorSanitizer, then a bounded fuzz run of the save-string reader.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="$(nproc)"
SUMMARY="$(mktemp)"
trap 'rm -f "$SUMMARY"' EXIT

# Runs ctest in a build folder and keeps its "N tests failed out of M" line for the closing summary.
run_ctest() {
  ctest --test-dir "$1" --output-on-failure -j "$JOBS" | tee -a "$SUMMARY"
}

# Test builds stay small on disk: fifteen test programs each link the whole game library, and with full debug
# info and static copies the three builds took over 8 GB. No debug info in the normal build; line tables
# (-g1, enough for the sanitizers' stack traces) and one shared library in the sanitizer build.
# The online tests' two game servers (socket.io 4, and socket.io 2 on its own engine.io 3), each exactly as its
# lock file pins it.
(cd tests/online/server && npm ci --no-audit --no-fund)
(cd tests/online/server/socketio2 && npm ci --no-audit --no-fund)

scripts/setup.sh build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DVORK_WERROR=ON
cmake --build build -j "$JOBS"
run_ctest build

echo "== sanitizers =="
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DVORK_SHARED_CORE=ON -DVORK_SANITIZE=ON -DVORK_DESKTOP=OFF -DVORK_BENCH=OFF -DVORK_WERROR=ON
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_ctest build-asan

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzz =="
  scripts/fuzz.sh "${VORK_FUZZ_SECONDS:-60}"
fi

# One closing line over both test runs (the fuzz run fails the script on its own).
awk '/tests failed out of/ { failed += $(NF-5); total += $NF }
     END { printf "tests: %d passed, %d failed\n", total - failed, failed }' "$SUMMARY"
