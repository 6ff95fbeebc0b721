#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for the given number of
# seconds, from the seed corpus in tests/fuzz/corpus. A run that finds a
# fault stops and leaves the input that caused it in build-fuzz/.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(integer_conversion numeric_text class_pictures workbook class_file class_report)

./scripts/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNUMORA_FUZZ=ON -DNUMORA_SANITIZE=ON -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCHMARKS=OFF \
    >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

declare -A seeds=([integer_conversion]=integer [numeric_text]=numeric [class_pictures]=pictures
                  [workbook]=workbook [class_file]=class [class_report]=class-report)
for target in "${targets[@]}"; do
    # New finds go to a scratch corpus; the seeds in the repository stay as they are.
    corpus="build-fuzz/corpus/$target"
    mkdir -p "$corpus"
    echo "Fuzzing $target for ${seconds}s"
    (cd build-fuzz && ./bin/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -max_len=4096 "corpus/$target" "../tests/fuzz/corpus/${seeds[$target]}" 2>&1 | tail -12)
done
