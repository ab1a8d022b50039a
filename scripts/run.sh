#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing for building and running, builds the two programs, and starts Velkaro.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
bash scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the window on; here is velkaro-cli instead:"
  for n in 1 12 25 144 2023; do
    printf '%6s  %s\n' "$n" "$(./build/cli/velkaro-cli spell "$n")"
  done
  exit 0
fi
exec ./build/app/velkaro
