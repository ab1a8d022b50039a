#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Loads velkaro-cli's completions in SHELL (bash, zsh or fish), presses Tab on
# each partial command line of CASES, and compares the line that results.
# Usage: completions.sh SHELL COMPLETIONS_DIR CASES
set -euo pipefail
shell=$1
completions=$(realpath "$2")
cases=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT
cd "$fixture"
touch picture.png chart.svg

partial_lines() { grep -v '^#' "$cases" | cut -f1; }

# The line after Tab, from the candidates for its last word: the one candidate
# and a space, or the line unchanged when there are none or several.
completed_line() {
  local line=$1
  shift
  if (($# == 1)); then
    printf '%s %s \n' "${line% *}" "$1"
  else
    printf '%s\n' "$line"
  fi
}

complete_in_bash() {
  # shellcheck source=/dev/null
  source /usr/share/bash-completion/bash_completion
  # shellcheck source=/dev/null
  source "$completions/velkaro-cli.bash"
  local registered
  registered=$(complete -p velkaro-cli)
  local function=${registered#*-F }
  function=${function%% *}
  local line
  while IFS= read -r line; do
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    "$function" velkaro-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    completed_line "$line" "${COMPREPLY[@]}"
  done
}

complete_in_fish() {
  local line
  while IFS= read -r line; do
    local candidates=()
    mapfile -t candidates < <(fish --no-config -c 'source $argv[1]; complete -C -- $argv[2]' \
      "$completions/velkaro-cli.fish" "$line" | cut -f1 | sort -u)
    completed_line "$line" "${candidates[@]}"
  done
}

case $shell in
  bash) actual=$(partial_lines | complete_in_bash) ;;
  fish) actual=$(partial_lines | complete_in_fish) ;;
  zsh) actual=$(partial_lines | timeout 60 zsh -f "$here/complete.zsh" "$completions") ;;
  *)
    echo "unknown shell '$shell'" >&2
    exit 2
    ;;
esac

expected=$(grep -v '^#' "$cases" | cut -f2)
if ! diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual"); then
  echo "$shell: completions differ (< expected, > after Tab)" >&2
  exit 1
fi
echo "$shell: $(grep -vc '^#' "$cases") command lines complete as expected"
