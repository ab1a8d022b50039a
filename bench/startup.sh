#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of velkaro, from exec to its window's first expose, and its peak
# memory (VmHWM), next to two floors of the same size: an empty Qt Widgets
# window, and one that shows text in the same font with a line edit and a
# check box. All three open centred on the screen, as velkaro does: the X
# server resets when its last client ends, which puts the pointer back at the
# centre, and a window that opens under it is entered before its first expose
# (Qt then asks the server about the scrolling devices, twice). Each program
# says itself when it is first exposed (VELKARO_REPORT_EXPOSED), so no polling
# process weighs on either side;
# all run under one session bus of their own, so none starts dbus-launch.
# The three alternate run by run; medians with the lowest and highest. Each
# start waits until the last program's end has settled (the X server and the
# bus tidy up after it), or that work would land on the next start, on every
# side alike, and make every ratio look closer to 1. The machine's speed
# drifts from minute to minute, so the ratios are also taken round by round,
# between starts a second apart.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
if [ -z "${VELKARO_STARTUP_BUS:-}" ]; then
  VELKARO_STARTUP_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
build=$(cd "${1:-build}" && pwd)
[ -d "$build/bench" ] || { echo "$0: no benchmarks in $build: configure it with -DVELKARO_BENCHMARKS=ON (scripts/test.sh does)" >&2; exit 2; }
runs=${2:-21}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") VELKARO_REPORT_EXPOSED=1
# Copies of their own, so that velkaro's settings stay in the scratch folder.
cp "$build/app/velkaro" "$build/bench/empty_window" "$build/bench/text_window" "$work/"
programs=(empty_window text_window velkaro)

measure() {  # prints "milliseconds kilobytes" for one start of $1
  local start end pid line
  mkfifo "$work/out"
  start=$EPOCHREALTIME
  "$work/$1" >"$work/out" 2>/dev/null &
  pid=$!
  read -r line <"$work/out"
  end=$EPOCHREALTIME
  rm "$work/out"
  [ "$line" = exposed ] || { echo "startup: $1 ended before showing its window" >&2; exit 1; }
  sleep 0.3
  local kb
  kb=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  sleep 0.3
  awk -v s="$start" -v e="$end" -v kb="$kb" 'BEGIN { printf "%.1f %d\n", (e - s) * 1000, kb }'
}

for program in "${programs[@]}"; do : >"$work/$program.runs"; done
measure velkaro >/dev/null  # the first start warms the file cache for all
for _ in $(seq "$runs"); do
  for program in "${programs[@]}"; do measure "$program" >>"$work/$program.runs"; done
done

# "median (lowest-highest)" of column $2 of file $1.
summary() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
    printf "%s (%s-%s)", v[int((NR + 1) / 2)], v[1], v[NR] }'
}
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "$runs alternating starts each under Xvfb; medians (lowest-highest)"
printf '%-13s %-26s %s\n' program "to first expose (ms)" "peak memory (KiB)"
for program in "${programs[@]}"; do
  printf '%-13s %-26s %s\n' "$program" "$(summary "$work/$program.runs" 1)" "$(summary "$work/$program.runs" 2)"
done
for floor in empty_window text_window; do
  awk -v a="$(median "$work/velkaro.runs" 1)" -v b="$(median "$work/$floor.runs" 1)" \
    -v c="$(median "$work/velkaro.runs" 2)" -v d="$(median "$work/$floor.runs" 2)" -v f="$floor" \
    'BEGIN { printf "velkaro / %-12s time %.3f   memory %.3f\n", f, a / b, c / d }'
done
# Median and quartiles of the ratio of velkaro to $1, start by start in the same round, column $2.
paired() {
  paste -d' ' "$work/velkaro.runs" "$work/$1.runs" | awk -v c="$2" '{ print $c / $(c + 2) }' | sort -n |
    awk '{ v[NR] = $1 } END { printf "%.3f (quartiles %.3f-%.3f)", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 1) / 4)] }'
}
echo "velkaro / text_window  round by round: time $(paired text_window 1)   memory $(paired text_window 2)"
echo "target: within 1.05 of text_window in time and memory"
