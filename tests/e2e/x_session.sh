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
