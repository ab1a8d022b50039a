# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bash completion for velkaro-cli

_velkaro_cli() {
  local cur prev words cword split
  _init_completion -s || return

  local command='' i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      spell | read | numerals | draw | chart | help)
        command=${words[i]}
        break
        ;;
    esac
  done

  case $prev in
    --base)
      COMPREPLY=($(compgen -W '10 12' -- "$cur"))
      return
      ;;
    --invalid)
      COMPREPLY=($(compgen -W 'abort fail warn ignore' -- "$cur"))
      return
      ;;
    --marks)
      COMPREPLY=($(compgen -W 'dots lines none' -- "$cur"))
      return
      ;;
    --format)
      if [[ $command == chart ]]; then
        COMPREPLY=($(compgen -W 'pdf png svg' -- "$cur"))
      else
        COMPREPLY=($(compgen -W 'png jpeg bmp' -- "$cur"))
      fi
      return
      ;;
    --scale)
      COMPREPLY=($(compgen -W '1 1.5 2 3 4' -- "$cur"))
      return
      ;;
    --paper)
      COMPREPLY=($(compgen -W 'a4 letter' -- "$cur"))
      return
      ;;
    --columns)
      return
      ;;
    -o | --output)
      if [[ $command == chart ]]; then
        _filedir '@(pdf|png|svg)'
      else
        _filedir
      fi
      return
      ;;
  esac
  $split && return

  local options
  case $command in
    '') options='spell read numerals draw chart help -h --help --version' ;;
    spell) options='--base --ar --short --toldo --quaine --yunque --hi-first --tsv --json --invalid -z --zero-terminated -h --help' ;;
    read) options='--base --highest-first --json --invalid -z --zero-terminated -h --help' ;;
    numerals) options='--base --plain --marks --ring --highest-first --sign --invalid -z --zero-terminated -h --help' ;;
    draw) options='--base --plain --marks --ring --highest-first --scale --format -o --output --invalid -h --help' ;;
    chart) options='--base --plain --marks --ring --highest-first --columns --paper --format -o --output --invalid -z --zero-terminated -h --help' ;;
    help)
      if [[ $cur == -* ]]; then
        options='-h --help'
      else
        COMPREPLY=($(compgen -W 'spell read numerals draw chart help' -- "$cur"))
        return
      fi
      ;;
  esac
  if [[ -z $command || $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  fi
} &&
  complete -F _velkaro_cli velkaro-cli
