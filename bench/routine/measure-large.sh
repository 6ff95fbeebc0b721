#!/usr/bin/env bash
# Times the largest surveys and a 1000-digit path as whole processes, as a
# user runs them: wall time and peak memory (/usr/bin/time), median of runs.
# Usage: bench/routine/measure-large.sh [build folder]   (after ./test.sh)
set -euo pipefail
numora="${1:-build}/bin/numora"

# Prints "median wall s, peak MiB" of running the command $1 times.
measure() {
    local runs=$1
    shift
    for _ in $(seq "$runs"); do
        /usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -1
    done | sort -n | awk '{ w[NR] = $1; m[NR] = $2 }
        END { i = int((NR + 1) / 2); printf "%.3f s, %.1f MiB\n", w[i], m[i] / 1024 }'
}

thousand=$(awk 'BEGIN { for (i = 0; i < 1000; i++) printf "%d", (i * 7 + int(i / 13)) % 10 }')
echo "--path, 1000 decimal digits (21 runs):   $(measure 21 "$numora" --path "$thousand" --digits 1000)"
echo "--version, for comparison (21 runs):     $(measure 21 "$numora" --version)"
echo "--survey, base 10 with 20 digits (9 runs): $(measure 9 "$numora" --survey --digits 20)"
echo "--survey, base 10 with 30 digits (3 runs): $(measure 3 "$numora" --survey --digits 30)"
echo "--survey, base 10 with 40 digits (3 runs): $(measure 3 "$numora" --survey --digits 40)"
echo "--survey, base 10 with 50 digits (1 run):  $(measure 1 "$numora" --survey --digits 50)"
echo "--survey, base 5 with 385 digits (1 run):  $(measure 1 "$numora" --survey --base 5 --digits 385)"

# Every cycle, far past the survey: beside its 40 digits above, then as far
# as the cycles go.
echo "--cycles, base 10 with 40 digits (9 runs): $(measure 9 "$numora" --cycles --digits 40)"
echo "--cycles, base 10 with 50 digits (5 runs): $(measure 5 "$numora" --cycles --digits 50)"
echo "--cycles, base 10 with 70 digits (3 runs): $(measure 3 "$numora" --cycles --digits 70)"
echo "--cycles, base 10 with 80 digits (3 runs): $(measure 3 "$numora" --cycles --digits 80)"
echo "--cycles, base 10 with 100 digits (3 runs): $(measure 3 "$numora" --cycles --digits 100)"
echo "--cycles, base 10, digits 1-70 (3 runs):   $(measure 3 "$numora" --cycles --digits 1-70)"
echo "--cycles, base 12 with 40 digits (3 runs): $(measure 3 "$numora" --cycles --base 12 --digits 40)"
echo "--cycles, base 16 with 40 digits (3 runs): $(measure 3 "$numora" --cycles --base 16 --digits 40)"
echo "--cycles, base 36 with 16 digits (3 runs): $(measure 3 "$numora" --cycles --base 36 --digits 16)"
