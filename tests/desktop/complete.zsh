#!/usr/bin/env zsh

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Types each line of standard input into an interactive zsh that loads the
# completions in COMPLETIONS, presses Tab, and prints the resulting command line.
# Given MATCHES, it also writes there every match computed for line N as "N MATCH".
# Usage: complete.zsh COMPLETIONS [MATCHES]
emulate -L zsh
zmodload zsh/zpty
completions=$1
matches=${2:-/dev/null}
scratch=$(mktemp -d)
trap 'zpty -d shell 2>/dev/null; rm -rf $scratch' EXIT
result=$scratch/result
: > $result

# Each prompt carries its number, so that waiting for prompt N cannot be
# satisfied by the redraw of an earlier one after a list of matches.
cat > $scratch/.zshrc <<RC
setopt prompt_subst
prompts=0
precmd() { (( ++prompts )) }
PS1='<ready \${prompts}>'
fpath=(${(q)completions} \$fpath)
autoload -Uz compinit && compinit -u -D
dump-buffer() { print -r -- "\$BUFFER" >> ${(q)result}; BUFFER=; zle accept-line }
# Each match that the completion functions offer: compadd computes them
# without adding them (-O) before it adds them. A call that only computes
# (-O, -A or -D) is passed by.
compadd() {
  if (( \${argv[(I)-[OAD]*]} == 0 )); then
    local -a found
    builtin compadd -O found "\$@"
    print -rl -- \${found/#/\$prompts } >> ${(q)matches}
  fi
  builtin compadd "\$@"
}
zle -N dump-buffer
bindkey '^Xd' dump-buffer
RC

zpty shell "TERM=vt100 ZDOTDIR=${(q)scratch} zsh -o no_global_rcs -i"
integer n=0
local output
while IFS= read -r line; do
  (( ++n ))
  zpty -r shell output "*<ready $n>*" || exit 1
  zpty -w -n shell "$line"$'\t\C-xd'
done
zpty -r shell output "*<ready $(( n + 1 ))>*" || exit 1
cat $result
