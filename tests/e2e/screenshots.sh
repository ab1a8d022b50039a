#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window as the README shows it: light, on a dark GTK desktop, and in German.
# Usage: tests/e2e/screenshots.sh [BUILD_DIR]   (writes docs/window*.png)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
docs=$(cd "$here/../../docs" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
source "$here/x_session.sh"

shoot() {  # shoot NAME [VARIABLE=VALUE ...]: the window with 2023 typed
  local name=$1
  shift
  rm -f "$work/velkaro.ini"
  start_window "$@"
  xdotool key ctrl+a
  xdotool type --delay 20 2023
  xdotool key Return
  sleep 0.3
  import -window "$window" "$docs/$name.png"
  kill "$velkaro"
  wait "$velkaro" 2>/dev/null || true
  echo "screenshots: $docs/$name.png"
}

shoot window LANG=C.UTF-8 LANGUAGE=
shoot window-dark LANG=C.UTF-8 LANGUAGE= QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
shoot window-de LANG=de_DE.UTF-8 LANGUAGE=de
