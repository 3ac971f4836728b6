#!/usr/bin/env bash
# Renders the desktop game under a virtual X display and saves build/screenshot.png (or .bmp without
# ImageMagick). Usage: scripts/screenshot.sh [build-dir] [extra vork options, e.g. --tab SpellFeature]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${1:-build}"
shift || true
if [ ! -x "$BUILD_DIR/app/desktop/vork" ]; then
  scripts/setup.sh "$BUILD_DIR"
  cmake --build "$BUILD_DIR" -j "$(nproc)" --target vork
fi
mkdir -p build
BMP="build/screenshot.bmp"
rm -f "$BMP"
xvfb-run -a -s "-screen 0 1400x720x24" "$BUILD_DIR/app/desktop/vork" --screenshot "$BMP" --frames 30 "$@"
if [ ! -f "$BMP" ]; then
  echo "No screenshot was written." >&2
  exit 1
fi
if command -v convert >/dev/null 2>&1 && convert "$BMP" build/screenshot.png; then
  rm -f "$BMP"
  echo "Saved build/screenshot.png"
else
  echo "Saved $BMP (ImageMagick's convert is not installed or could not convert it)"
fi
