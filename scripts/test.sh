#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test (among them the
# check that the built level database holds the shipped level resources).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/check_levels.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test
