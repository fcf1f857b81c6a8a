#!/usr/bin/env bash
# The maker's services run on any static web host: tools/maker_data, with a fixed classification
# reply as the file watch/cat.php, is served by Python's standard http.server (which ignores the
# query the game adds), and a headless game pointed at it with --maker fetches the remote settings,
# the classification, the campaign list and its pictures, and shows ads; a second start with
# --offline asks the server nothing. Usage:
#   check_static_host.sh PATH/TO/brickfall [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
game=$1
frames=${2:-20000}
work=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "static host check: $*" >&2
  echo "--- the web server's log:" >&2
  tail -n 40 "$work/server.log" >&2 || true
  echo "--- the game's log:" >&2
  grep -E "remote settings|WatchDog|SelfAd|AdSdk (Refresh|Init)|AssetDownloader" "$work/data/brickfall.log" 2>/dev/null | tail -n 40 >&2 || true
  exit 1
}

cp -r tools/maker_data "$work/site"
mkdir -p "$work/site/watch" "$work/data"
printf '%s' '{"is_hit":0,"is_teu":0}' >"$work/site/watch/cat.php"

# Port 0: the system picks a free port, which the server prints on its first line.
/usr/bin/python3 -u -m http.server --bind 127.0.0.1 --directory "$work/site" 0 >"$work/server.out" 2>"$work/server.log" &
server=$!
port=""
for _ in $(seq 200); do
  port=$(sed -n 's/^Serving HTTP on .* port \([0-9][0-9]*\) .*/\1/p' "$work/server.out" | head -n 1)
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || fail "the web server did not start"
  sleep 0.05
done
[ -n "$port" ] || fail "the web server said no port within 10 s"

status=0
timeout 300 "$game" --headless --autoplay --seed 7 --frames "$frames" --data-dir "$work/data" \
  --maker "http://127.0.0.1:$port" >"$work/game.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/game.out" >&2; fail "the game ended with $status"; }
log="$work/data/brickfall.log"

# Each service was asked, and answered 200, by the static server.
for path in "/settings.json" "/watch/cat.php?req=org.brickfall.game&t=" "/remote_config/conf/normal.conf" \
  "/remote_config/icon/" "/remote_config/pic/"; do
  grep -F "\"GET $path" "$work/server.log" | grep -q '" 200 ' || fail "nothing under $path was served"
done
# The settings are the served ones, and cached; the classification allowed ads and was stored.
grep -q "remote settings: 15 values from the server" "$log" || fail "the settings were not taken from the server"
cmp -s "$work/data/remote-settings.json" tools/maker_data/settings.json || fail "remote-settings.json is not the served file"
grep -qF 'WatchDog chekcUrl resp: {"is_hit":0,"is_teu":0}' "$log" || fail "the classification reply was not read"
grep -q '"UserType": *"3"' "$work/data/prefs.json" || fail "the classification was not stored"
# The campaign list is kept, and every icon and picture it names is cached.
[ -s "$work/data/campaign-list.json" ] || fail "the campaign list was not kept"
named=$(find tools/maker_data/remote_config/icon tools/maker_data/remote_config/pic -type f | wc -l)
cached=$(find "$work/data" -maxdepth 1 -type f -regextype posix-extended -regex '.*/[0-9a-f]{32}' | wc -l)
[ "$cached" -eq "$named" ] || fail "$cached pictures cached, $named served"
# Ads show: the banner, and the full-window ads the bot meets (interstitials, the continue's video).
banners=$(grep -c "AdSdk Refresh banner!" "$log" || true)
full=$(grep -c '"key":"ShowInterstitial"' "$work/data/analytics.log" || true)
videos=$(grep -c '"key":"ShowRewardedVideo"' "$work/data/analytics.log" || true)
[ "$banners" -gt 0 ] || fail "no banner was shown"
[ $((full + videos)) -gt 0 ] || fail "no interstitial or video was shown"
# A second start offline asks the server nothing.
asked=$(wc -l <"$work/server.log")
timeout 120 "$game" --headless --autoplay --seed 7 --frames 600 --data-dir "$work/data" --offline \
  --maker "http://127.0.0.1:$port" >"$work/game.out" 2>&1 || fail "the offline game ended with $?"
[ "$(wc -l <"$work/server.log")" -eq "$asked" ] || fail "the offline start asked the server"
echo "static host check: settings, classification, campaign list and $cached pictures came from Python's" \
  "http.server; shown: $banners banner refreshes, $full interstitials, $videos videos"
