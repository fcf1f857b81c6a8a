#!/usr/bin/env bash
# Proves the daily levels by play: builds the level tool (release), has the bot play all 360 daily
# levels to their end on every core (JOBS to choose), writes the result to tools/daily_proof.txt and
# checks it (every level won, the margin falling gently over the year). Commit the file it writes.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset play >/dev/null
cmake --build --preset play -j "${BUILD_JOBS:-4}" --target brickfall_level_tool
./build/play/brickfall_level_tool --daily --jobs "${JOBS:-$(nproc)}" --write tools/daily_proof.txt
/usr/bin/python3 tools/check_daily_proof.py
