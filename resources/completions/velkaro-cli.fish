# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# fish completion for velkaro-cli

complete -c velkaro-cli -f

set -l commands spell read numerals draw chart help
complete -c velkaro-cli -n "not __fish_seen_subcommand_from $commands" -a spell -d 'Spell numbers as Quenya words'
complete -c velkaro-cli -n "not __fish_seen_subcommand_from $commands" -a read -d 'Read Quenya number words'
complete -c velkaro-cli -n "not __fish_seen_subcommand_from $commands" -a numerals -d 'Print Tengwar numerals as text'
complete -c velkaro-cli -n "not __fish_seen_subcommand_from $commands" -a draw -d 'Draw the Tengwar numerals of a number'
complete -c velkaro-cli -n "not __fish_seen_subcommand_from $commands" -a chart -d 'Write a chart of numbers'
complete -c velkaro-cli -n "not __fish_seen_subcommand_from $commands" -a help -d 'Show the usage of a command'
complete -c velkaro-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Show the version'
complete -c velkaro-cli -s h -l help -d 'Show the usage'
complete -c velkaro-cli -n '__fish_seen_subcommand_from help' -a "$commands"

complete -c velkaro-cli -n '__fish_seen_subcommand_from spell numerals draw chart' -l base -x -a '10 12' -d 'Output base'
complete -c velkaro-cli -n '__fish_seen_subcommand_from read' -l base -x -a '10 12' -d 'Base of numerals without marks'
complete -c velkaro-cli -n '__fish_seen_subcommand_from read' -l highest-first -d 'Numerals without a ring read from the highest digit'
complete -c velkaro-cli -n '__fish_seen_subcommand_from numerals draw chart' -l plain -d 'No dots marking the base'
complete -c velkaro-cli -n '__fish_seen_subcommand_from numerals draw chart' -l marks -x -a 'dots lines none' -d 'Marks of the base on every digit'
complete -c velkaro-cli -n '__fish_seen_subcommand_from numerals draw chart' -l ring -d 'The ring after the units digit'
complete -c velkaro-cli -n '__fish_seen_subcommand_from numerals draw chart' -l highest-first -d 'The highest digit first'
complete -c velkaro-cli -n '__fish_seen_subcommand_from numerals' -l sign -d 'A minus before a negative number'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell read numerals draw chart' -l invalid -x -a 'abort fail warn ignore' -d 'What an invalid input does'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell read numerals chart' -s z -l zero-terminated -d 'Lines end in NUL'

complete -c velkaro-cli -n '__fish_seen_subcommand_from spell' -l ar -d 'ar after the units word'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell' -l short -d 'Short stems for three and four'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell' -l toldo -d 'toldo for eight'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell' -l quaine -d 'quainë for ten'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell' -l yunque -d 'yunquë for twelve'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell' -l hi-first -d 'Highest position first'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell' -l tsv -d 'Number, digits and words separated by tabs'
complete -c velkaro-cli -n '__fish_seen_subcommand_from spell read' -l json -d 'One JSON object a line'

complete -c velkaro-cli -n '__fish_seen_subcommand_from draw' -l scale -x -a '1 1.5 2 3 4' -d 'Picture size, a ratio from 1 to 4'
complete -c velkaro-cli -n '__fish_seen_subcommand_from draw' -l format -x -a 'png jpeg bmp' -d 'Picture format'
complete -c velkaro-cli -n '__fish_seen_subcommand_from draw' -s o -l output -r -F -d 'Picture to write'

complete -c velkaro-cli -n '__fish_seen_subcommand_from chart' -l columns -x -d 'Number of columns'
complete -c velkaro-cli -n '__fish_seen_subcommand_from chart' -l paper -x -a 'a4 letter' -d 'Paper size'
complete -c velkaro-cli -n '__fish_seen_subcommand_from chart' -l format -x -a 'pdf png svg' -d 'Chart format'
complete -c velkaro-cli -n '__fish_seen_subcommand_from chart' -s o -l output -r -F -d 'Chart to write (PDF, PNG or SVG)'
