#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Includes run only downward: each layer includes its own folder and the
# layers below it, never one beside or above it. The tests, benchmarks and
# fuzz targets stand on every program layer, and nothing stands on them.
# Usage: tests/layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
declare -A allowed=(
  [words]="words io"
  [dates]="dates glyphs words io"
  [glyphs]="glyphs words io"
  [io]="io"
  [tools]="tools glyphs words"
  [cli]="cli io glyphs dates words"
  [app]="app io glyphs dates words"
  [web]="glyphs dates words io"
  [tests]="tests app cli tools io glyphs dates words"
  [bench]="bench app cli io glyphs dates words"
  [fuzz]="fuzz app cli io glyphs dates words"
)
status=0
for layer in "${!allowed[@]}"; do
  while IFS= read -r line; do
    file=${line%%:*}
    folder=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
    if ! grep -qw "$folder" <<<"${allowed[$layer]}"; then
      echo "layers: $file includes $folder/, which $layer/ may not reach" >&2
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "$layer" || true)
done
((status == 0)) && echo "layers: every include runs downward"
exit "$status"
