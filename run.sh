#!/usr/bin/env bash
# Installs what is missing, builds Numora in Release and starts it.
# With --web: builds the browser edition and serves it on
# http://127.0.0.1:8080/ instead (no display needed).
set -euo pipefail
cd "$(dirname "$0")"
. scripts/cmake-env.sh

if [ "${1:-}" = "--web" ]; then
    ./scripts/build-web.sh
    echo "Numora in the browser: http://127.0.0.1:8080/ (Ctrl+C stops the server)"
    cd web
    exec npx vite preview --host 127.0.0.1 --port 8080 --strictPort
fi

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target numora

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Numora needs a graphical display and none was found (DISPLAY is not set); try: xvfb-run ./run.sh (Debian package xvfb)" >&2
    exit 1
fi
exec ./build/bin/numora
