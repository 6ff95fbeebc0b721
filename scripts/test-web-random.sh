#!/usr/bin/env bash
# The page's long random run: 1,500 actions in two lanes from a fixed seed
# unless NUMORA_RANDOM_ACTIONS, NUMORA_RANDOM_SEED (a number, or "random")
# and NUMORA_RANDOM_LANES say otherwise (docs/testing.md). Builds the page
# first when it has not been built.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f web/dist/index.html ] || ./scripts/build-web.sh
cd web
NUMORA_RANDOM_ACTIONS="${NUMORA_RANDOM_ACTIONS:-1500}" npm run --silent test:e2e -- tests/e2e/random.test.ts
