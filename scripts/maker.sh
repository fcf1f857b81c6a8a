#!/usr/bin/env bash
# Plays the game against the local maker server in a demo data folder of its own: builds the optimised
# game and the server if needed, starts the server on 127.0.0.1 (port 8766 when it is free, so the
# cached pictures' addresses stay the same, else another free port) with the sample data of
# tools/maker_data, points the game at it (--maker), plays, and stops the server when the game ends.
# Extra arguments go to the game.
#   MAKER_DATA_DIR   the demo data folder (default: $XDG_DATA_HOME/brickfall-maker-demo); it keeps the
#                    saved game, the cached pictures and the collected events (maker-events.jsonl)
#   MAKER_PORT       the port asked for first (default 8766)
#   MAKER_OPTIONS    options for the server, e.g. MAKER_OPTIONS="--classify hit" or "--slow 4000"
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset play >/dev/null
cmake --build --preset play --target brickfall brickfall_maker_server

data="${MAKER_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/brickfall-maker-demo}"
mkdir -p "$data"
# shellcheck source=scripts/maker_server.sh
source scripts/maker_server.sh
start_maker_server "${MAKER_PORT:-8766}" "$data/maker-events.jsonl"
echo "maker.sh: the maker server listens at $maker_base; the game plays in $data"
./build/play/brickfall --data-dir "$data" --maker "$maker_base" "$@"
