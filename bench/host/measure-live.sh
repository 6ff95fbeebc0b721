#!/usr/bin/env bash
# The load figures of docs/performance.md: the host on two cores (0 and 1)
# of this machine, on 127.0.0.1 only, and live_load's devices on others, for
# ten minutes unless told otherwise. Stops by itself.
#
#   bench/host/measure-live.sh [build] [devices] [interval-ms] [seconds] [host|view]
#
# host (the default): numora --host-class, the host's answers and memory.
# view: the desktop's Host window (live_view, offscreen) as the host, and
# also the live view's lag, from each event's sending to its row in the
# window's table.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
devices=${2:-60}
interval=${3:-2000}
seconds=${4:-600}
mode=${5:-host}
folder=$(mktemp -d)
trap 'kill "$host" 2>/dev/null || true; rm -rf "$folder"' EXIT

if [ "$mode" = view ]; then
    taskset -c 0,1 "$build/bin/live_view" "$folder/load.live" "$((seconds + 5))" \
        "$folder/shown.tsv" >"$folder/host.out" &
else
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    taskset -c 0,1 "$build/bin/numora" --host-class --class "$folder/load.live" --bind 127.0.0.1 \
        --port "$port" --count 60 --seed 7 >"$folder/host.out" &
fi
host=$!
for _ in $(seq 100); do
    grep -q "Serving the class" "$folder/host.out" 2>/dev/null && break
    sleep 0.1
done
[ "$mode" = view ] && port=$(sed -n 's/.*127\.0\.0\.1:\([0-9]*\)\/.*/\1/p' "$folder/host.out" | head -1)
key=$(head -1 "$folder/load.live" | cut -f3)
cores=$(nproc)
others="2-$((cores - 1))"
[ "$cores" -le 2 ] && others="0-$((cores - 1))"
status=0
taskset -c "$others" "$build/bin/live_load" "$port" "$key" "$folder/load.live" "$host" \
    "$devices" "$interval" "$seconds" "$folder/sent.tsv" || status=$?
if [ "$mode" = view ]; then
    wait "$host" || true
    python3 - "$folder/sent.tsv" "$folder/shown.tsv" <<'PYTHON'
import sys
sent = {}
for line in open(sys.argv[1]):
    token, number, at = line.split('\t')
    sent[(token, number)] = int(at)
lags = sorted((int(at) - sent[(token, number)]) / 1000
              for token, number, at in (line.split('\t') for line in open(sys.argv[2]))
              if (token, number) in sent)
if not lags:
    sys.exit('the live view showed no event')
at = lambda share: lags[min(len(lags) - 1, int(share * len(lags)))]
print(f"live view lag {len(lags)} events: p50 {at(0.5):.2f} ms, p99 {at(0.99):.2f} ms, "
      f"max {lags[-1]:.2f} ms")
PYTHON
fi
exit "$status"
