# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the scripts that time velkaro-cli as whole processes share; sourced
# with their arguments: [BUILD_DIR] [PAIRS].
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
pairs=${2:-7}
cli=$build/cli/velkaro-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the shell command $1 once and prints its wall time in microseconds.
# The clock is bash's own: a `date` process at each end would add its start
# to both sides.
run() {
  local start end
  start=${EPOCHREALTIME/./}
  eval "$1"
  end=${EPOCHREALTIME/./}
  echo $((end - start))
}
# The median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# "median (lowest-highest)" of the numbers on standard input, in the unit $1 divides by.
summary() {
  sort -n | awk -v unit="$1" '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.3f (%.3f-%.3f)", m / unit, v[1] / unit, v[NR] / unit }'
}
