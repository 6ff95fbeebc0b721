#!/usr/bin/env bash
# Installs the Debian packages Numora needs to build, test and run.
# Idempotent: returns at once when everything is already present.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format
    qt6-base-dev qt6-qpa-plugins libqt6printsupport6 libgl-dev fonts-dejavu-core fonts-liberation2
    libxlsxwriter-dev zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev libzip-dev
    libx11-dev xvfb xauth
    dpkg-dev file fakeroot lintian desktop-file-utils appstream poppler-utils
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Numora needs these packages: ${missing[*]}. Run this script as root or install sudo." >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
