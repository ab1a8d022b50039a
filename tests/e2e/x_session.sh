# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced: a scratch folder ($work) with a copy of the program ($work/velkaro,
# so that its settings file lands there), an X server of its own with a
# window manager ($DISPLAY), and their cleanup on exit. Needs $build; the
# screen is $screen (default 800x600x24).
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 "${screen:-800x600x24}" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

cp "$build/app/velkaro" "$work/velkaro"

# start_window [VARIABLE=VALUE ...]: starts the copy with that environment (its
# output in $work/velkaro.log), activates its window and sets $velkaro and $window.
start_window() {
  env "$@" "$work/velkaro" >"$work/velkaro.log" 2>&1 &
  velkaro=$!
  pids+=("$velkaro")
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$velkaro" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "$0: the window did not appear" >&2; exit 1; }
  xdotool windowactivate --sync "$window"
  sleep 0.3
}

# shoot_numeral_menu FILE [VARIABLE=VALUE ...]: the numerals menu, opened on 2023 with its ring
# checked, in a window started with that environment; the screen cut to the window and the menu.
shoot_numeral_menu() {
  local file=$1 x y width height
  shift
  printf '[Settings]\nUnitsRing=1\n' >"$work/velkaro.ini"
  start_window "$@"
  xdotool key --window "$window" ctrl+a 2>/dev/null
  xdotool type --window "$window" 2023 2>/dev/null
  xdotool key --window "$window" Return 2>/dev/null
  sleep 0.3
  # The numerals lie at (16, 224) to (276, 273) in the window: their group's place plus theirs.
  xdotool mousemove --window "$window" 120 240 click 3
  sleep 0.6
  read -r x y width height < <(xwininfo -id "$window" |
    awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
         END {print x, y, w, h}')
  import -window root -crop "$((width + 160))x$((height + 20))+$x+$y" +repage "$file"
  xdotool key Escape
  kill "$velkaro"
  wait "$velkaro" 2>/dev/null || true
}
