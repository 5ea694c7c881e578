#!/usr/bin/env bash
# make-icons.sh: renders the program's icon, resources/icons/korvalen.svg, into the PNGs
# committed beside it: korvalen.png (128 pixels, also the window icon), korvalen-48.png and
# korvalen-256.png. Run it after changing the drawing; it needs rsvg-convert (librsvg2-bin).
set -euo pipefail
icons=$(cd "$(dirname "$0")/../resources/icons" && pwd)
if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "make-icons.sh: rsvg-convert is missing; install librsvg2-bin" >&2
    exit 1
fi
for size in 48 128 256; do
    out="$icons/korvalen-$size.png"
    [ "$size" = 128 ] && out="$icons/korvalen.png"
    rsvg-convert --width "$size" --height "$size" "$icons/korvalen.svg" --output "$out"
done
