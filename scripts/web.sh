#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the web edition into build-web/velkaro.html (with, for serving, its
# manifest, icons and service worker beside it): the words and the numeral
# drawing compiled with emscripten, against ICU's common library built from
# Debian's source package (NFC and case folding are compiled into it, so no
# data file is needed). ICU is built once and kept in build-web/icu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run web
out=build-web
mkdir -p "$out"

icu_lib=$out/icu/libicuuc.a
if [ ! -f "$icu_lib" ]; then
  if [ ! -d "$out/icu-src" ]; then
    # apt-get source needs deb-src lines, which a Debian 12 image or a debootstrap
    # root lacks: the same archives as the deb ones, in whichever format they are.
    if ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx Sources; then
      if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
          >/etc/apt/sources.list.d/debian-src.sources
      else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >/etc/apt/sources.list.d/debian-src.list
      fi
      apt-get update -q
    fi
    rm -rf "$out/icu-fetch" && mkdir -p "$out/icu-fetch"
    (cd "$out/icu-fetch" && apt-get source -q icu >/dev/null)
    mv "$out/icu-fetch"/icu-*/source "$out/icu-src"
    rm -rf "$out/icu-fetch"
  fi
  mkdir -p "$out/icu/obj"
  # Only the common library (and the empty data stub): the reader needs NFC
  # and case folding, whose tables are compiled into it.
  sources=("$out"/icu-src/common/*.cpp "$out"/icu-src/stubdata/stubdata.cpp)
  printf '%s\n' "${sources[@]}" | xargs -P "$(nproc)" -I{} sh -c \
    'emcc -std=c++17 -O2 -w -DU_COMMON_IMPLEMENTATION -DU_STATIC_IMPLEMENTATION -DU_ENABLE_DYLOAD=0 \
       -DU_HAVE_MMAP=0 -DUCONFIG_NO_FILE_IO=1 -I"$0"/icu-src/common -c "$1" -o "$0/icu/obj/$(basename "$1" .cpp).o"' \
    "$out" {}
  emar rcs "$icu_lib" "$out"/icu/obj/*.o
fi

# emcc runs its JavaScript tools with Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs

# The desktop build folder (scripts/build.sh, or the one named by VELKARO_BUILD):
# CMake lists there the engine's sources, and makes the numerals font and the
# glyph strips at every ratio the page draws at from the glyphs' strokes. A
# first run builds that folder, as the quick start does.
build=${VELKARO_BUILD:-build}
[ -f "$build/CMakeCache.txt" ] || bash scripts/build.sh "$build"
cmake --build "$build" --target velkaro_numerals_font web-strips >/dev/null
mapfile -t engine_sources <"$build/web-engine-sources.txt"

# The engine: an ES module and its WebAssembly beside it. Node loads the two
# as they are; the page holds the same WebAssembly inlined, compressed.
emcc -std=c++20 -O2 -fconstexpr-steps=8388608 -include web/libcxx_compat.hpp -DU_STATIC_IMPLEMENTATION -I. -Iwords -Iglyphs -I"$out"/icu-src/common \
  web/engine.cpp "${engine_sources[@]}" "$icu_lib" \
  -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=VelkaroEngine -sENVIRONMENT=web,node \
  -sALLOW_MEMORY_GROWTH -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,HEAPU8 -o "$out/velkaro-engine.mjs"

font=$(sed -n 's/^VELKARO_NUMERALS_WOFF2:INTERNAL=//p' "$build/CMakeCache.txt")
rm -rf "$out/strips"
"$build/tools/web-strips" "$out/strips"

# One page: the engine, its WebAssembly, the page's module, its captions (read
# from the Qt Linguist files with web/node_modules' XML parser), the strips and
# the numerals font inlined; the version is the one project() in CMakeLists.txt gives the desktop programs.
version=$(sed -n 's/^project(Velkaro VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "web.sh: no version in CMakeLists.txt's project()" >&2; exit 1; }
(cd web && npm ci --no-audit --no-fund --silent)
node web/inline.mjs "$out/velkaro-engine.mjs" "$out/velkaro-engine.wasm" "$font" "$out/strips" "$out/velkaro.html" "$version"
# Beside it, for serving: the manifest, the icons and the service worker.
node web/offline.mjs "$out" velkaro.html
