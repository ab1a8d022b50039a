#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's pictures of the numerals: the window showing 2023 at device pixel
# ratios 1, 1.5 and 2 (Xvfb, QT_SCALE_FACTOR), the three strips enlarged 3 times,
# the duodecimal strip as the round pen drew it and as the broad nib draws it, and 2023
# in the conventions of the numerals at twice the size, and the numerals menu.
# Usage: tools/numeral-pictures.sh [BUILD_DIR]   (needs Xvfb, xdotool and ImageMagick)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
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

# The numerals menu, opened on 2023 with its ring checked; the screen cut to the window and the menu.
rm -f "$work/velkaro.ini"
printf '[Settings]\nUnitsRing=1\n' >"$work/velkaro.ini"
start_window
xdotool key --window "$window" ctrl+a 2>/dev/null
xdotool type --window "$window" 2023 2>/dev/null
xdotool key --window "$window" Return 2>/dev/null
sleep 0.3
# The numerals lie at (16, 224) to (276, 273) in the window: their group's place plus theirs.
xdotool mousemove --window "$window" 120 240 click 3
sleep 0.5
read -r x y width height < <(xwininfo -id "$window" |
  awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
       END {print x, y, w, h}')
import -window root -crop "$((width + 160))x$((height + 20))+$x+$y" +repage docs/numeral-menu.png
xdotool key Escape
kill "$velkaro"
wait "$velkaro" 2>/dev/null || true

convert resources/glyphs.png resources/glyphs10.png resources/glyphs12.png -append -filter point -resize 300% \
  +repage docs/glyph-strips.png
git show "$round_pen:resources/glyphs12.png" >"$work/round.png"
for strip in "$work/round.png" resources/glyphs12.png; do
  convert "$strip" -filter point -resize 300% -bordercolor white -border 12 +repage "$strip.big.png"
done
convert "$work/round.png.big.png" resources/glyphs12.png.big.png -append +repage docs/glyph-strips-round-and-broad.png
rm resources/glyphs12.png.big.png
cli=$build/cli/velkaro-cli
"$cli" draw --scale 2 --ring 2023 -o docs/numerals-ring.png
"$cli" draw --scale 2 --marks lines 2023 -o docs/numerals-lines.png
"$cli" draw --scale 2 --marks lines --ring --highest-first 2023 -o docs/numerals-highest-first.png
"$cli" draw --scale 2 --base 10 --marks lines --ring 2023 -o docs/numerals-base10-ring-lines.png
echo "numeral-pictures: wrote docs/numerals-{ring,lines,highest-first,base10-ring-lines}.png, docs/window-at-{1,1.5,2}.png, docs/numeral-menu.png, docs/glyph-strips.png and docs/glyph-strips-round-and-broad.png"
