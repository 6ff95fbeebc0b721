#!/usr/bin/env bash
# Fails, naming the files, when clang-format would change any C++ source, or
# Prettier any of the page's, or ESLint finds a fault in the page's code.
# Run `clang-format -i` on C++ files, `npx prettier --write .` in web/, to fix.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --web
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Not formatted as .clang-format asks; run: clang-format -i <files above>" >&2
    exit 1
fi
if ! (cd web && npx prettier --check --log-level warn .); then
    echo "Not formatted as web/.prettierrc.json asks; run in web/: npx prettier --write ." >&2
    exit 1
fi
(cd web && npx eslint .)
echo "Every source file is formatted."
