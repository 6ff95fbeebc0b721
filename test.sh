#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests of both faces.
#
#   ./test.sh          the quick lane: every correctness test of the desktop
#                      and the page, the random runs short, no benchmarks
#   ./test.sh --full   everything: the benchmarks built, the random runs at
#                      their full length (.ci/run adds the sanitizers, the
#                      fuzzers, the format and the package)
set -euo pipefail
cd "$(dirname "$0")"
. scripts/cmake-env.sh

full=false
case "${1:-}" in
    --full) full=true ;;
    "") ;;
    *) echo "usage: ./test.sh [--full]" >&2; exit 2 ;;
esac

./scripts/install-deps.sh --web
if $full; then
    benchmarks=ON
    # Tests that can be shortened in the quick lane ask for this.
    export NUMORA_LANE=full
else
    benchmarks=OFF
    # A few hundred actions of each face's random run: enough to catch a
    # fault of the common paths, a fraction of the full lane's time.
    export NUMORA_RANDOM_ACTIONS="${NUMORA_RANDOM_ACTIONS:-300}"
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNUMORA_WERROR=ON \
    -DNUMORA_BUILD_BENCHMARKS="$benchmarks" >/dev/null
cmake --build build -j"$(nproc)"
# Widget tests need no display: they run on Qt's offscreen platform.
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

# The browser edition, on the same C++, in headless Chromium.
if $full; then
    ./scripts/test-web.sh --without-random
    ./scripts/test-web-random.sh
else
    ./scripts/test-web.sh
fi
