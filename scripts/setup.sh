#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Velkaro need.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libicu-dev qt6-base-dev libgl-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool xclip wmctrl openbox fonts-liberation2
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
  emscripten chromium nodejs npm dpkg-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
