#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window as the README shows it: light, on a dark GTK desktop, in German,
# with the notice after Copy, with the notice saying why a number became 0, its
# numerals menu on a dark desktop, the hint of its words, its help, and its Dates window.
# Usage: tests/e2e/screenshots.sh [BUILD_DIR]
# (writes docs/window*.png, docs/numeral-menu-dark.png, docs/words-hint.png, docs/help.png and
# docs/dates-window.png)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
docs=$(cd "$here/../../docs" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
source "$here/x_session.sh"

# shoot NAME KEYS [VARIABLE=VALUE ...]: the window with $number (2023) typed, then
# KEYS pressed (or none: -); a help window that KEYS opens is shot instead.
shoot() {
  local name=$1 keys=$2 shown
  shift 2
  rm -f "$work/velkaro.ini"
  start_window "$@"
  xdotool key ctrl+a
  xdotool type --delay 20 "${number:-2023}"
  xdotool key Return
  [ "$keys" = - ] || xdotool key --clearmodifiers "$keys"
  sleep 0.6
  shown=$(xdotool search --onlyvisible --pid "$velkaro" 2>/dev/null | grep -vx "$window" | head -n 1 || true)
  import -window "${shown:-$window}" "$docs/$name.png"
  kill "$velkaro"
  wait "$velkaro" 2>/dev/null || true
  echo "screenshots: $docs/$name.png"
}

# shoot_words_hint FILE: the hint of the words of 2023, the mouse resting on them; the screen cut
# to the window and the hint, which reaches past its right edge.
shoot_words_hint() {
  local file=$1 x y width height
  rm -f "$work/velkaro.ini"
  start_window LANG=C.UTF-8 LANGUAGE=
  # At the screen's left edge, so that the hint has room on its right and is not moved.
  xdotool windowmove --sync "$window" 0 0
  xdotool key --window "$window" ctrl+a 2>/dev/null
  xdotool type --window "$window" 2023 2>/dev/null
  xdotool key --window "$window" Return 2>/dev/null
  sleep 0.3
  # The words lie at (18, 136) in the window: their group's place plus theirs.
  xdotool mousemove --window "$window" 40 142
  sleep 1.5
  read -r x y width height < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
         END {print x, y, w, h}')
  import -window root -crop "$((width + 360))x$((height))+$x+$y" +repage "$file"
  kill "$velkaro"
  wait "$velkaro" 2>/dev/null || true
  echo "screenshots: $file"
}

# shoot_dates FILE [VARIABLE=VALUE ...]: the Dates window, opened with Ctrl+D, on 25 March 2027 in the
# Kings' Reckoning (the reckoning the settings file names, the date typed into its field).
shoot_dates() {
  local file=$1 shown
  shift
  printf '[Settings]\nReckoning=kings\n' >"$work/velkaro.ini"
  start_window "$@"
  xdotool key --clearmodifiers ctrl+d
  sleep 0.6
  shown=$(xdotool search --onlyvisible --pid "$velkaro" 2>/dev/null | grep -vx "$window" | head -n 1)
  xdotool windowactivate --sync "$shown"
  xdotool type --delay 30 20270325
  sleep 0.5
  import -window "$shown" "$file"
  kill "$velkaro"
  wait "$velkaro" 2>/dev/null || true
  echo "screenshots: $file"
}

shoot window alt+c LANG=C.UTF-8 LANGUAGE=
number=99999999999 shoot window-notice - LANG=C.UTF-8 LANGUAGE=
shoot_numeral_menu "$docs/numeral-menu-dark.png" LANG=C.UTF-8 LANGUAGE= QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
echo "screenshots: $docs/numeral-menu-dark.png"
shoot window-dark - LANG=C.UTF-8 LANGUAGE= QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shoot window-de - LANG=de_DE.UTF-8 LANGUAGE=de
shoot help F1 LANG=C.UTF-8 LANGUAGE=
shoot_words_hint "$docs/words-hint.png"
shoot_dates "$docs/dates-window.png" LANG=C.UTF-8 LANGUAGE=
