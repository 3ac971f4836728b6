#!/usr/bin/env bash
# Fails when a C++ file differs from the house style of .clang-format; prints the files to reformat.
# Reformat with: scripts/check_format.sh --fix [files...]
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.cpp' 'app/*.h' \
  'app/*.cpp' 'fuzz/*.cpp' 'tools/*.cpp' 2>/dev/null || find src tests bench app fuzz tools -name '*.h' -o -name '*.cpp')
# A file deleted from the work tree but still tracked is not ours to check.
existing=()
for f in "${files[@]}"; do [ -f "$f" ] && existing+=("$f"); done
files=("${existing[@]}")
if [ "${1:-}" = "--fix" ]; then
  # With file names, only those are reformatted (others may be mid-edit); without, every tracked file.
  shift
  if [ "$#" -gt 0 ]; then
    clang-format -i "$@"
  else
    clang-format -i "${files[@]}"
  fi
  exit 0
fi
# clang-format names each file that would change in its warnings; eight at a time keeps this quick.
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
  echo "$bad" | sed 's/^/not in the house style: /'
  echo "Run scripts/check_format.sh --fix" >&2
  exit 1
fi
