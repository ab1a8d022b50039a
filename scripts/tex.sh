#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the LaTeX tool chain (setup.sh tex), builds the LaTeX package and its example into
# build/ beside the rest, and runs its tests: its Lua code against velkaro-cli, and its PDFs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh tex
bash scripts/build.sh build -DBUILD_TESTING=ON -DVELKARO_TEX=ON
ctest --test-dir build -L tex --output-on-failure
