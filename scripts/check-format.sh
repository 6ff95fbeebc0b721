#!/usr/bin/env bash
# Fails, naming the files, when clang-format would change any C++ source.
# Run `clang-format -i` on them to fix.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Not formatted as .clang-format asks; run: clang-format -i <files above>" >&2
    exit 1
fi
echo "Every source file is formatted."
