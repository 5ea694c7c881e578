#!/usr/bin/env bash
# make-icons.sh: renders the program's icon, resources/icons/korvalen.svg, into the PNGs
# committed beside it: korvalen.png (128 pixels, also the window icon), korvalen-48.png,
# korvalen-256.png, and the page's home-screen icons korvalen-192.png, korvalen-512.png and
# korvalen-maskable-512.png (from korvalen-maskable.svg, the drawing inside the middle circle). Run it after changing the drawing (it installs rsvg-convert if needed).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/install-deps.sh" --package
icons="$here/resources/icons"
for size in 48 128 192 256 512; do
    out="$icons/korvalen-$size.png"
    [ "$size" = 128 ] && out="$icons/korvalen.png"
    rsvg-convert --width "$size" --height "$size" "$icons/korvalen.svg" --output "$out"
done
rsvg-convert --width 512 --height 512 "$icons/korvalen-maskable.svg" --output "$icons/korvalen-maskable-512.png"
