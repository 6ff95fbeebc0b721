#!/usr/bin/env bash
# Builds and runs the whole test suite a second time under AddressSanitizer
# (LeakSanitizer on) and UndefinedBehaviorSanitizer, then each fuzz target
# for a short fixed time. CI runs it after ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
fuzz_seconds="${1:-60}"

./scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_SANITIZE=ON \
    -DNUMORA_WERROR=ON -DNUMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

./scripts/fuzz.sh "$fuzz_seconds"
