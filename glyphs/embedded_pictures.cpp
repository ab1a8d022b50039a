// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/embedded_pictures.hpp"

#include <algorithm>

namespace velkaro {

// Wraps the table's pixels without copying them; the stride of width times four bytes means each
// row is packed, one 32-bit word per pixel.
QImage EmbeddedImage(const EmbeddedPicture& picture) {
  return QImage(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                picture.width * static_cast<int>(sizeof(std::uint32_t)), picture.format);
}

QImage EmbeddedImage(std::string_view name) {
  // Searches the table by name, front to back, so with duplicate names the first one wins.
  const auto found = std::ranges::find(kEmbeddedPictures, name, &EmbeddedPicture::name);
  return found == kEmbeddedPictures.end() ? QImage() : EmbeddedImage(*found);
}

}  // namespace velkaro
