#!/usr/bin/env bash
# Installs what is missing, checks the formatting, that colours come from the palette and that the
# committed art, sound and levels are what the generators make, builds with the sanitizers, runs each
# fuzz target for a bounded time (FUZZ_SECONDS, 30 by default) and runs every test (among them the
# check that the built level database holds the shipped level resources). The fuzz targets build and
# run (scripts/fuzz.sh, its output in build/fuzz.log) while the tests build and run; the command
# fails when either does.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/check_colours.sh
bash scripts/check_assets.sh
bash scripts/check_levels.sh
mkdir -p build
bash scripts/fuzz.sh "${FUZZ_SECONDS:-30}" > build/fuzz.log 2>&1 &
fuzzing=$!
tests=0
cmake --preset test >/dev/null && cmake --build --preset test && ctest --preset test || tests=$?
fuzz=0
wait "$fuzzing" || fuzz=$?
cat build/fuzz.log
[ "$tests" -eq 0 ] || echo "the tests failed (exit $tests)"
[ "$fuzz" -eq 0 ] || echo "fuzzing failed (exit $fuzz): see build/fuzz.log and build/fuzz/<target>.log"
[ "$tests" -eq 0 ] && [ "$fuzz" -eq 0 ]
