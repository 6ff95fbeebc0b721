#!/usr/bin/env bash
# Builds the browser edition into web/dist/: the C++ libraries compiled to
# WebAssembly with Debian's Emscripten, the icons rendered from the desktop's
# drawing, and the page bundled by Vite. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/cmake-env.sh

./scripts/install-deps.sh --web

# The icons come from the desktop's own drawing code, so its render tool
# first; the page's first screen from the table's own model, which Vite's
# build runs (build/bin/first_paint).
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target render_icons first_paint
./build/bin/render_icons --web web/public/icons

# Debian's Emscripten runs on the machine's Node.js and finds Debian's acorn there.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S web/binding -B build-web/wasm -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web/wasm -j"$(nproc)"

(cd web && npm run --silent build)

# Practice alone, beside the desktop's program as its translations are:
# `numora --scorm` packs it for a learning platform.
node web/scripts/scormPage.mjs build/share/numora/scorm
