#!/usr/bin/env bash
# Fuzzes the save reader and the game-server frame decoder for a bounded time each: scripts/fuzz.sh [SECONDS]
# (default 60); scripts/fuzz.sh --build-only builds them and stops.
# Builds build-fuzz with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, starts from the
# seed saves in fuzz/corpus and exits non-zero on a finding (the crashing input is left in build-fuzz/).
# The two fuzzers run side by side, one core each, and their outputs are shown one after the other.
set -euo pipefail
cd "$(dirname "$0")/.."
RUN_SECONDS="${1:-60}"

CC=clang CXX=clang++ scripts/setup.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DVORK_FUZZ=ON -DVORK_DESKTOP=OFF -DVORK_BENCH=OFF
cmake --build build-fuzz -j "$(nproc)" --target save_reader_fuzz socketio_decoder_fuzz
[ "$RUN_SECONDS" = "--build-only" ] && exit 0

# fuzz NAME CORPUS: new inputs go to a scratch corpus; the committed seeds stay as they are.
fuzz() {
  mkdir -p "build-fuzz/$1_corpus"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-fuzz/fuzz/$1" -max_total_time="$RUN_SECONDS" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix=build-fuzz/ "build-fuzz/$1_corpus" "$2"
}
LOGS="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$LOGS"' EXIT
fuzz save_reader_fuzz fuzz/corpus >"$LOGS/save_reader.log" 2>&1 &
SAVE_READER=$!
fuzz socketio_decoder_fuzz fuzz/socketio_corpus >"$LOGS/socketio.log" 2>&1 &
SOCKETIO=$!
status=0
wait "$SAVE_READER" || status=1
cat "$LOGS/save_reader.log"
wait "$SOCKETIO" || status=1
cat "$LOGS/socketio.log"
exit "$status"
