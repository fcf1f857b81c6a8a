#!/usr/bin/env bash
# Plays the system walk-through against the local maker server: starts the server on 127.0.0.1 on a
# free port with the sample data of tools/maker_data, plays the script through run_walkthrough.sh on
# a fresh data folder whose ad networks fill every load and draw from fixed seeds, on a date with
# missed calendar days, and stops the server when the run ends, passed or not.
#   scripts/run_system_walkthrough.sh build/test/brickfall build/test/brickfall_maker_server FRAMES SHOTS_FOLDER
set -euo pipefail
if [ $# -ne 4 ]; then
  echo "usage: $0 BRICKFALL MAKER_SERVER FRAMES SHOTS_FOLDER" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
game=$(readlink -f "$1")
MAKER_SERVER_PROGRAM=$(readlink -f "$2")
frames=$3
shots=$4
# shellcheck source=scripts/maker_server.sh
source scripts/maker_server.sh
start_maker_server 0 ""
WALKTHROUGH_DEVICE='{"ad_networks": {"admob": {"seed": 7, "banner": {"fill": 1}, "full": {"fill": 1}, "video": {"fill": 1}},
                   "fb": {"seed": 7, "banner": {"fill": 1}, "full": {"fill": 1}, "video": {"fill": 1}},
                   "u3d": {"seed": 7, "full": {"fill": 1}, "video": {"fill": 1}}}}' \
  timeout 600 bash scripts/run_walkthrough.sh "$game" tools/system_walkthrough.txt "$frames" "$shots" \
  --today 2019-03-07 --maker "$maker_base"
