#!/usr/bin/env bash
# Plays the game against the local maker server: builds the optimised game and the server if needed,
# starts the server on a free port of 127.0.0.1 with the sample data of tools/maker_data, points a
# demo data folder's device.json at it (remote settings, campaigns, classification, analytics
# collector), plays, and stops the server when the game ends. Extra arguments go to the game.
#   MAKER_DATA_DIR   the demo data folder (default: $XDG_DATA_HOME/brickfall-maker-demo); it keeps the
#                    saved game, the cached pictures and the collected events (maker-events.jsonl)
#   MAKER_OPTIONS    options for the server, e.g. MAKER_OPTIONS="--classify hit" or "--slow 4000"
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset play >/dev/null
cmake --build --preset play --target brickfall brickfall_maker_server

data="${MAKER_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/brickfall-maker-demo}"
mkdir -p "$data"
ports=$(mktemp "${TMPDIR:-/tmp}/brickfall-maker-port.XXXXXX")
# shellcheck disable=SC2086  # the server options are words
./build/play/brickfall_maker_server --port 0 --events "$data/maker-events.jsonl" ${MAKER_OPTIONS:-} >"$ports" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ports"' EXIT
for _ in $(seq 100); do
  [ -s "$ports" ] && break
  kill -0 "$server" 2>/dev/null || { echo "maker.sh: the maker server did not start"; exit 1; }
  sleep 0.05
done
port=$(head -n 1 "$ports")
base="http://127.0.0.1:$port"
cat >"$data/device.json" <<EOF
{"services": "$base/settings.json",
 "collector": "$base/collect",
 "asset_server": "$base",
 "classification": "$base"}
EOF
echo "maker.sh: the maker server listens at $base; the game plays in $data"
./build/play/brickfall --data-dir "$data" "$@"
