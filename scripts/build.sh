#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds into build/ (or the folder given as $1, with extra CMake arguments after it).
# Warnings are errors in every build, so that run.sh, test.sh and the benchmarks configure build/
# alike and each reuses what another built.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELKARO_WERROR=ON "$@" >/dev/null
cmake --build "$dir"
