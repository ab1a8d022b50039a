#!/usr/bin/env bash
# The README's pictures of the numerals: the window showing 2023 at device pixel
# ratios 1, 1.5 and 2 (Xvfb, QT_SCALE_FACTOR), the three strips enlarged 3 times,
# and the duodecimal strip as the round pen drew it and as the broad nib draws it.
# Usage: tools/numeral-pictures.sh [BUILD_DIR]   (needs Xvfb, xdotool and ImageMagick)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
round_pen=7f9515a  # the last commit with the round-pen strips
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

for ratio in 1 1.5 2; do
  # A copy of its own, so that its settings file lands in the scratch folder.
  rm -f "$work/velkaro.ini"
  cp "$build/app/velkaro" "$work/velkaro"
  QT_SCALE_FACTOR=$ratio "$work/velkaro" >/dev/null 2>&1 &
  velkaro=$!
  pids+=("$velkaro")
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^ Velkaro [0-9]" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "numeral-pictures: the window did not appear" >&2; exit 1; }
  sleep 0.5
  xdotool key --window "$window" ctrl+a 2>/dev/null
  xdotool type --window "$window" 2023 2>/dev/null
  xdotool key --window "$window" Return 2>/dev/null
  sleep 0.5
  import -window "$window" "docs/window-at-$ratio.png"
  kill "$velkaro"
  wait "$velkaro" 2>/dev/null || true
done

convert resources/glyphs.png resources/glyphs10.png resources/glyphs12.png -append -filter point -resize 300% \
  +repage docs/glyph-strips.png
git show "$round_pen:resources/glyphs12.png" >"$work/round.png"
for strip in "$work/round.png" resources/glyphs12.png; do
  convert "$strip" -filter point -resize 300% -bordercolor white -border 12 +repage "$strip.big.png"
done
convert "$work/round.png.big.png" resources/glyphs12.png.big.png -append +repage docs/glyph-strips-round-and-broad.png
rm resources/glyphs12.png.big.png
echo "numeral-pictures: wrote docs/window-at-{1,1.5,2}.png, docs/glyph-strips.png and docs/glyph-strips-round-and-broad.png"
