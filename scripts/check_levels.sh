#!/usr/bin/env bash
# The level resources under assets/Level are exactly what tools/gen_levels.py makes: regenerates
# them into a temporary folder and compares byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
/usr/bin/python3 tools/gen_levels.py "$out"
if ! diff -r "$out" assets/Level >/dev/null; then
  echo "level check: assets/Level differs from what tools/gen_levels.py makes; run it and commit the result:" >&2
  diff -rq "$out" assets/Level >&2 || true
  exit 1
fi
echo "level check: assets/Level is what tools/gen_levels.py makes"
