#!/usr/bin/env bash
# run.sh <site folder> <desktop build folder> [--bench]: the browser tests, the built page in
# headless Chromium against the desktop build's korvalen-render; with --bench the slider-step
# benchmark instead. Installs the test driver (puppeteer-core) and the accessibility checker
# (axe-core), both pinned in web/package-lock.json, on first use.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
site=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
if ! command -v npm >/dev/null 2>&1; then
    "$here/tools/install-deps.sh" --web-npm
fi
if [ ! -d "$here/web/node_modules/puppeteer-core" ] || [ ! -f "$here/web/node_modules/axe-core/axe.min.js" ]; then
    (cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
export KORVALEN_SITE="$site"
export KORVALEN_RENDER="$build/src/cli/korvalen-render"
export KORVALEN_SCENE_STEPS="$build/web/tools/korvalen-scene-steps"
export KORVALEN_SLIDER_KEYS="$build/web/tools/korvalen-slider-keys"
export KORVALEN_TEACHING_TEXTS="$build/web/tools/korvalen-teaching-texts"
export KORVALEN_PREDICTION_FIGURE="$build/web/tools/korvalen-prediction-figure"
export KORVALEN_PROBLEM_MAP="$build/web/tools/korvalen-problem-map"
cd "$here/web/tests"
if [ "${3:-}" = "--bench" ]; then
    exec node bench.mjs
fi
node --test ./*.test.mjs
