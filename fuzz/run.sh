#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang and runs each for SECONDS (default 60);
# fails on any crash, leak, sanitizer report or time-out.
# Usage: fuzz/run.sh [SECONDS] [TARGET ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(reader late_reader integer spelling ini glyphs cli numerals_reader dates)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARO_FUZZ=ON \
  -DBUILD_TESTING=OFF -DVELKARO_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What a failing run leaves to reproduce it outlives the scratch folder.
artifacts=$PWD/build-fuzz/artifacts
passed=0
failed=0
for target in "${targets[@]}"; do
  # A copy of the seeds: what the run finds stays out of the repository.
  mkdir -p "$work/$target" "$artifacts/$target"
  cp fuzz/corpus/"$target"/* "$work/$target/"
  if QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 "build-fuzz/fuzz/fuzz_$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$target/" "$work/$target" >"$work/$target.log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$' || true)
    cov=$(grep -o 'cov: [0-9]*' "$work/$target.log" | tail -n 1 || true)
    echo "fuzz_$target: ok, ${runs:-?} runs, ${cov:-cov: ?}"
    passed=$((passed + 1))
  else
    echo "fuzz_$target: FAILED"
    tail -n 40 "$work/$target.log"
    ls "$artifacts/$target"
    failed=$((failed + 1))
  fi
done
[ "$failed" -eq 0 ] || echo "fuzz: the inputs that failed are kept in $artifacts"
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
