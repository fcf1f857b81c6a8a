# Sourced by play.sh, maker.sh and run_system_walkthrough.sh: start_maker_server PORT EVENTS starts
# $MAKER_SERVER_PROGRAM (by default ./build/play/brickfall_maker_server) in the background on
# 127.0.0.1, on PORT when it is free, else on any free port, appending collected events to EVENTS (none
# when empty) with the options of $MAKER_OPTIONS; sets maker_base to its address and stops it when the
# calling script exits.
start_maker_server() {
  local port=$1 events=$2
  maker_ports=$(mktemp "${TMPDIR:-/tmp}/brickfall-maker-port.XXXXXX")
  maker_server=""
  trap 'if [ -n "$maker_server" ]; then kill "$maker_server" 2>/dev/null; wait "$maker_server" 2>/dev/null; fi; rm -f "$maker_ports"' EXIT
  local try
  for try in "$port" 0; do
    local args=(--port "$try" --bind 127.0.0.1)
    [ -n "$events" ] && args+=(--events "$events")
    # shellcheck disable=SC2086  # the server options are words
    "${MAKER_SERVER_PROGRAM:-./build/play/brickfall_maker_server}" "${args[@]}" ${MAKER_OPTIONS:-} >"$maker_ports" 2>>"$maker_ports.log" &
    maker_server=$!
    for _ in $(seq 100); do
      [ -s "$maker_ports" ] && break
      kill -0 "$maker_server" 2>/dev/null || break
      sleep 0.05
    done
    if [ -s "$maker_ports" ]; then
      rm -f "$maker_ports.log"
      maker_base="http://127.0.0.1:$(head -n 1 "$maker_ports")"
      return 0
    fi
    wait "$maker_server" 2>/dev/null || true
    maker_server=""
    [ "$try" = "$port" ] && [ "$port" != 0 ] && echo "the maker server cannot listen on port $port; it takes a free port" >&2
  done
  cat "$maker_ports.log" >&2
  rm -f "$maker_ports.log"
  echo "the maker server did not start" >&2
  return 1
}
