#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Loads velkaro-cli's completions in SHELL (bash, zsh or fish), presses Tab on
# each partial command line of CASES, and compares the line that results.
# Given VELKARO_CLI, it also presses Tab after "velkaro-cli COMMAND -" for
# each command and compares the options offered with those of its --help.
# Usage: completions.sh SHELL COMPLETIONS_DIR CASES [VELKARO_CLI]
set -euo pipefail
shell=$1
completions=$(realpath "$2")
cases=$(realpath "$3")
cli=${4:+$(realpath "$4")}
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

# The candidates bash offers for the last word of the line $1, in COMPREPLY.
bash_candidates() {
  local line=$1
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  "$bash_function" velkaro-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  # After "--option=" bash replaces only what follows the "=".
  local word=${COMP_WORDS[COMP_CWORD]}
  if [[ $word == --*=* ]]; then COMPREPLY=("${COMPREPLY[@]/#/${word%%=*}=}"); fi
}

load_bash() {
  # shellcheck source=/dev/null
  source /usr/share/bash-completion/bash_completion
  # shellcheck source=/dev/null
  source "$completions/velkaro-cli.bash"
  local registered
  registered=$(complete -p velkaro-cli)
  bash_function=${registered#*-F }
  bash_function=${bash_function%% *}
}

fish_candidates() {
  fish --no-config -c 'source $argv[1]; complete -C -- $argv[2]' "$completions/velkaro-cli.fish" "$1" |
    cut -f1 | sort -u
}

# Every line of standard input, its line after Tab.
complete_in_bash() {
  load_bash
  local line
  while IFS= read -r line; do
    bash_candidates "$line"
    completed_line "$line" "${COMPREPLY[@]}"
  done
}

complete_in_fish() {
  local line
  while IFS= read -r line; do
    local candidates=()
    mapfile -t candidates < <(fish_candidates "$line")
    completed_line "$line" "${candidates[@]}"
  done
}

complete_in_zsh() { timeout 60 zsh -f "$here/complete.zsh" "$completions" "$@"; }

case $shell in
  bash) actual=$(partial_lines | complete_in_bash) ;;
  fish) actual=$(partial_lines | complete_in_fish) ;;
  zsh) actual=$(partial_lines | complete_in_zsh) ;;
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
[[ -n $cli ]] || exit 0

# The options of each command as its --help lists them, and as the shell
# offers them after a lone "-", one "COMMAND OPTION" a line.
commands=(spell read numerals draw chart help)
help_options() {
  local command
  for command in "${commands[@]}"; do
    "$cli" "$command" --help | sed -nE 's/^  (-([a-z]), |    )--([a-z-]+).*/\2 \3/p' |
      while read -r first second; do
        if [[ -n $second ]]; then echo "$command -$first" && echo "$command --$second"; else echo "$command --$first"; fi
      done
  done | sort -u
}
offered_options() {
  local command candidate
  case $shell in
    bash)
      load_bash
      for command in "${commands[@]}"; do
        bash_candidates "velkaro-cli $command -"
        for candidate in "${COMPREPLY[@]}"; do echo "$command $candidate"; done
      done
      ;;
    fish)
      for command in "${commands[@]}"; do
        fish_candidates "velkaro-cli $command -" | sed "s/^/$command /"
      done
      ;;
    zsh)
      # The matches zsh computes for each line, "N MATCH", N counting the lines from 1.
      local matches=$fixture/matches
      printf 'velkaro-cli %s -\n' "${commands[@]}" | complete_in_zsh "$matches" >/dev/null
      while read -r number candidate; do
        [[ $candidate == -* ]] && echo "${commands[number - 1]} ${candidate%=}"
      done <"$matches"
      ;;
  esac | sort -u
}
if ! diff <(help_options) <(offered_options); then
  echo "$shell: the options offered differ from --help (< --help, > offered)" >&2
  exit 1
fi
echo "$shell: every command offers the options of its --help"
