#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program in a real X session: type, copy, switch the base, close
# through the window manager, and check that the settings come back.
# Usage: tests/e2e/run.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# A session bus of its own, for the accessibility bus behind it.
if [ -z "${VELKARO_E2E_BUS:-}" ]; then
  VELKARO_E2E_BUS=1 exec dbus-run-session -- bash "$here/run.sh" "$@" 2> >(grep -v '^dbus-daemon\|^SpiRegistry' >&2)
fi
build=$(cd "${1:-$here/../../build}" && pwd)
source "$here/x_session.sh"

fail() { echo "e2e: FAILED: $*"; exit 1; }
expect_eq() { [ "$1" == "$2" ] || fail "$3: expected '$2', got '$1'"; echo "e2e: ok: $3"; }

start() { start_window LANG=C.UTF-8 LANGUAGE= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; }

copied_words() {
  xdotool key --clearmodifiers alt+c
  sleep 0.5  # the button animates its click
  timeout 5 xclip -o -selection clipboard
}

close_through_window_manager() {
  wmctrl -c " Velkaro "
  for _ in $(seq 100); do kill -0 "$velkaro" 2>/dev/null || return 0; sleep 0.1; done
  fail "the window did not close"
}

start
# Start-up reads its own PNGs with their format named: probing one loads every
# image format plugin and QtSvg, half a megabyte and milliseconds.
if grep -q "/imageformats/" "/proc/$velkaro/maps"; then fail "image format plugins loaded at start"; fi
echo "e2e: ok: no image format plugin at start"
/usr/bin/python3 "$here/accessibility.py" velkaro || fail "accessibility"
xdotool key --clearmodifiers ctrl+d
/usr/bin/python3 "$here/accessibility.py" velkaro dates || fail "accessibility of the Dates window"
xdotool key Escape
xdotool windowactivate --sync "$window"
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 20 2023
xdotool key Return
expect_eq "$(copied_words)" "otso attatuxa mencë" "2023 in base 12 copied"
xdotool key --clearmodifiers alt+b
sleep 0.2
expect_eq "$(copied_words)" "neldë attacainen atta-10^3" "Alt+B switched to base 10"
close_through_window_manager
settings="$work/velkaro.ini"
[ -f "$settings" ] || fail "no settings file was written"
grep -qx "DecimalNumber=2023" "$settings" || fail "the number was not saved: $(cat "$settings")"
grep -qx "Base12=0" "$settings" || fail "the base was not saved: $(cat "$settings")"
echo "e2e: ok: settings written on close"

start
expect_eq "$(copied_words)" "neldë attacainen atta-10^3" "the saved state came back"
close_through_window_manager

# The end of a session saves as a close does: a kill from the session,
# Ctrl+C in the starting terminal, a hang-up. The last one typed is not yet
# converted, so the switch clicked tells whether anything was saved.
number=100
last_base=$(grep -x "Base12=[01]" "$settings")
for signal in TERM INT HUP; do
  start
  number=$((number + 1))
  xdotool key ctrl+a
  xdotool type --delay 20 "$number"
  xdotool key --clearmodifiers alt+b
  sleep 0.3
  kill -s "$signal" "$velkaro"
  status=0
  timeout 10 tail --pid="$velkaro" -f /dev/null || fail "SIG$signal did not end the program"
  wait "$velkaro" || status=$?
  expect_eq "$status" 0 "SIG$signal ends the program normally"
  grep -qx "DecimalNumber=$number" "$settings" || fail "SIG$signal: the number was not saved: $(cat "$settings")"
  base=$(grep -x "Base12=[01]" "$settings")
  [ "$base" != "$last_base" ] || fail "SIG$signal: the base was not saved: $(cat "$settings")"
  last_base=$base
  echo "e2e: ok: state saved on SIG$signal"
done
# A signal asks nothing, as no one may be there to answer: a failed save goes to standard error.
mv "$settings" "$settings.kept"
mkdir "$settings"
start
kill -s TERM "$velkaro"
timeout 10 tail --pid="$velkaro" -f /dev/null || fail "SIGTERM did not end the program after a failed save"
status=0
wait "$velkaro" || status=$?
expect_eq "$status" 0 "SIGTERM after a failed save ends the program normally"
grep -qxF "velkaro: Unable to write to $settings: Is a directory" "$work/velkaro.log" ||
  fail "SIGTERM: the failed save was not reported: $(cat "$work/velkaro.log")"
rmdir "$settings"
mv "$settings.kept" "$settings"
echo "e2e: ok: a failed save on SIGTERM reported on standard error"
# Two windows on one settings file: each writes back only what it changed,
# so the number the first one saved survives the second one's close.
end_with_term() {
  kill -s TERM "$1"
  timeout 10 tail --pid="$1" -f /dev/null || fail "SIGTERM did not end the program"
}
start
first=$velkaro first_window=$window
start
second=$velkaro second_window=$window
base_before=$(grep -x "Base12=[01]" "$settings")
xdotool windowactivate --sync "$first_window"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 777
xdotool key Return
end_with_term "$first"
grep -qx "DecimalNumber=777" "$settings" || fail "the first window did not save its number: $(cat "$settings")"
xdotool windowactivate --sync "$second_window"
sleep 0.3
xdotool key --clearmodifiers alt+b
sleep 0.3
end_with_term "$second"
grep -qx "DecimalNumber=777" "$settings" || fail "the second window wrote back the number it loaded: $(cat "$settings")"
[ "$(grep -x "Base12=[01]" "$settings")" != "$base_before" ] || fail "the second window's base was not saved"
echo "e2e: ok: two windows on one settings file keep each other's changes"
echo "e2e: ok: all steps"
