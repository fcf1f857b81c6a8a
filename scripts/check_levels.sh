#!/usr/bin/env bash
# The level resources under assets/Level are exactly what tools/gen_levels.py makes (regenerated into
# a temporary folder and compared byte for byte), and the stored daily proof holds for them.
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
# The daily levels as they are now were all won by the bot, in a gentle curve (the stored proof;
# scripts/prove_daily_levels.sh plays them again).
/usr/bin/python3 tools/check_daily_proof.py
