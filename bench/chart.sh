#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# velkaro-cli's chart of 1..1000 as a PDF, whole processes, each run
# alternating with a chart of one cell (the start, Qt and the fonts, which
# every chart pays once): the size of the file, the images in it, the time,
# and the time a cell from the difference. Medians with the lowest and highest.
# Usage: bench/chart.sh [BUILD_DIR] [PAIRS]   (needs poppler-utils)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
pairs=${2:-7}
cli=$build/cli/velkaro-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the shell command $1 once and prints its wall time in microseconds, by bash's own clock.
run() {
  local start end
  start=${EPOCHREALTIME/./}
  eval "$1"
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
spread() { sort -n | awk '{ v[NR] = $1 } END { printf "%.0f-%.0f", v[1] / 1000, v[NR] / 1000 }'; }

for ((i = 0; i < pairs; i++)); do
  run "'$cli' chart 1..1000 -o '$work/chart.pdf'" >>"$work/thousand"
  run "'$cli' chart 1 -o '$work/one.pdf'" >>"$work/one"
done
thousand=$(median <"$work/thousand")
one=$(median <"$work/one")
echo "chart 1..1000: $(stat -c %s "$work/chart.pdf") bytes, $(pdfinfo "$work/chart.pdf" | awk '/^Pages:/ { print $2 }') pages," \
  "$(pdfimages -list "$work/chart.pdf" | tail -n +3 | wc -l) images"
printf 'chart 1..1000: %.0f ms (%s); chart 1: %.0f ms (%s); a cell: %.3f ms\n' "$((thousand / 1000))" \
  "$(spread <"$work/thousand")" "$((one / 1000))" "$(spread <"$work/one")" \
  "$(awk -v a="$thousand" -v b="$one" 'BEGIN { print (a - b) / 999 / 1000 }')"
