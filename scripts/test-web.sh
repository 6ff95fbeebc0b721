#!/usr/bin/env bash
# Builds the browser edition and runs its tests: the type check, the unit
# tests of the page's own logic (Vitest) and the browser suite on Debian's
# Chromium (playwright-core), all headless. Needs the desktop build for
# `numora --save`, which the browser suite compares the page against.
#
#   scripts/test-web.sh                    the random run as long as
#                                          NUMORA_RANDOM_ACTIONS says
#   scripts/test-web.sh --without-random   the random run left to
#                                          scripts/test-web-random.sh
set -euo pipefail
cd "$(dirname "$0")/.."

exclude=()
[ "${1:-}" = "--without-random" ] && exclude=(--exclude tests/e2e/random.test.ts)

./scripts/build-web.sh
cd web
npm run --silent typecheck
npm run --silent test:unit
NUMORA="$PWD/../build/bin/numora" npm run --silent test:e2e -- "${exclude[@]}"
