#!/usr/bin/env bash
# Installs what is missing, builds Korvalen and runs every test (headless).
#   tools/test.sh              normal build in build/
#   tools/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/
# The normal run then builds the browser version and runs its tests in headless Chromium
# (tools/web.sh --test, which installs the WebAssembly toolchain and the browser).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh"

dir="$here/build"
extra=()
if [ "${1:-}" = "--sanitize" ]; then
    dir="$here/build-asan"
    extra=(-DKORVALEN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
"$here/tools/build.sh" "$dir" "${extra[@]}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure --timeout 600 -j "$(nproc)"
if [ "${1:-}" != "--sanitize" ]; then
    "$here/tools/web.sh" --test
fi
