# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# bash completion for velkaro-cli

_velkaro_cli() {
  local cur prev words cword
  _init_completion || return

  local command='' i
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      spell | read | numerals | draw | chart)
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
        _filedir png
      fi
      return
      ;;
  esac

  local options
  case $command in
    '') options='spell read numerals draw chart --help --version' ;;
    spell) options='--base --ar --short --toldo --quaine --yunque --hi-first --tsv --json' ;;
    numerals) options='--base --plain' ;;
    draw) options='--base --plain --scale -o --output' ;;
    chart) options='--base --plain --columns --paper -o --output' ;;
    *) return ;;
  esac
  if [[ -z $command || $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  fi
} &&
  complete -F _velkaro_cli velkaro-cli
