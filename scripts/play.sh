#!/usr/bin/env bash
# Installs, builds and starts the desktop game. Without a display it says how to run the headless runner.
# Its own build folder (build-play, with debug info): switching between playing and testing (build, no debug
# info) never rebuilds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-play -j "$(nproc)" --target vork vork-cli
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found, so the game window cannot open."
  echo "Run the game headless instead:  build-play/app/cli/vork-cli run --seconds 60"
  exit 0
fi
exec build-play/app/desktop/vork "$@"
