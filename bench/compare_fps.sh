#!/usr/bin/env bash
# Plays one game-hour of a save at two frame rates and lists every saved field whose value differs.
#   bench/compare_fps.sh [BUILD_DIR] [SAVE] [FPS_A] [FPS_B] [SECONDS]
# Defaults: build, bench/fixtures/mid.txt, 5, 30, 3600. Both runs start from the same clock and seed, so a
# field that differs is moved by something that runs once a frame (or by the frame's length itself).
# Inventory and other fields that hold JSON text are compared inside, member by member.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
save="${2:-$root/bench/fixtures/mid.txt}"
fpsA="${3:-5}"
fpsB="${4:-30}"
seconds="${5:-3600}"
cli="$build/app/cli/vork-cli"
[[ -x "$cli" ]] || { echo "no $cli: build first" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for fps in "$fpsA" "$fpsB"; do
  "$cli" run --load "$save" --seconds "$seconds" --fps "$fps" --clock 2026-01-01T00:00:00 \
    --save "$work/run$fps.txt" >"$work/summary$fps.txt"
  "$cli" decode "$work/run$fps.txt" >"$work/decoded$fps.json"
done

python3 "$root/bench/compare_fps.py" "$work/decoded$fpsA.json" "$work/decoded$fpsB.json" "$fpsA" "$fpsB"
for fps in "$fpsA" "$fpsB"; do echo "summary at $fps fps: $(tr '\n' ' ' <"$work/summary$fps.txt")"; done
