#!/usr/bin/env bash
# Draws docs/decoration-sets.png: every image set of the styles folder laid out as a
# top bar (left end, three items, separators, right end), tinted in three menu colours.
# Needs ImageMagick and python3. Usage: scripts/stylegen/make-montage.sh BUILD_DIR [OUT.png]
set -euo pipefail
build=${1:?usage: make-montage.sh BUILD_DIR [OUT.png]}
out=${2:-$(dirname "$0")/../../docs/decoration-sets.png}
styles=$build/styles
convert=/usr/bin/convert
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=("3D тип" "Плоский тип" "Кнопки" "Горизонтальный градиент" "3D Полоса" "Текстура 1"
       "Кабинет файла 2" "Текстура 2" "Текстура 3" "Кнопки  2" "Кнопки 3" "Стеклянная полоса" "Glass 2")
colours=("78A0DC" "6EB46E" "E6963C")   # RRGGBB

# The same colour-table tint the program applies to its copies.
tint() {
    python3 - "$1" "$2" <<'PY'
import sys
path, hexcolour = sys.argv[1], sys.argv[2]
r, g, b = (int(hexcolour[i:i + 2], 16) for i in (0, 2, 4))
data = bytearray(open(path, 'rb').read())
entries = 2 << (data[10] & 7)
clamp = lambda v: max(0, min(255, v))
for i in range(entries):
    at = 13 + 3 * i
    level = data[at]
    if data[at] == data[at + 1] == data[at + 2]:
        data[at:at + 3] = bytes((clamp(r + level - 128), clamp(g + level - 128), clamp(b + level - 128)))
open(path, 'wb').write(data)
PY
}

rows=()
for n in $(seq 1 13); do
    bars=()
    for c in "${colours[@]}"; do
        d=$work/$n-$c
        mkdir -p "$d"
        for p in b s r l; do
            cp "$styles/$p$n.gif" "$d/$p.gif"
            tint "$d/$p.gif" "$c"
        done
        item() { echo "( -size 70x24 tile:$d/b.gif -font $font -pointsize 11 -fill black -gravity center -annotate +0+0 $1 )"; }
        # shellcheck disable=SC2046
        $convert -background none "$d/l.gif" $(item Home) "$d/s.gif" $(item News) "$d/s.gif" $(item About) \
            "$d/r.gif" +append +repage -background white -flatten "$d/bar.png"
        bars+=("$d/bar.png")
    done
    $convert -background white -font "$font" -pointsize 12 -size 190x24 -gravity west \
        "label:$n  ${names[$n - 1]}" "${bars[0]}" -size 16x24 xc:white "${bars[1]}" -size 16x24 xc:white \
        "${bars[2]}" +append +repage "$work/row$n.png"
    rows+=("$work/row$n.png")
done
$convert -background white "${rows[@]/%/}" -splice 0x8 -append +repage -bordercolor white -border 12 -strip "PNG8:$out"
echo "wrote $out"
