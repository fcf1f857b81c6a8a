#!/usr/bin/env bash
# Installs what is missing, checks the formatting, that colours come from the palette and that the
# committed art, sound and levels are what the generators make, builds with the sanitizers, runs each
# fuzz target for a bounded time (FUZZ_SECONDS, 30 by default) and runs every test (among them the
# check that the built level database holds the shipped level resources).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/check_colours.sh
bash scripts/check_assets.sh
bash scripts/check_levels.sh
cmake --preset test >/dev/null
cmake --build --preset test
bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}"
ctest --preset test
