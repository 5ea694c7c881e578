#!/usr/bin/env bash
# web.sh: builds the browser version into one folder of static files and serves it.
#   tools/web.sh                 build into build-web/site and serve it on 127.0.0.1:8080
#   tools/web.sh --port 9000     the same on another port
#   tools/web.sh --build-only    build the folder, serve nothing
#   tools/web.sh --test          build, then run the browser tests in headless Chromium
#   tools/web.sh --bench         build, then time slider steps in the browser and natively,
#                                and the first load under a poor network's throttling
# Any web server can serve build-web/site as it is; one that sends the .br and .gz files
# beside each file (README: serving it from a school's web server) sends a third as much. The first run installs the WebAssembly
# toolchain, Node.js and Chromium (tools/install-deps.sh --web) and builds the desktop
# program, whose build-time tool turns the terms document into HTML.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
port=8080
mode=serve
while [ $# -gt 0 ]; do
    case "$1" in
        --port) port=$2; shift 2 ;;
        --port=*) port=${1#--port=}; shift ;;
        --build-only) mode=build; shift ;;
        --test) mode=test; shift ;;
        --bench) mode=bench; shift ;;
        *) echo "usage: tools/web.sh [--port N] [--build-only] [--test] [--bench]" >&2; exit 2 ;;
    esac
done

"$here/tools/install-deps.sh" --web
# The WebAssembly toolchain runs its tools under Node.js and finds its modules here.
export NODE_PATH=/usr/share/nodejs

# The desktop build: the terms document's converter, and korvalen-render for the tests.
"$here/tools/build.sh" "$here/build" >/dev/null

web="$here/build-web"
# The glyph table and the catalogues' data are made by the desktop build's tools, which the
# browser build cannot run.
# The module's table leaves the labels' turned glyphs out; the page fetches them as a file.
glyphs="$here/build/src/render/generated/GlyphTableApart.cpp"
catalogues="$here/build/src/words/generated/CatalogueData.cpp"
emcmake cmake -S "$here" -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DKORVALEN_BUILD_TESTS=OFF -DKORVALEN_GLYPH_TABLE="$glyphs" \
    -DKORVALEN_CATALOGUE_DATA="$catalogues" >/dev/null
cmake --build "$web" --parallel "$(nproc)"

site="$web/site"
rm -rf "$site"
mkdir -p "$site"
cp "$here"/web/site/* "$site/"
# The port of zlib that deflates a quiz's figures on the page as zlib does on the desktop
# (pinned in web/package-lock.json).
if [ ! -f "$here/web/node_modules/pako/dist/pako_deflate.min.js" ]; then
    command -v npm >/dev/null 2>&1 || "$here/tools/install-deps.sh" --web-npm
    (cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
cp "$here/web/node_modules/pako/dist/pako_deflate.min.js" "$site/"
cp "$web/web/korvalen.js" "$web/web/korvalen.wasm" "$site/"
cp "$here/build/src/render/generated/glyphs-turned.bin" "$site/"
# The terms document in English and in every language of translations/languages.txt (the
# texts' translations are compiled into the module).
"$here/build/web/tools/korvalen-terms-html" "$here/resources/RES2/DATA.rtf" \
    "$site/terms.en.html" "$site/terms.en.css"
while read -r code; do
    case "$code" in '' | '#'*) continue ;; esac
    "$here/build/web/tools/korvalen-terms-html" "$here/resources/RES2/DATA_$code.rtf" \
        "$site/terms.$code.html" "$site/terms.$code.css"
done < "$here/translations/languages.txt"
# The program's icon as the page's: drawn from the same picture as the window's.
cp "$here/resources/icons/korvalen.svg" "$site/favicon.svg"
cp "$here/resources/icons/korvalen-48.png" "$site/favicon.png"
node "$here/web/tools/favicon.mjs" "$here/resources/icons/korvalen-48.png" "$site/favicon.ico"
# The home-screen icons the manifest names (tools/make-icons.sh renders them).
cp "$here/resources/icons/korvalen-192.png" "$site/icon-192.png"
cp "$here/resources/icons/korvalen-512.png" "$site/icon-512.png"
cp "$here/resources/icons/korvalen-maskable-512.png" "$site/icon-maskable-512.png"
# What the page says, in every language, where it is opened as a file and cannot load its
# module.
"$here/build/web/tools/korvalen-serve-notice" "$site/serve-words.js"
# The service worker's list of the site's files under the program's version, then every
# compressible file also as brotli and gzip, for the servers that send those.
version=$(sed -n 's/^project(Korvalen VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
node "$here/web/tools/offline.mjs" "$site" "$version"
node "$here/web/tools/compress.mjs" "$site"
echo "Site: $site ($(du -sk --exclude='*.br' --exclude='*.gz' "$site" | cut -f1) KB, WebAssembly" \
    "$(stat -c %s "$site/korvalen.wasm") bytes, brotli $(stat -c %s "$site/korvalen.wasm.br") bytes)"

case "$mode" in
    build) ;;
    test)
        "$here/web/tests/run.sh" "$site" "$here/build" ;;
    bench)
        "$here/web/tests/run.sh" "$site" "$here/build" --bench ;;
    serve)
        echo "Serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
        exec node "$here/web/tools/serve.mjs" "$site" "$port" ;;
esac
