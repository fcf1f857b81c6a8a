#!/usr/bin/env bash
# Plays a walk-through script headless on a fresh data folder and writes its screenshots into a
# folder of their own; fails (with the game's own line saying which step) when a step no longer
# reaches the screen its `expect` line names, or a screenshot cannot be written. Options after the
# folder go to the game as they are (a services address, a date, a mode); $WALKTHROUGH_DEVICE, when
# set, is the data folder's device.json (the ad networks' behaviour, say).
#   scripts/run_walkthrough.sh build/test/brickfall tools/shell_walkthrough.txt 4190 build/test/walkthroughs/shell
set -euo pipefail
if [ $# -lt 4 ]; then
  echo "usage: $0 BRICKFALL SCRIPT FRAMES SHOTS_FOLDER [GAME OPTIONS...]" >&2
  exit 2
fi
program=$(readlink -f "$1")
script=$(readlink -f "$2")
frames=$3
shots=$4
shift 4
data=$(mktemp -d)
# A script's screenshots are only ever new files: the run writes them into a fresh folder, and they
# then replace those of an earlier run.
fresh=$(mktemp -d)
trap 'rm -rf "$data" "$fresh"' EXIT
if [ -n "${WALKTHROUGH_DEVICE:-}" ]; then printf '%s\n' "$WALKTHROUGH_DEVICE" >"$data/device.json"; fi
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd "$fresh" && "$program" --headless --frames "$frames" --data-dir "$data" --input-script "$script" "$@")
find "$fresh" -maxdepth 1 -name '*.png' -exec mv -f {} "$shots"/ \;
echo "walk-through $(basename "$script"): every step reached its screen; screenshots in $shots"
