#!/usr/bin/env bash
# Times numora-mpi against numora on this machine: two ranks against one
# process of two threads, one rank against two, and a survey resumed from a
# checkpoint killed halfway against a fresh one. Whole processes, as a user
# runs them: wall time (median of alternated runs) and peak memory.
# Usage: [RUNS=5] bench/cluster/measure-cluster.sh [build folder] [digits]   (after ./test.sh)
set -euo pipefail
build="${1:-build}"
digits="${2:-40}"
numora="$build/bin/numora"
mpi=(mpirun -q --oversubscribe)
[ "$(id -u)" -eq 0 ] && mpi+=(--allow-run-as-root)
cluster="$build/bin/numora-mpi"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds and peak MiB of one run of the command.
time_once() {
    /usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -1
}
median() {
    sort -n | awk '{ w[NR] = $1; m[NR] = $2 }
        END { i = int((NR + 1) / 2); printf "%.2f s, %.0f MiB", w[i], m[i] / 1024 }'
}

runs="${RUNS:-5}"
: >"$work/one"
: >"$work/two"
: >"$work/single"
for _ in $(seq "$runs"); do
    time_once "$numora" --survey --digits "$digits" >>"$work/one"
    time_once "${mpi[@]}" -n 2 "$cluster" --digits "$digits" >>"$work/two"
    time_once "${mpi[@]}" -n 1 "$cluster" --digits "$digits" >>"$work/single"
done
echo "base 10, $digits digits, median of $runs alternated runs:"
echo "  numora --survey (one process, two threads): $(median <"$work/one")"
echo "  mpirun -n 2 numora-mpi:                     $(median <"$work/two")"
echo "  mpirun -n 1 numora-mpi:                     $(median <"$work/single")"

# Killed once half the slices are kept, then resumed; against a fresh run
# that keeps its slices too.
resume() {
    local slices="$work/slices"
    rm -rf "$slices"
    setsid "$@" --checkpoint "$slices" >/dev/null 2>&1 &
    local started=$!
    while [ "$(find "$slices" -name 'slice-*.txt' 2>/dev/null | wc -l)" -lt 512 ]; do
        sleep 0.02
    done
    kill -KILL -- "-$started" 2>/dev/null || true
    wait "$started" 2>/dev/null || true
    time_once "$@" --checkpoint "$slices"
}
fresh() {
    rm -rf "$work/slices"
    time_once "$@" --checkpoint "$work/slices"
}
: >"$work/fresh"
: >"$work/resumed"
for _ in 1 2 3; do
    fresh "$numora" --survey --digits "$digits" >>"$work/fresh"
    resume "$numora" --survey --digits "$digits" >>"$work/resumed"
done
echo "  numora --survey --checkpoint, fresh:        $(median <"$work/fresh")"
echo "  the same, resumed after half was killed:    $(median <"$work/resumed")"
: >"$work/fresh"
: >"$work/resumed"
for _ in 1 2 3; do
    fresh "${mpi[@]}" -n 2 "$cluster" --digits "$digits" >>"$work/fresh"
    resume "${mpi[@]}" -n 2 "$cluster" --digits "$digits" >>"$work/resumed"
done
echo "  mpirun -n 2 numora-mpi --checkpoint, fresh: $(median <"$work/fresh")"
echo "  the same, resumed after half was killed:    $(median <"$work/resumed")"
