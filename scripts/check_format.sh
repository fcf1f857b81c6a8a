#!/usr/bin/env bash
# Fails when a C++ source of the tree does not follow .clang-format; prints the files to fix.
# Fix them with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/brickfall-format.$$; then
  grep -E '^[^ ].*: (warning|error):' /tmp/brickfall-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  rm -f /tmp/brickfall-format.$$
  echo "Run: git ls-files '*.cpp' '*.h' | xargs clang-format -i"
  exit 1
fi
rm -f /tmp/brickfall-format.$$
echo "format check: every C++ source follows .clang-format"
