#!/usr/bin/env bash
# Renders the desktop game under a virtual X display and saves a PNG (the game writes it itself).
# Usage: scripts/screenshot.sh [build-dir] [vork options, e.g. --tab InfoFeature --hover GoldHeaderChip]
# The picture goes to build/screenshot.png, or to $SCREENSHOT when set. Without --frames the game runs 180
# frames (six seconds: past the loading cover). Fails, saying why, when no picture was written.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
shift || true
if [ ! -x "$BUILD_DIR/app/desktop/vork" ]; then
  scripts/setup.sh "$BUILD_DIR"
  cmake --build "$BUILD_DIR" -j "$(nproc)" --target vork
fi
OUT="${SCREENSHOT:-build/screenshot.png}"
case "$OUT" in
  *.png) ;;
  *) echo "The screenshot path must end in .png: $OUT" >&2; exit 2 ;;
esac
mkdir -p "$(dirname "$OUT")"
rm -f "$OUT"
status=0
xvfb-run -a -s "-screen 0 1400x720x24" "$BUILD_DIR/app/desktop/vork" --screenshot "$OUT" "$@" || status=$?
if [ "$status" -ne 0 ] || [ ! -s "$OUT" ]; then
  echo "No screenshot was written to $OUT (the game exited with $status)." >&2
  exit 1
fi
# A PNG starts with its eight-byte signature; anything else is not a picture.
if [ "$(head -c 8 "$OUT" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
  echo "$OUT is not a PNG file." >&2
  exit 1
fi
echo "Saved $OUT"
