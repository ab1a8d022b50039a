#!/usr/bin/env bash
# Start-up time (from exec to the window being mapped) and peak memory of
# velkaro, next to an empty Qt Widgets window of the same size, under Xvfb.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
# A copy of its own, so that its settings stay in the scratch folder.
cp "$build/app/velkaro" "$work/velkaro"
cp "$build/bench/empty_window" "$work/empty_window"

measure() {  # prints "milliseconds kilobytes" for one start
  local start end pid
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "startup: $1 ended before showing a window" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  sleep 0.3
  local kb
  kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $kb"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

declare -A ms kb
for program in empty_window velkaro; do
  : >"$work/$program.runs"
  for _ in $(seq "$runs"); do measure "$work/$program" >>"$work/$program.runs"; done
  ms[$program]=$(cut -d' ' -f1 "$work/$program.runs" | median)
  kb[$program]=$(cut -d' ' -f2 "$work/$program.runs" | median)
done
printf '%-14s %10s %12s\n' program "start (ms)" "peak (KiB)"
for program in empty_window velkaro; do printf '%-14s %10s %12s\n' "$program" "${ms[$program]}" "${kb[$program]}"; done
awk -v a="${ms[velkaro]}" -v b="${ms[empty_window]}" -v c="${kb[velkaro]}" -v d="${kb[empty_window]}" \
  'BEGIN { printf "ratio          %10.2f %12.2f   (target: at most 1.30 each)\n", a / b, c / d }'
