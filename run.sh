#!/usr/bin/env bash
# Installs what is missing, builds Numora in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target numora

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Numora needs a graphical display and none was found (DISPLAY is not set); try: xvfb-run ./run.sh (Debian package xvfb)" >&2
    exit 1
fi
exec ./build/bin/numora
