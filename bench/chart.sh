#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# velkaro-cli's chart of 1..1000 as a PDF, whole processes, each run
# alternating with a chart of one cell (the start, Qt and the fonts, which
# every chart pays once): the size of the file, the images in it, the time,
# and the time a cell from the difference. Medians with the lowest and highest.
# Usage: bench/chart.sh [BUILD_DIR] [PAIRS]   (needs poppler-utils)
source "$(dirname "$0")/timing.sh"

for _ in $(seq "$pairs"); do
  run "'$cli' chart 1..1000 -o '$work/chart.pdf'" >>"$work/thousand"
  run "'$cli' chart 1 -o '$work/one.pdf'" >>"$work/one"
done
echo "chart 1..1000: $(stat -c %s "$work/chart.pdf") bytes, $(pdfinfo "$work/chart.pdf" | awk '/^Pages:/ { print $2 }') pages," \
  "$(pdfimages -list "$work/chart.pdf" | tail -n +3 | wc -l) images"
echo "chart 1..1000: $(summary 1000 <"$work/thousand") ms; chart 1: $(summary 1000 <"$work/one") ms;" \
  "a cell: $(awk -v a="$(median <"$work/thousand")" -v b="$(median <"$work/one")" 'BEGIN { printf "%.3f", (a - b) / 999 / 1000 }') ms"
