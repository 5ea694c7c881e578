#!/usr/bin/env bash
# package.sh: builds Korvalen's Debian package, korvalen_<version>_<arch>.deb, in the top
# folder of the source tree, from a build of its own (build-package/: Release, no tests)
# with Debian's hardening flags. Install it with `apt install ./korvalen_*.deb`;
# tools/check-package.sh checks it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" --package

dir="$here/build-package"
# Debian's compiler and linker flags: fortified functions, stack protector, full RELRO,
# immediate binding. CMake reads no CPPFLAGS, so the preprocessor flags go with the others.
# Warnings stay warnings here: a newer compiler must not stop a package build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(cd "$here" && dpkg-buildflags --get CPPFLAGS) $(cd "$here" && dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
"$here/tools/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DKORVALEN_BUILD_TESTS=OFF \
    -DKORVALEN_BUILD_BENCHMARKS=OFF -DKORVALEN_BUILD_FUZZERS=OFF -DKORVALEN_SANITIZE=OFF \
    -DKORVALEN_WERROR=OFF "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags"

rm -f "$dir"/korvalen_*.deb
(cd "$dir" && cpack -G DEB)
debs=("$dir"/korvalen_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "package.sh: expected one package in $dir" >&2
    exit 1
fi
rm -f "$here"/korvalen_*.deb
cp "${debs[0]}" "$here/"
echo "package.sh: $here/$(basename "${debs[0]}")"
