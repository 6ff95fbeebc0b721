#!/usr/bin/env bash
# Installs what is missing and builds the Debian package from this checkout:
# build-package/numora_<version>_amd64.deb, with the browser edition for a
# class served on the classroom network (share/numora/web) and Practice
# alone for a learning platform's package (share/numora/scorm).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
./scripts/build-web.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DNUMORA_BUILD_TESTS=OFF -DNUMORA_BUILD_BENCHMARKS=OFF -DNUMORA_HARDENED=ON
cmake --build build-package -j"$(nproc)"
# Practice alone for `numora --scorm`, beside this tree's program as the
# package installs it.
node web/scripts/scormPage.mjs build-package/share/numora/scorm
cd build-package
rm -f numora_*.deb # a package of an earlier version must not be taken for this one
cpack -G DEB
ls -1 "$PWD"/numora_*.deb
