#!/usr/bin/env bash
# Installs what is missing, builds, and starts Velkaro.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
for n in 1 12 25 144 2023; do
  printf '%6s  %s\n' "$n" "$(./build/cli/velkaro-cli spell "$n")"
done
