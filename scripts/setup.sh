#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian 12 packages of the sets named (default: run) that are missing:
#   run      building the window, velkaro-cli and the numerals font (debian/control's Build-Depends) and running them
#   test     run, and what the tests, the sanitizer and fuzz builds and the benchmarks need
#   web      the web edition's tool chain and its tests (scripts/web.sh, web/test/run.sh)
#   package  the Debian package's tools and the checks of scripts/check-package.sh
#   tex      the LaTeX package's LuaLaTeX and its tests (scripts/tex.sh), and its Debian package's build
# Usage: scripts/setup.sh [--list] [run|test|web|package|tex ...]   (--list prints the packages only)
set -euo pipefail
cd "$(dirname "$0")/.."

# build_depends PROFILE: debian/control's Build-Depends, one a line, that the
# package build needs without restriction (-) or only for its tests (nocheck).
build_depends() {
  sed -n '/^Build-Depends:/,/^[^ ]/{/^ /p}' debian/control | tr -d ' ,' | grep -v '^debhelper-compat' |
    if [ "$1" = nocheck ]; then sed -n 's/<!nocheck>$//p'; else grep -v '<'; fi
}

packages_of() {
  case $1 in
    run)
      echo g++
      build_depends -
      # The window's own font and Qt's translations of its edit menus; Wayland without XWayland.
      echo fonts-liberation2 qt6-translations-l10n qt6-wayland
      # Debian 12's python3-fonttools depends on python3-scipy | python3-munkres; named here, the
      # small munkres satisfies it, where apt alone would take SciPy with Pythran, Boost and OpenBLAS.
      echo python3-munkres
      ;;
    test)
      packages_of run
      build_depends nocheck
      echo libbenchmark-dev clang libclang-rt-14-dev
      # The house format, which .ci/run holds every C++ file to.
      echo clang-format
      # The real program in X sessions and under weston, read through the accessibility bus.
      echo xvfb xauth x11-utils xdotool xclip wmctrl openbox dbus at-spi2-core python3-pyatspi weston
      echo qt6-gtk-platformtheme poppler-utils
      # The user guide's pictures (tools/numeral-pictures.sh).
      echo imagemagick
      ;;
    web) echo emscripten chromium nodejs npm ;;
    tex)
      # LuaLaTeX with fontspec; the PDFs read back and drawn, and compared with velkaro-cli's pictures.
      echo texlive-luatex texlive-latex-recommended poppler-utils imagemagick
      ;;
    package)
      echo debhelper dpkg-dev lintian reuse autopkgtest desktop-file-utils appstream mandoc
      # The tree as git has it: what reuse reads, and what the package is built from.
      echo git
      ;;
  esac
}

list=false
if [ "${1:-}" = --list ]; then
  list=true
  shift
fi
sets=("${@:-run}")
for set in "${sets[@]}"; do
  case $set in
    run | test | web | package | tex) ;;
    *)
      echo "setup.sh: unknown set '$set' (run, test, web, package or tex)" >&2
      exit 2
      ;;
  esac
done
packages=()
for set in "${sets[@]}"; do
  mapfile -t -O "${#packages[@]}" packages < <(packages_of "$set" | tr ' ' '\n')
done
if $list; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  # Debian's nodejs comes without npm; Node.js from elsewhere may bring its own,
  # which Debian's npm package conflicts with.
  if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
