#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, then the whole suite again under
# AddressSanitizer + UndefinedBehaviorSanitizer, then a bounded fuzz run of the save-string reader.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS="$(nproc)"

scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== sanitizers =="
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DVORK_SANITIZE=ON -DVORK_DESKTOP=OFF -DVORK_BENCH=OFF
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$JOBS"

if [ -x scripts/fuzz.sh ]; then
  echo "== fuzz =="
  scripts/fuzz.sh "${VORK_FUZZ_SECONDS:-60}"
fi
