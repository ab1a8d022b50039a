#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every option that `velkaro-cli --help` lists is described in the manual page.
# Usage: man_options.sh VELKARO_CLI MAN_PAGE
set -euo pipefail
cli=$1
page=$2

mapfile -t options < <("$cli" --help | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
if ((${#options[@]} == 0)); then
  echo "no option found in the output of '$cli --help'" >&2
  exit 1
fi
# The page as a reader sees it, without the overstriking of bold and italics.
rendered=$(mandoc -T ascii "$page" | sed 's/.\x08//g')
missing=()
for option in "${options[@]}"; do
  grep -qE -- "(^|[^a-z-])$option([^a-z0-9-]|\$)" <<<"$rendered" || missing+=("$option")
done
if ((${#missing[@]} > 0)); then
  echo "$page does not describe: ${missing[*]}" >&2
  exit 1
fi
echo "${#options[@]} options of --help, all in $page"
