#!/usr/bin/env bash
# Installs what is missing, builds Korvalen and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh"
"$here/tools/build.sh" "$here/build" -DKORVALEN_BUILD_TESTS=OFF
exec "$here/build/src/ui/korvalen" "$@"
