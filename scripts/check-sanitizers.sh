#!/usr/bin/env bash
# Builds and runs the whole test suite a second time under AddressSanitizer
# (LeakSanitizer on) and UndefinedBehaviorSanitizer, the tests of the
# survey's worker thread under ThreadSanitizer, then each fuzz target for a
# short fixed time. CI runs it after ./test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cmake-env.sh
fuzz_seconds="${1:-60}"

./scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_SANITIZE=ON \
    -DNUMORA_WERROR=ON -DNUMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The random runs, shorter: each action costs more under the sanitizers.
export NUMORA_RANDOM_ACTIONS=600
# A test that fails is run once more before the run fails: LeakSanitizer has
# once, in some twenty runs, reported 152 bytes that Qt Core allocates for
# itself (no frame of ours on the stack) when a widget test ended. A leak of
# our own leaks every time and still fails.
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --repeat until-pass:2 \
    -E '^ClusterProcess\.')
# numora-mpi on its ranks, with every check but LeakSanitizer's: Open MPI keeps
# what its components allocate to the end of the process, and unloads the
# components first, so the leaks are reported with no frame to suppress by.
# numora-mpi's own counting is the library's, checked for leaks above.
(cd build-asan && ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" \
    ctest --output-on-failure -R '^ClusterProcess\.')

# The threads of the survey, of the cycles and of the gap pairs' walk, their progress and their
# cancellation, in the library
# and in the Explore window.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUMORA_TSAN=ON \
    -DNUMORA_WERROR=ON -DNUMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-tsan -j"$(nproc)" --target routine_tests ui_tests
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/sanitizers/tsan.supp"
./build-tsan/bin/routine_tests --gtest_filter='SurveyTest.AWatch*:SurveyTest.CountsExactly*:CyclesTest.TellsItsProgress*:CyclesTest.EitherStart*:GapPairsTest.Threads*'
QT_QPA_PLATFORM=offscreen ./build-tsan/bin/ui_tests --gtest_filter='ExploreWindowTest.*'

./scripts/fuzz.sh "$fuzz_seconds"
