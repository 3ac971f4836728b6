#!/usr/bin/env bash
# Fuzzes the save reader and the game-server frame decoder for a bounded time each: scripts/fuzz.sh [SECONDS]
# (default 60).
# Builds build-fuzz with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, starts from the
# seed saves in fuzz/corpus and exits non-zero on a finding (the crashing input is left in build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
RUN_SECONDS="${1:-60}"

CC=clang CXX=clang++ scripts/setup.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DVORK_FUZZ=ON -DVORK_DESKTOP=OFF -DVORK_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)" --target save_reader_fuzz socketio_decoder_fuzz

# New inputs go to a scratch corpus; the committed seeds stay as they are.
mkdir -p build-fuzz/corpus
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/fuzz/save_reader_fuzz -max_total_time="$RUN_SECONDS" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus

mkdir -p build-fuzz/socketio_corpus
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/fuzz/socketio_decoder_fuzz -max_total_time="$RUN_SECONDS" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/socketio_corpus fuzz/socketio_corpus
