#!/usr/bin/env bash
# Installs a build into a temporary prefix as `cmake --install` lays it out for a package, and checks
# it: the program alone in bin/, the assets and the level database under share/brickfall/assets, the
# icons in every size of the icon theme, the menu entry and the metainfo, both passed by the
# desktop's own validators (desktop-file-validate, appstreamcli). Then it starts the installed game
# headless and fails unless the game read its assets from the installed prefix.
#   bash scripts/check_install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check_install.sh BUILD_DIR}
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "install check: '$tool' is missing (run scripts/setup.sh)"
    exit 1
  fi
done

prefix=$(mktemp -d "${TMPDIR:-/tmp}/brickfall-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() {
  echo "install check: $*"
  failures=$((failures + 1))
}

programs=$(cd "$prefix/bin" && ls)
[ "$programs" = brickfall ] || fail "bin/ holds '$(echo $programs)', not the game alone"
assets=$prefix/share/brickfall/assets
for item in Textures/index.json Sound/music.ogg Text/default.csv Level/LevelDataVersion.txt levels.db; do
  [ -f "$assets/$item" ] || fail "missing share/brickfall/assets/$item"
done
for size in 16 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.brickfall.game.png
  if [ ! -f "$icon" ]; then
    fail "missing the ${size}x${size} icon"
    continue
  fi
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done
desktop=$prefix/share/applications/org.brickfall.game.desktop
metainfo=$prefix/share/metainfo/org.brickfall.game.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
grep -q "<release version=\"$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")\"" "$metainfo" ||
  fail "the metainfo's release is not the project's version"

# The installed game finds the installed assets: the log names the folder it reads them from.
data=$prefix/data
if ! "$prefix/bin/brickfall" --headless --frames 200 --data-dir "$data" --screenshot "$prefix/shot.png"; then
  fail "the installed game did not run"
fi
grep -qF "the game's assets are in $assets" "$data/brickfall.log" ||
  fail "the installed game did not read $assets: $(grep -F "assets are in" "$data/brickfall.log" || true)"
[ -s "$prefix/shot.png" ] || fail "the installed game drew no screenshot"

if [ "$failures" -ne 0 ]; then
  echo "install check: $failures problem(s)"
  exit 1
fi
echo "install check: the installed layout, its menu entry and metainfo are valid, and the installed game reads its assets"
