#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file that `reuse lint` finds without copyright or licence an SPDX
# header: GPL-3.0-or-later, the metainfo CC0-1.0 (its data is free for any
# catalogue). Run it after adding files. Pictures and the files that hold no
# comment, or that a tool writes whole, are covered by .reuse/dep5 instead.
# Usage: tools/spdx-headers.sh
set -euo pipefail
cd "$(dirname "$0")/.."
holder="The Velkaro developers"
year=2026
tag=SPDX  # spelt apart, so that reuse reads no header in the printf below

unlicensed() {
  reuse lint | sed -n '/^# MISSING COPYRIGHT AND LICENSING INFORMATION/,/^# SUMMARY/s/^\* //p' | sort -u
}

# insert_after LINES FILE PREFIX LICENSE: the header as comments that start with
# PREFIX, after the first LINES lines, for what reuse cannot place: troff
# comments in the manual pages, below zsh's #compdef, which must stay first, and
# files where reuse's blank line after the header would mean something.
insert_after() {
  local lines=$1 file=$2 prefix=$3 license=$4
  {
    head -n "$lines" "$file"
    printf '%s %s-FileCopyrightText: %s %s\n%s\n%s %s-License-Identifier: %s\n' \
      "$prefix" "$tag" "$year" "$holder" "$prefix" "$prefix" "$tag" "$license"
    tail -n +"$((lines + 1))" "$file"
  } >"$file.spdx"
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
}

annotate() {
  reuse annotate --copyright "$holder" --year "$year" "$@" >/dev/null
}

mapfile -t files < <(unlicensed)
recognised=()
for file in "${files[@]}"; do
  case $file in
    *.metainfo.xml) annotate --license CC0-1.0 "$file" ;;
    *.[1-8].in) insert_after 0 "$file" '.\"' GPL-3.0-or-later ;;
    resources/completions/_*.in) insert_after 1 "$file" '#' GPL-3.0-or-later ;;
    # No blank line after the header: it would be a test case, or a paragraph of Debian's control.
    *.tsv | debian/control | debian/tests/control) insert_after 0 "$file" '#' GPL-3.0-or-later ;;
    *.conf) annotate --license GPL-3.0-or-later --style html "$file" ;;  # fontconfig's XML
    *) recognised+=("$file") ;;
  esac
done
if ((${#recognised[@]} > 0)); then
  annotate --license GPL-3.0-or-later --skip-unrecognised "${recognised[@]}"
fi
# What reuse knows no comments for by name: scripts without an extension,
# debian/rules; all of them take # comments.
mapfile -t unrecognised < <(unlicensed)
if ((${#unrecognised[@]} > 0)); then
  annotate --license GPL-3.0-or-later --style python "${unrecognised[@]}"
fi
reuse lint >/dev/null || { reuse lint >&2; exit 1; }
echo "spdx-headers.sh: ${#files[@]} files given a header; reuse lint passes"
