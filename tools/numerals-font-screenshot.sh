#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The user guide's picture of the numerals font: velkaro-cli's numerals texts pasted
# into a plain web page, in headless chromium, with fontconfig knowing the
# build's font as it knows an installed one. The page names the font by its
# family, as a browser needs: it takes no fallback font for private-use characters.
# Usage: tools/numerals-font-screenshot.sh [BUILD_DIR]   (needs chromium: scripts/setup.sh web)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
cli=$build/cli/velkaro-cli
font=$(sed -n 's/^VELKARO_NUMERALS_FONT:INTERNAL=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/fonts"
cp "$font" "$work/fonts/"
cat >"$work/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
EOF

# line CAPTION NUMERALS-ARGUMENTS...: one paragraph, the caption and the text.
line() {
  local caption=$1
  shift
  printf '<p>%s: <span class="numerals">%s</span></p>\n' "$caption" "$("$cli" numerals "$@")"
}
{
  echo '<!doctype html><meta charset="utf-8"><title>Velkaro Numerals</title>'
  echo '<style>body { font: 18px sans-serif; margin: 16px; } p { margin: 0 0 10px; } .numerals { font: 32px "Velkaro Numerals"; }</style>'
  line "2023 in base 12" 2023
  line "2023 in base 10" --base 10 2023
  line "156 in base 12, with the sign for twelve" 156
  line "2023 in base 12, lines and the ring, highest digit first" --marks lines --ring --highest-first 2023
  line "−2023 in base 10, plain, with the sign" --base 10 --marks none --sign -- -2023
} >"$work/page.html"

FONTCONFIG_FILE=$work/fonts.conf chromium --headless --no-sandbox --disable-gpu --hide-scrollbars \
  --force-device-scale-factor=1 --window-size=720,330 --screenshot="$work/shot.png" "file://$work/page.html" \
  2>/dev/null
mv "$work/shot.png" docs/numerals-font.png
echo "docs/numerals-font.png"
