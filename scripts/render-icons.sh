#!/usr/bin/env bash
# Redraws the program's PNG icons in the hicolor sizes from res/desktop/quorvane.svg
# (needs rsvg-convert, Debian's librsvg2-bin). The PNGs are kept in the repository so
# that a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "res/desktop/icons/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" res/desktop/quorvane.svg -o "res/desktop/icons/${size}x${size}/quorvane.png"
done
