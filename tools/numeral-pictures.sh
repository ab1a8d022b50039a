#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The user guide's pictures of the numerals: the window showing 2023 at device pixel
# ratios 1, 1.5 and 2 (Xvfb, QT_SCALE_FACTOR), the three strips enlarged 3 times,
# the duodecimal strip as the round pen drew it and as the broad nib draws it, and 2023
# in the conventions of the numerals at twice the size, and the numerals menu; and the printed charts: pages of
# velkaro-cli's PDFs (charts and a calendar's month) as poppler's pdftoppm renders them (`charts` as the second argument makes
# only these, and needs neither Xvfb nor xdotool; `latex`, the LaTeX package's example page).
# Usage: tools/numeral-pictures.sh [BUILD_DIR] [charts|latex]   (needs Xvfb, xdotool, ImageMagick and poppler-utils)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
cli=$build/cli/velkaro-cli

# A PDF chart's first page at DPI, its empty paper trimmed off.
page() {
  local pdf=$1 dpi=$2 png=$3
  pdftoppm -png -r "$dpi" -f 1 -l 1 -singlefile "$pdf" "${png%.png}"
  convert "$png" -trim -bordercolor white -border 12 +repage "$png"
}

charts() {
  local scratch
  scratch=$(mktemp -d)
  "$cli" chart --columns 7 1..31 -o "$scratch/month.pdf"
  page "$scratch/month.pdf" 96 docs/chart-month.png
  "$cli" chart 1 12 156 1000 100000 9999999 2147483647 9223372036854775807 -o "$scratch/printed.pdf"
  page "$scratch/printed.pdf" 110 docs/chart-printed.png
  # The first numerals of 2147483647 at 1200 dpi, as a printer's dots take them.
  pdftoppm -png -r 1200 -f 1 -l 1 -x 5000 -y 2460 -W 1100 -H 460 -singlefile "$scratch/printed.pdf" docs/chart-zoomed
  # A wall calendar's month, the whole page as printed.
  "$cli" calendar --reckoning kings 2027 Víressë -o "$scratch/calendar.pdf"
  pdftoppm -png -r 90 -singlefile "$scratch/calendar.pdf" docs/calendar-month
  rm -r "$scratch"
  echo "numeral-pictures: wrote docs/chart-{month,printed,zoomed}.png and docs/calendar-month.png"
}
# The LaTeX package's example, as a build with -DVELKARO_TEX=ON compiles it: its first page.
latex() {
  page "$build/tex/example/velkaro-numerals-example.pdf" 110 docs/latex-example.png
  echo "numeral-pictures: wrote docs/latex-example.png"
}
if [[ ${2:-} == charts || ${2:-} == latex ]]; then
  "$2"
  exit 0
fi
round_pen=7f9515a  # the last commit with the round-pen strips
screen=1600x1200x24
source tests/e2e/x_session.sh

for ratio in 1 1.5 2; do
  rm -f "$work/velkaro.ini"
  start_window QT_SCALE_FACTOR=$ratio
  sleep 0.2
  xdotool key --window "$window" ctrl+a 2>/dev/null
  xdotool type --window "$window" 2023 2>/dev/null
  xdotool key --window "$window" Return 2>/dev/null
  sleep 0.5
  import -window "$window" "docs/window-at-$ratio.png"
  kill "$velkaro"
  wait "$velkaro" 2>/dev/null || true
done

shoot_numeral_menu docs/numeral-menu.png

convert resources/glyphs.png resources/glyphs10.png resources/glyphs12.png -append -filter point -resize 300% \
  +repage docs/glyph-strips.png
git show "$round_pen:resources/glyphs12.png" >"$work/round.png"
for strip in "$work/round.png" resources/glyphs12.png; do
  convert "$strip" -filter point -resize 300% -bordercolor white -border 12 +repage "$strip.big.png"
done
convert "$work/round.png.big.png" resources/glyphs12.png.big.png -append +repage docs/glyph-strips-round-and-broad.png
rm resources/glyphs12.png.big.png
"$cli" draw --scale 2 --ring 2023 -o docs/numerals-ring.png
"$cli" draw --scale 2 --marks lines 2023 -o docs/numerals-lines.png
"$cli" draw --scale 2 --marks lines --ring --highest-first 2023 -o docs/numerals-highest-first.png
"$cli" draw --scale 2 --base 10 --marks lines --ring 2023 -o docs/numerals-base10-ring-lines.png
charts
echo "numeral-pictures: wrote docs/numerals-{ring,lines,highest-first,base10-ring-lines}.png, docs/window-at-{1,1.5,2}.png, docs/numeral-menu.png, docs/glyph-strips.png and docs/glyph-strips-round-and-broad.png"
