#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under a headless Wayland compositor: its window is shown,
# and it names itself to the compositor by its application id.
# Usage: wayland.sh VELKARO
set -euo pipefail
program=$(realpath "$1")
app_id=io.github.velkaro.Velkaro

scratch=$(mktemp -d)
compositor=''
app=''
cleanup() {
  [[ -n $app ]] && kill "$app" 2>/dev/null
  [[ -n $compositor ]] && kill "$compositor" 2>/dev/null
  wait || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# Its own runtime folder, so that nothing reaches another session's compositor.
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$XDG_CONFIG_HOME"
unset DISPLAY WAYLAND_DISPLAY
socket=velkaro-test

# wait_for SECONDS COMMAND...: true as soon as COMMAND is.
wait_for() {
  local tenths=$(($1 * 10))
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --log="$scratch/weston.log" &
compositor=$!
if ! wait_for 20 test -S "$XDG_RUNTIME_DIR/$socket"; then
  echo "weston did not start:" >&2
  cat "$scratch/weston.log" >&2
  exit 1
fi

WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client VELKARO_REPORT_EXPOSED=1 \
  "$program" >"$scratch/stdout" 2>"$scratch/protocol" &
app=$!
exposed() { grep -qx exposed "$scratch/stdout" || ! kill -0 "$app" 2>/dev/null; }
wait_for 30 exposed || true
if ! grep -qx exposed "$scratch/stdout"; then
  echo "the window was never shown; the end of the protocol log:" >&2
  grep -v '^\[' "$scratch/protocol" >&2 || true
  tail -n 20 "$scratch/protocol" >&2
  exit 1
fi
if ! grep -qE "xdg_toplevel@[0-9]+\.set_app_id\(\"${app_id//./\\.}\"\)" "$scratch/protocol"; then
  echo "the window did not set the app id $app_id; it set:" >&2
  grep -E 'set_app_id|set_title' "$scratch/protocol" >&2 || echo "(nothing)" >&2
  exit 1
fi
echo "shown under weston as $app_id"
