#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the benchmarks matching FILTER in two builds of velkaro_bench, in
# alternating order, ROUNDS times (default 10), and prints for each the
# median CPU time and bytes per second with the spread (min-max) of the rounds.
# Usage: bench/compare.sh BENCH_A BENCH_B FILTER [ROUNDS]
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: $0 BENCH_A BENCH_B FILTER [ROUNDS]" >&2; exit 2; }
a=$1
b=$2
filter=$3
rounds=${4:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for round in $(seq 1 "$rounds"); do
  # Alternate which build goes first, so that neither always runs on a warmer machine.
  if [ $((round % 2)) -eq 1 ]; then order=(a b); else order=(b a); fi
  for side in "${order[@]}"; do
    if [ "$side" = a ]; then bench=$a; else bench=$b; fi
    "$bench" --benchmark_filter="$filter" --benchmark_format=json >"$work/$side-$round.json" 2>/dev/null
  done
done
python3 - "$work" "$rounds" "$a" "$b" <<'EOF'
import json, statistics, sys
work, rounds, paths = sys.argv[1], int(sys.argv[2]), {"a": sys.argv[3], "b": sys.argv[4]}
results = {}
for side in "ab":
    for round in range(1, rounds + 1):
        with open(f"{work}/{side}-{round}.json") as f:
            for run in json.load(f)["benchmarks"]:
                results.setdefault(run["name"], {}).setdefault(side, []).append(run)
def spread(values, unit, scale):
    return f"{statistics.median(values) / scale:.1f} {unit} ({min(values) / scale:.1f}-{max(values) / scale:.1f})"
for side in "ab":
    print(f"{side}: {paths[side]}")
for name, sides in results.items():
    for side in "ab":
        runs = sides.get(side, [])
        if not runs:
            continue
        line = f"{name:36} {side}  " + spread([r["cpu_time"] for r in runs], runs[0]["time_unit"], 1)
        if "bytes_per_second" in runs[0]:
            line += "  " + spread([r["bytes_per_second"] for r in runs], "MB/s", 1e6)
        print(line)
EOF
