#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers, runs each fuzz target for a bounded
# time (FUZZ_SECONDS, 30 by default), then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
cmake --preset test >/dev/null
cmake --build --preset test
bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
ctest --preset test
