// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the programs carry, the glyph strips and the icons, as tables
// that embed-pictures writes at build time from the PNGs under resources/. So
// no start decodes a PNG, which reached libpng, zlib and the list of image
// plugins.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <string_view>

namespace velkaro {

// One picture, row by row, each pixel one word in `format`: RGB32 for an
// opaque picture, else ARGB32. These are the formats the numerals are drawn
// in and X11 takes a window icon in, so that no start converts either: a
// conversion writes a copy into fresh memory.
struct EmbeddedPicture {
  std::string_view name;  // its path under resources/
  int width;
  int height;
  QImage::Format format;
  std::span<const std::uint32_t> pixels;
};

// Every embedded picture, in the order of their names in glyphs/CMakeLists.txt.
extern const std::span<const EmbeddedPicture> kEmbeddedPictures;

// The picture over the table itself (a write copies it); null if there is none.
QImage EmbeddedImage(const EmbeddedPicture& picture);
QImage EmbeddedImage(std::string_view name);

}  // namespace velkaro
