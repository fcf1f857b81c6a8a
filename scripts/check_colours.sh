#!/usr/bin/env bash
# Fails when a colour is written as a literal in the game or the scene instead of being taken from
# the palette (common/Palette.h, the same colours the art generator writes to palette.json).
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='FromRGBA|FromHex|Color *[{(] *[0-9.]'
if git grep -nE "$pattern" -- game scene app ads services; then
  echo "colour check: use a palette colour (common/Palette.h) instead of the literals above"
  exit 1
fi
echo "colour check: the game and the scene take every colour from the palette"
