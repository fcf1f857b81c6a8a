#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset play >/dev/null
cmake --build --preset play --target brickfall
exec ./build/play/brickfall "$@"
