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

// One picture, row by row: each pixel an index into its colours, or, for a
// picture of more than 256 colours, its ARGB value.
struct EmbeddedPicture {
  std::string_view name;  // its path under resources/
  int width;
  int height;
  std::span<const std::uint32_t> colours;  // ARGB; empty when `argb` holds the pixels
  std::span<const std::uint8_t> indices;
  std::span<const std::uint32_t> argb;
};

// Every embedded picture, in the order of their names in glyphs/CMakeLists.txt.
extern const std::span<const EmbeddedPicture> kEmbeddedPictures;

// The picture as Indexed8 or ARGB32 over the table itself (a write copies
// it); null if there is none.
QImage EmbeddedImage(const EmbeddedPicture& picture);
QImage EmbeddedImage(std::string_view name);

}  // namespace velkaro
