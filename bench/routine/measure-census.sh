#!/usr/bin/env bash
# Times the cycles past the survey as whole processes: every cycle listed at
# 100 digits, the census at 100, 150, 200 and 300 digits (the last takes
# minutes), on every core the program uses and on two, and the atlas of
# bases 2 to 36 as far as it reaches: wall time and peak memory.
# Usage: bench/routine/measure-census.sh [build folder]   (after ./test.sh)
set -euo pipefail
numora="${1:-build}/bin/numora"
run() { # label, then the command: "wall s, peak MiB"
    local label=$1
    shift
    /usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -1 |
        awk -v label="$label" '{ printf "%-44s %8.2f s %8.1f MiB\n", label, $1, $2 / 1024 }'
}
run "--cycles, base 10, 100 digits, listed" "$numora" --cycles --digits 100
run "  on two cores" taskset -c 0,1 "$numora" --cycles --digits 100
for digits in 100 150 200 300; do
    run "--cycles, base 10, census of $digits digits" "$numora" --cycles --digits "$digits-$digits"
    if [ "$digits" -le 200 ]; then
        run "  on two cores" taskset -c 0,1 "$numora" --cycles --digits "$digits-$digits"
    fi
done
run "--atlas, bases 2-36 as far as it reaches" "$numora" --atlas --csv
