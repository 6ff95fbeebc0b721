#!/usr/bin/env bash
# The load figures of docs/performance.md: numora --host-class on two cores
# (0 and 1) of this machine, on 127.0.0.1 only, and live_load's devices on
# others, for ten minutes unless told otherwise. Stops by itself.
#
#   bench/host/measure-live.sh [build] [devices] [interval-ms] [seconds]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
devices=${2:-60}
interval=${3:-2000}
seconds=${4:-600}
folder=$(mktemp -d)
trap 'kill "$host" 2>/dev/null || true; rm -rf "$folder"' EXIT

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
taskset -c 0,1 "$build/bin/numora" --host-class --class "$folder/load.live" --bind 127.0.0.1 \
    --port "$port" --count 60 --seed 7 >"$folder/host.out" &
host=$!
for _ in $(seq 50); do
    grep -q "Serving the class" "$folder/host.out" 2>/dev/null && break
    sleep 0.1
done
key=$(head -1 "$folder/load.live" | cut -f3)
cores=$(nproc)
others="2-$((cores - 1))"
[ "$cores" -le 2 ] && others="0-$((cores - 1))"
taskset -c "$others" "$build/bin/live_load" "$port" "$key" "$folder/load.live" "$host" \
    "$devices" "$interval" "$seconds"
