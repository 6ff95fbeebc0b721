#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the
# desktop's, then the browser edition's.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DNUMORA_WERROR=ON
cmake --build build -j"$(nproc)"
# Widget tests need no display: they run on Qt's offscreen platform.
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
cd ..

# The browser edition, on the same C++, in headless Chromium.
./scripts/test-web.sh
