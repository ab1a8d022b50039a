// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Glyph ranges, a picture ratio and digit strings from outside: drawing stays inside the picture.
// Input: one byte for the ratio and the base, then up to 13 ranges as pairs of
// 32-bit integers (host order) over the built-in ones, then the digits.
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "glyphs/numerals_picture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t head = data[0];
  const double ratio = 1.0 + (head >> 1) % 25 * 0.125;  // 1 to 4 in eighths
  const bool base12 = (head & 1) != 0;
  velkaro::GlyphRanges ranges = velkaro::kGlyphRanges;
  const std::size_t rangeBytes = std::min(size - 1, sizeof ranges);
  std::memcpy(ranges.data(), data + 1, rangeBytes);
  const std::string_view digits(reinterpret_cast<const char*>(data + 1 + rangeBytes), size - 1 - rangeBytes);

  QImage strip(velkaro::StripWidthAt(ratio), static_cast<int>(velkaro::Scaled(velkaro::kStripHeight, ratio)),
               QImage::Format_RGB32);
  strip.fill(qRgb(192, 0, 0));
  QImage picture = velkaro::BlankPicture(ratio);
  const QSize size0 = picture.size();
  velkaro::DrawNumber(digits, base12, velkaro::ViewOf(std::as_const(strip)), ranges, velkaro::ViewOf(picture), ratio);
  if (picture.size() != size0) __builtin_trap();
  return 0;
}
