#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Korvalen need;
# with --package also those that making and checking its Debian package need.
# Runs apt-get only for packages that are missing; uses sudo when not run as root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libpng-dev zlib1g-dev libqpdf-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    xvfb xauth fonts-wine fonts-liberation2 fonts-dejavu-core
    poppler-utils qpdf
)
# The browser version (tools/web.sh): the WebAssembly toolchain, Node.js for it and for the
# static server and the test driver, and the headless browser the tests run in.
if [ "${1:-}" = "--web" ]; then
    packages+=(emscripten nodejs chromium poppler-utils)
fi
# npm, for the browser tests' driver, where Node.js came without it.
if [ "${1:-}" = "--web-npm" ]; then
    packages+=(npm)
fi
# Making and checking the Debian package (tools/package.sh, tools/check-package.sh) and
# rendering the icon's PNGs (tools/make-icons.sh).
if [ "${1:-}" = "--package" ]; then
    packages+=(dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
