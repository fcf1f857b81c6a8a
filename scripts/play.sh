#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and the local maker server, and plays the whole
# system: the maker server starts in the background on this machine only (127.0.0.1, port 8765 when it
# is free, else another free port), the game plays against it (--maker) in its normal data folder, and
# the server stops when the game ends. Extra arguments go to the game; with --offline among them no
# server is started and the game (which takes --offline too) contacts no server at all.
#   MAKER_PORT      the port asked for first (default 8765)
#   MAKER_OPTIONS   options for the server, e.g. MAKER_OPTIONS="--slow 400"
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset play >/dev/null
offline=false
for arg in "$@"; do
  [ "$arg" = "--offline" ] && offline=true
done
if $offline; then
  cmake --build --preset play --target brickfall
  exec ./build/play/brickfall "$@"
fi
cmake --build --preset play --target brickfall brickfall_maker_server
# shellcheck source=scripts/maker_server.sh
source scripts/maker_server.sh
start_maker_server "${MAKER_PORT:-8765}" ""
echo "play.sh: the maker server listens at $maker_base (it stops when the game ends)"
./build/play/brickfall --maker "$maker_base" "$@"
