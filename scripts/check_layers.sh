#!/usr/bin/env bash
# Fails when a file of the game library includes a file of a higher layer. The layers, lowest first (the
# longest matching folder decides; any other folder under src/ is a feature, layer 3):
#   0 platform/                                           the engine layer
#   1 ui/                                                 the retained interface model
#   2 core/base/ save/format/ game/registry/ content/    what every feature may include
#   3 core/ economy/ conjuring/ ... save/ (the features)  may include each other
#   4 save/snapshot/ game/                                the assembly: reads or builds every manager
# Usage: scripts/check_layers.sh [source-root]   (prints each include that points up and exits 1)
set -euo pipefail
root="${1:-$(dirname "$0")/../src}"
cd "$root"

layer_of() {
  case "$1" in
    platform/*) echo 0 ;;
    ui/*) echo 1 ;;
    core/base/* | save/format/* | game/registry/* | content/*) echo 2 ;;
    save/snapshot/* | game/*) echo 4 ;;
    *) echo 3 ;;
  esac
}

status=0
while IFS= read -r -d '' file; do
  file="${file#./}"
  from=$(layer_of "$file")
  while IFS= read -r target; do
    [ -e "$target" ] || continue  # a system header or a file of the front-ends: not ours to rank
    to=$(layer_of "$target")
    if [ "$to" -gt "$from" ]; then
      echo "$file (layer $from) includes $target (layer $to)"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) -print0 | sort -z)

if [ "$status" -ne 0 ]; then
  echo "Includes must point down or sideways (docs/ARCHITECTURE.md, \"Layers\")." >&2
fi
exit "$status"
