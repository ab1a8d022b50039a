#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The web edition's tests: the engine in Node and the page in headless chromium,
# both against velkaro-cli. Needs build-web/ (scripts/web.sh) and build/ (scripts/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/setup.sh web
cli=${1:-build/cli/velkaro-cli}
(cd web && npm ci --no-audit --no-fund --silent)
node web/test/engine.test.mjs "$cli"
node web/test/browser.test.mjs build-web/velkaro.html "$cli"
