#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The LaTeX package as its user sees it, compiled with LuaLaTeX: the example
# compiles with no message from the package and no character missing from a
# font; its PDF embeds Velkaro Numerals; the text copied out of it is what
# velkaro-cli writes (and reads back); a page of numerals shows the numerals
# as velkaro-cli draws them; a non-number and a number past TeX's integers
# are errors, not zeros.
# Usage: tests/tex/package.sh VELKARO_CLI [PACKAGE_DIR FONT_DIR]
#   (without the folders, the installed package and font are used)
set -euo pipefail
cli=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
example=$here/../../tex/velkaro-numerals-example.tex
if (($# == 3)); then
  package=$(realpath "$2") fonts=$(realpath "$3")
  export TEXINPUTS=$package: LUAINPUTS=$package: OPENTYPEFONTS=$fonts:
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TEXMFVAR=$work/texmf-var
cd "$work"
failed=0
fail() {
  echo "$*" >&2
  failed=$((failed + 1))
}
# compile NAME: NAME.tex into NAME.pdf, twice (page numbers); the log on failure.
compile() {
  for _ in 1 2; do
    lualatex -interaction=batchmode -halt-on-error "$1.tex" >/dev/null ||
      { grep -A4 '^!' "$1.log" >&2; return 1; }
  done
}

cp "$example" example.tex
compile example || { echo "the example does not compile" >&2; exit 1; }
if grep -n 'velkaro-numerals Warning\|Missing character' example.log >&2; then
  fail "the example's log has the messages above"
fi
pdffonts example.pdf | grep -q 'VelkaroNumerals-Regular .* yes ' || fail "Velkaro Numerals is not embedded: $(pdffonts example.pdf)"

# What the example sets, and what velkaro-cli writes for it: OPTIONS|COMMAND ARGUMENTS.
# The columns of the layout, as one space.
text=$(pdftotext -layout example.pdf - | tr -s ' ')
while IFS='|' read -r shown command; do
  # shellcheck disable=SC2086 # the arguments are words
  expected=$("$cli" $command)
  grep -qF -- "$shown $expected" <<<"$text" || fail "the PDF's text lacks '$shown' as velkaro-cli $command writes it: '$expected'"
done <<'CASES'
\tengwarnumerals {2027}|numerals 2027
\tengwarnumerals [base=10]{2027}|numerals --base 10 2027
\tengwarnumerals [marks=lines, ring]{2027}|numerals --marks lines --ring 2027
\tengwarnumerals [highest first]{144}|numerals --highest-first 144
\tengwarnumerals {13}|numerals 13
\quenyanumber {2027}|spell 2027
\quenyanumber [base=10, toldo]{88}|spell --base 10 --toldo 88
\quenyanumber [highest first, ar]{25}|spell --highest-first --ar 25
CASES
# The page numbers, at the foot of each page, and numerals copied out read back.
for page in 1 2; do
  foot=$(pdftotext -layout -f "$page" -l "$page" example.pdf - | grep -v '^[[:space:]]*$' | tail -n 1 | sed 's/^ *//')
  [[ $foot == "$("$cli" numerals "$page")" ]] || fail "page $page is numbered '$foot'"
done
copied=$(grep -F '\tengwarnumerals [base=10]{2027}' <<<"$text" | sed 's/.*}  *//')
[[ $("$cli" read --base 10 "$copied") == 2027 ]] || fail "'$copied' copied out of the PDF does not read back as 2027"

# A page of numerals at 32 pixels to the em is the picture velkaro-cli draws
# at 1x (at 64, at 2x): each ink pixel of either within a pixel of the other's,
# but for the odd edge pixel that poppler's antialiasing rounds the other way
# (a numeral or mark amiss strays by a hundred pixels and more).
kStrayEdgePixels=3
# ink PNG OUT: black where PNG has ink, trimmed to it.
ink() { convert "$1" -colorspace Gray -threshold 50% -trim +repage "$2"; }
# stray A B: the ink pixels of A that lie more than a pixel from B's.
stray() {
  local size
  size=$(identify -format '%[fx:max(w,h)+4]\n' "$1" "$2" | sort -n | tail -n 1)
  convert "$1" -background white -gravity northwest -extent "${size}x$size" a.png
  convert "$2" -background white -gravity northwest -extent "${size}x$size" -morphology Erode Square:1 b.png
  convert a.png b.png -compose Lighten -composite both.png
  compare -metric AE a.png both.png null: 2>&1 || true
}
while read -r options arguments; do
  cat >pixels.tex <<TEX
\documentclass{article}
\usepackage{velkaro-numerals}
\pagestyle{empty}
\begin{document}
\fontsize{32bp}{46bp}\selectfont\tengwarnumerals[$options]{${arguments##* }}
\end{document}
TEX
  compile pixels || { fail "the page of numerals [$options] does not compile"; continue; }
  for ratio in 1 2; do
    # shellcheck disable=SC2086 # the arguments are words
    "$cli" draw --scale "$ratio" $arguments -o picture.png
    pdftoppm -r $((72 * ratio)) -png -singlefile pixels.pdf page
    ink page.png set.png
    ink picture.png drawn.png
    for pair in "set.png drawn.png" "drawn.png set.png"; do
      # shellcheck disable=SC2086 # two names
      count=$(stray $pair)
      [[ $count =~ ^[0-9]+$ ]] && ((count <= kStrayEdgePixels)) || fail "[$options] at ${ratio}x: $count pixels of ${pair%% *} stray from ${pair##* }"
    done
  done
done <<'CASES'
base=10 --base 10 2023
marks=lines --marks lines 1207
ring --ring 1207
CASES

# Errors, each with its reason, where TeX would have made a zero.
for number in abc 2147483648 -99999999999 ''; do
  printf '%s\n' '\documentclass{article}' '\usepackage{velkaro-numerals}' '\begin{document}' \
    "\\tengwarnumerals{$number}" '\end{document}' >error.tex
  if lualatex -interaction=batchmode -halt-on-error error.tex >/dev/null; then
    fail "'$number' was typeset"
  elif ! grep -q '^! Package velkaro-numerals Error: .*'"${number:0:3}"'.* \(is not a whole number\|is past TeX'"'"'s integers\)' error.log; then
    fail "'$number' failed without the package's reason: $(grep -A2 '^!' error.log)"
  fi
done

((failed == 0)) || { echo "$failed checks failed" >&2; exit 1; }
echo "the LaTeX package: the example, its fonts, text, page numbers, pixels and errors as they should be"
