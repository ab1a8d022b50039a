#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The LaTeX package's Lua code writes what velkaro-cli writes: the words for
# every switch set and the numerals for every convention, in both bases, of
# 0..20736 (every number of up to four base-12 digits, and one more), random
# 32-bit and 53-bit numbers and a few negative ones. Any difference fails.
# Usage: tests/tex/lua_matches_cli.sh VELKARO_CLI TEXLUA LUA_DIR...
set -euo pipefail
cli=$1
texlua=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
path=""
for dir in "$@"; do path+="$dir/?.lua;"; done
export LUA_PATH="$path;"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lua() { "$texlua" "$here/cli.lua" "$@"; }

mapfile -t numbers < <(lua random 300 32; lua random 300 53)
numbers+=(-1 -12 -144 -2147483647 2147483647 4294967295 9007199254740991 0..20736)
mapfile -t switches < <(lua switches)
mapfile -t numeral_options < <(lua numeral-options)
((${#switches[@]} == 6 && ${#numeral_options[@]} == 3)) || { echo "the tables hold no switches or options" >&2; exit 1; }

failed=0
# compare WHAT ARGS...: velkaro-cli and the Lua code, the same arguments.
compare() {
  "$cli" "$@" -- "${numbers[@]}" >"$work/cli"
  lua "$@" -- "${numbers[@]}" >"$work/lua"
  if ! cmp -s "$work/cli" "$work/lua"; then
    echo "differs: $*" >&2
    diff "$work/cli" "$work/lua" | head -n 6 >&2
    failed=$((failed + 1))
  fi
}
# flags_of BITS NAMES...: the --NAME of each bit that is set.
flags_of() {
  local bits=$1 i=0
  shift
  for name in "$@"; do
    (((bits >> i) & 1)) && printf -- '--%s\n' "$name"
    i=$((i + 1))
  done
  return 0
}

runs=0
for base in 12 10; do
  for ((set = 0; set < 1 << ${#switches[@]}; set++)); do
    mapfile -t flags < <(flags_of "$set" "${switches[@]}")
    compare spell --base "$base" "${flags[@]}"
    runs=$((runs + 1))
  done
  for marks in dots lines none; do
    for ((set = 0; set < 1 << ${#numeral_options[@]}; set++)); do
      mapfile -t flags < <(flags_of "$set" "${numeral_options[@]}")
      compare numerals --base "$base" --marks "$marks" "${flags[@]}"
      runs=$((runs + 1))
    done
  done
done
((failed == 0)) || { echo "$failed of $runs runs differ" >&2; exit 1; }
echo "the Lua code writes what velkaro-cli writes: $runs runs of ${#numbers[@]} inputs each (0..20736 as one)"
