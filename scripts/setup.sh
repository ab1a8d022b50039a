#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Velkaro need.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libicu-dev nlohmann-json3-dev qt6-base-dev qt6-svg-dev libgl-dev imagemagick
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils xdotool xclip wmctrl openbox fonts-liberation2
  dbus at-spi2-core python3-pyatspi
  clang libclang-rt-14-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n qt6-gtk-platformtheme
  qt6-wayland weston
  desktop-file-utils appstream mandoc lintian dpkg-dev
  bash-completion zsh fish
  poppler-utils
  emscripten chromium nodejs
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# Debian's nodejs comes without npm; Node.js from elsewhere may bring its own,
# which Debian's npm package conflicts with.
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
