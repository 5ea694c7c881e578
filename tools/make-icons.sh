#!/usr/bin/env bash
# make-icons.sh: renders the program's icon, resources/icons/korvalen.svg, into the PNGs
# committed beside it: korvalen.png (128 pixels, also the window icon), korvalen-48.png and
# korvalen-256.png. Run it after changing the drawing (it installs rsvg-convert if needed).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" --package
icons="$here/resources/icons"
for size in 48 128 256; do
    out="$icons/korvalen-$size.png"
    [ "$size" = 128 ] && out="$icons/korvalen.png"
    rsvg-convert --width "$size" --height "$size" "$icons/korvalen.svg" --output "$out"
done
