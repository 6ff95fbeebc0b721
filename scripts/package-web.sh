#!/usr/bin/env bash
# Writes build-web/numora-web-<version>.zip: the browser edition as a folder
# any static web host serves as it is (relative paths, no server code).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/build-web.sh
version=$(sed -n 's/^project(Numora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
archive="$PWD/build-web/numora-web-$version.zip"
rm -f "$archive"
(cd web/dist && zip -q -r -X "$archive" .)
echo "$archive"
