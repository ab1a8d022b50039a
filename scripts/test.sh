#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing for the tests, builds with warnings as errors (the tests
# and the benchmarks too), and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
bash scripts/build.sh build -DBUILD_TESTING=ON -DVELKARO_BENCHMARKS=ON
ctest --test-dir build --output-on-failure -j2
