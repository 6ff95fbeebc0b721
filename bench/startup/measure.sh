#!/usr/bin/env bash
# Launch-to-visible of Numora against a plain 780 x 600 Qt window, alternated
# in one run on a virtual X server: wall time, CPU time and peak memory at
# the moment each window is mapped, and Numora's ratios to the plain window;
# Numora in English and with a translation loaded (German, Marathi), side by side.
#
#   bench/startup/measure.sh [rounds]      (after ./test.sh has built everything)
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds="${1:-21}"
exec xvfb-run -a ./build/bin/launch_to_visible "$rounds" ./build/bin/plain_window \
    "LANGUAGE=en ./build/bin/numora" "LANGUAGE=de ./build/bin/numora" "LANGUAGE=mr ./build/bin/numora"
