#!/usr/bin/env bash
# Installs the Debian packages Numora needs to build, test and run; with
# --web, also what the browser edition needs (Debian's Emscripten and
# Chromium, zip, and the page's npm packages from web/package-lock.json).
# Open MPI builds numora-mpi, the survey on a cluster, and runs its tests;
# the desktop program and its package do not use it.
# Idempotent: returns at once when everything is already present.
set -euo pipefail
cd "$(dirname "$0")/.."
web=false
[ "${1:-}" = "--web" ] && web=true

packages=(
    cmake ninja-build g++ make pkg-config clang-format python3
    qt6-base-dev qt6-httpserver-dev qt6-websockets-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-qpa-plugins libqt6printsupport6 libgl-dev
    fonts-dejavu-core fonts-liberation2 fonts-noto-core fonts-noto-cjk
    libxlsxwriter-dev zlib1g-dev libqrcodegencpp-dev libzxing-dev
    gnumeric
    openmpi-bin libopenmpi-dev
    libgtest-dev libgmock-dev libbenchmark-dev libzip-dev openssl
    libx11-dev xvfb xauth
    dpkg-dev file fakeroot lintian desktop-file-utils appstream poppler-utils
)
if $web; then
    packages+=(emscripten chromium zip)
fi

# The page's npm packages, exactly as locked; again only when the lockfile changed.
install_npm_packages() {
    $web || return 0
    if ! command -v npm >/dev/null 2>&1; then
        echo "The browser edition needs Node.js 20.19 or later with npm; none was found." >&2
        exit 1
    fi
    if [ ! -f web/node_modules/.package-lock.json ] ||
        [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
        (cd web && npm ci --no-audit --no-fund)
    fi
}

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    install_npm_packages
    exit 0
fi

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
install_npm_packages
