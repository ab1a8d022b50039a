#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# velkaro-cli as whole processes, each run alternating with its peer on the
# same input; prints medians with the lowest and highest of the runs.
# Usage: bench/cli.sh [BUILD_DIR] [PAIRS]
source "$(dirname "$0")/timing.sh"
[ -d "$build/bench" ] || { echo "$0: no benchmarks in $build: configure it with -DVELKARO_BENCHMARKS=ON (scripts/test.sh does)" >&2; exit 2; }

# 2 million random 32-bit numbers, one a line (the same every time). Printed
# with %.0f: mawk's %d stops at 2^31 - 1, which made half of them that one number.
awk 'BEGIN { srand(1); for (i = 0; i < 2000000; i++) printf "%.0f\n", int(rand() * 4294967296) }' >"$work/numbers"
# The words of 2 million numbers that read back: spelled from the 31-bit half.
awk 'BEGIN { srand(2); for (i = 0; i < 2000000; i++) printf "%.0f\n", int(rand() * 2147483648) }' >"$work/small"
"$cli" spell <"$work/small" >"$work/words"
"$cli" numerals <"$work/numbers" >"$work/numerals"
"$cli" spell <"$work/numbers" >"$work/spelled"
# A million ISO dates from 1600 to 2599 (days 1 to 28 of each month), and the Kings' Reckoning's lines of them.
awk 'BEGIN { srand(3); for (i = 0; i < 1000000; i++) printf "%04d-%02d-%02d\n", 1600 + int(rand() * 1000), 1 + int(rand() * 12), 1 + int(rand() * 28) }' >"$work/dates"
"$cli" date --reckoning kings <"$work/dates" >"$work/dated"
"$cli" spell --late <"$work/small" >"$work/late-words"

# Alternates the commands $2 and $3 for $pairs pairs ($1 runs of each per pair, summed).
compare() {
  local label=$1 ours=$2 peer=$3 repeat=${4:-1}
  : >"$work/ours"
  : >"$work/peer"
  for _ in $(seq "$pairs"); do
    local a=0 b=0
    for _ in $(seq "$repeat"); do a=$((a + $(run "$ours"))); done
    for _ in $(seq "$repeat"); do b=$((b + $(run "$peer"))); done
    echo $((a / repeat)) >>"$work/ours"
    echo $((b / repeat)) >>"$work/peer"
  done
  local mo mp
  mo=$(median <"$work/ours")
  mp=$(median <"$work/peer")
  # The machine's speed drifts within a run: the ratio of each pair, whose two sides ran a moment apart.
  local rounds
  rounds=$(paste "$work/ours" "$work/peer" | awk '{ printf "%d\n", 1000 * $2 / $1 }' | summary 1000)
  printf '%-44s %s ms   peer %s ms   ratio %.2f   pair by pair %s\n' "$label" "$(summary 1000 <"$work/ours")" \
    "$(summary 1000 <"$work/peer")" "$(awk -v a="$mo" -v b="$mp" 'BEGIN { print b / a }')" "$rounds"
}

echo "medians of $pairs alternating pairs, ms (lowest-highest); ratio = peer / velkaro-cli, of the medians and pair by pair"
compare "spell, 2M lines, into /dev/null" "'$cli' spell <'$work/numbers' >/dev/null" \
  "'$build/bench/icu_spellout' <'$work/numbers' >/dev/null"
compare "spell, 2M lines (peer: cat of its output)" "'$cli' spell <'$work/numbers' >/dev/null" \
  "cat '$work/spelled' >/dev/null"
compare "spell, 2M lines, through a pipe" "cat '$work/numbers' | '$cli' spell | cat >/dev/null" \
  "cat '$work/numbers' | '$build/bench/icu_spellout' | cat >/dev/null"
compare "spell --json, 2M lines (peer: plain spell)" "'$cli' spell --json <'$work/numbers' >/dev/null" \
  "'$cli' spell <'$work/numbers' >/dev/null"
compare "read, $(($(stat -c %s "$work/words") / 1000000)) MB of words, into /dev/null (peer: cat)" \
  "'$cli' read <'$work/words' >/dev/null" "cat '$work/words' >/dev/null"
compare "read --json, the same (peer: plain read)" "'$cli' read --json <'$work/words' >/dev/null" \
  "'$cli' read <'$work/words' >/dev/null"
compare "spell --late, 2M lines (peer: plain spell)" "'$cli' spell --late <'$work/numbers' >/dev/null" \
  "'$cli' spell <'$work/numbers' >/dev/null"
compare "read --late, their late words (peer: plain read)" "'$cli' read --late <'$work/late-words' >/dev/null" \
  "'$cli' read <'$work/words' >/dev/null"
compare "numerals, 2M lines (peer: cat of its output)" "'$cli' numerals <'$work/numbers' >/dev/null" \
  "cat '$work/numerals' >/dev/null"
compare "date --reckoning kings, 1M lines (peer: cat of its output)" \
  "'$cli' date --reckoning kings <'$work/dates' >/dev/null" "cat '$work/dated' >/dev/null"
compare "spell 5, one process (peer: QtCore, one line)" "'$cli' spell 5 >/dev/null" \
  "'$build/bench/print_one_line' lempë >/dev/null" 20

# Throughput of read, from its median.
: >"$work/read"
for _ in $(seq "$pairs"); do run "'$cli' read <'$work/words' >/dev/null" >>"$work/read"; done
bytes=$(stat -c %s "$work/words")
echo "read: $(sort -n "$work/read" | awk -v b="$bytes" '{ v[NR] = $1 } END {
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.0f MB/s", b / m }') (median)"
