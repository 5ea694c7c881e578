#!/usr/bin/env bash
# check-package.sh [korvalen_*.deb]: checks the Debian package that tools/package.sh made
# (by default the one in the top folder of the source tree): its desktop entry, its
# AppStream metadata, lintian, the files a user expects, and that the packaged renderer
# draws figures and writes a sound worksheet. Fails on any error or warning; prints everything
# the checkers say.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

# Once both programs take --version, set this to 1 (or export KORVALEN_REQUIRE_VERSION=1):
# then a missing --version fails the check instead of being noted.
require_version=${KORVALEN_REQUIRE_VERSION:-0}

if [ $# -ge 1 ]; then
    deb=$1
else
    debs=("$here"/korvalen_*.deb)
    if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        echo "check-package.sh: expected one korvalen_*.deb in $here; run tools/package.sh" >&2
        exit 1
    fi
    deb=${debs[0]}
fi
"$here/tools/install-deps.sh" --package

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
echo "== $(basename "$deb"), version $version"

echo "== desktop-file-validate"
for desktop in "$root"/usr/share/applications/*.desktop; do
    report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate $(basename "$desktop")"
    [ -n "$report" ] && echo "$report"
    if grep -qE ': (error|warning):' <<<"$report"; then
        fail "desktop-file-validate reports errors or warnings"
    fi
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    icon_name=$(sed -n 's/^Icon=//p' "$desktop")
    [ -x "$root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in /usr/bin"
    for icon in scalable/apps/"$icon_name".svg {48x48,128x128,256x256}/apps/"$icon_name".png; do
        [ -f "$root/usr/share/icons/hicolor/$icon" ] || fail "icon hicolor/$icon is missing"
    done
done

echo "== appstreamcli validate --no-net"
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net --strict --pedantic "$metainfo" || fail "appstreamcli validate"
    grep -q "<release version=\"$version\"" "$metainfo" ||
        fail "$(basename "$metainfo") has no release $version"
done
# The tree as a whole: the metadata's launchable desktop entry is in the package.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"

echo "== lintian"
lintian --fail-on error,warning --display-info --pedantic "$deb" || fail "lintian"

echo "== files"
for program in korvalen korvalen-render; do
    [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is missing"
    [ -f "$root/usr/share/man/man1/$program.1.gz" ] || fail "manual page $program(1) is missing"
done
for doc in copyright changelog.gz; do
    [ -f "$root/usr/share/doc/korvalen/$doc" ] || fail "/usr/share/doc/korvalen/$doc is missing"
done
changelog_version=$(gzip -dc "$root/usr/share/doc/korvalen/changelog.gz" |
    sed -n '1s/^korvalen (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
    fail "the changelog's latest entry is '$changelog_version', the package is $version"

echo "== the packaged programs"
# The packaged programs, against the system's libraries only.
run() { env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$@"; }
render="$root/usr/bin/korvalen-render"
cd "$scratch"
if run "$render" --size 100x100 --out small.bmp &&
    file small.bmp | grep -q 'PC bitmap.*100 x 100'; then
    pass "korvalen-render --size 100x100 --out small.bmp"
else
    fail "korvalen-render did not draw small.bmp"
fi
if run "$render" --slope 20 --dip 50 --press 300,330 --out figure.png --json >figure.json &&
    file figure.png | grep -q 'PNG image data, 800 x 640' &&
    grep -q '"BedTop"' figure.json; then
    pass "korvalen-render labelled figure and JSON"
else
    fail "korvalen-render did not draw the labelled figure"
fi

# A worksheet and its key go through qpdf (libqpdf, which dpkg-shlibdeps must have found).
if run "$render" --worksheet 2 --seed 3 --key key.pdf --out sheet.pdf &&
    qpdf --check sheet.pdf >/dev/null && qpdf --check key.pdf >/dev/null &&
    [ "$(pdfimages -list sheet.pdf | grep -c ' index ')" -eq 2 ]; then
    pass "korvalen-render --worksheet 2 --key key.pdf (qpdf --check, two indexed figures)"
else
    fail "korvalen-render did not write a sound worksheet and key"
fi
dpkg-deb -f "$deb" Depends | grep -q 'libqpdf' || fail "the package does not depend on libqpdf"

if out=$(run "$render" --version 2>&1); then
    grep -qF "$version" <<<"$out" || fail "korvalen-render --version says '$out', not $version"
    # The window program prints its version before it would open a window.
    gui_out=$(run timeout 60 "$root/usr/bin/korvalen" --version 2>&1) ||
        fail "korvalen --version failed"
    grep -qF "$version" <<<"$gui_out" || fail "korvalen --version says '$gui_out'"
    pass "--version"
elif [ "$require_version" = 1 ]; then
    fail "korvalen-render --version: $out"
else
    echo "note: korvalen-render has no --version yet ($out); checked the figures only"
fi

if [ "$failures" -ne 0 ]; then
    echo "check-package.sh: $failures check(s) failed" >&2
    exit 1
fi
echo "check-package.sh: $(basename "$deb") passed"
