#!/usr/bin/env bash
# Builds the Debian package and checks it as Debian and the desktop would:
# the desktop entry, the metainfo, lintian (failing on errors), then runs the
# unpacked program without a display: --version and a --save, and a class
# served with the browser edition the package carries.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/package.sh >/dev/null
deb="$(ls build-package/numora_*_amd64.deb)"
echo "Checking $deb"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

desktop-file-validate "$root"/usr/share/applications/org.numora.Numora.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/org.numora.Numora.metainfo.xml
lintian --fail-on error "$deb"

for file in usr/bin/numora usr/share/man/man1/numora.1.gz \
    usr/share/icons/hicolor/16x16/apps/org.numora.Numora.png \
    usr/share/icons/hicolor/256x256/apps/org.numora.Numora.png \
    usr/share/doc/numora/copyright usr/share/doc/numora/changelog.gz \
    usr/share/doc/numora/README.md usr/share/doc/numora/LICENSE; do
    [ -s "$root/$file" ] || { echo "missing from the package: $file" >&2; exit 1; }
done

version="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root"/usr/bin/numora --version)"
echo "$version"
[[ "$version" == "numora "* ]]
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$root"/usr/bin/numora --save "$root/check.xlsx" --digits 3
[ -s "$root/check.xlsx" ]
# Whole outputs first: grep -q on a pipe may stop reading early.
survey="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$root"/usr/bin/numora --survey --base 10 --digits 6 --json)"
[[ "$survey" == *'"total": 1000000,'* ]]
path="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root"/usr/bin/numora --path 3524)"
[[ "$path" == *"reaches the fixed point 6174"* ]]
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$root"/usr/bin/numora --worksheet "$root/sheet.pdf" --digits 4 --count 12 --seed 7
[[ "$(pdftotext "$root/sheet.pdf" -)" == *"Answer key (seed 7)"* ]]
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$root"/usr/bin/numora --pdf "$root/table.pdf" --digits 3
[[ "$(pdftotext "$root/table.pdf" -)" == *"Kaprekar routine, three digits: 990 starting values"* ]]
[ -s "$root/usr/lib/numora/plugins/libnumora-print.so" ]
# A learning platform's package, packed from the Practice page the package carries.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$root"/usr/bin/numora --scorm "$root/sheet.zip" --digits 4 --count 5 --seed 7
[[ "$(python3 -c "import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).namelist())" "$root/sheet.zip")" == *imsmanifest.xml* ]]
# The pupils' page, served by the installed program from beside itself.
[ -s "$root/usr/share/numora/web/index.html" ]
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root"/usr/bin/numora --host-class \
    --class "$root/check.live" --bind 127.0.0.1 --port "$port" >"$root/host.out" &
host=$!
for _ in $(seq 50); do
    grep -q "Serving the class" "$root/host.out" 2>/dev/null && break
    sleep 0.1
done
page="$(python3 -c "import urllib.request; print(urllib.request.urlopen('http://127.0.0.1:$port/').read().decode())")"
kill "$host"
[[ "$page" == *'<meta name="numora-live-class"'* ]]
echo "The package is sound."
