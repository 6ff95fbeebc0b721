#!/usr/bin/env bash
# Installs what is missing and builds the Debian package from this checkout:
# build-package/numora_<version>_amd64.deb, with the browser edition for a
# class served on the classroom network (share/numora/web).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/build-web.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCHMARKS=OFF -DNUMORA_HARDENED=ON
cmake --build build-package -j"$(nproc)"
cd build-package
rm -f numora_*.deb # a package of an earlier version must not be taken for this one
cpack -G DEB
ls -1 "$PWD"/numora_*.deb
