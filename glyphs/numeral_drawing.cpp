// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/numeral_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "glyphs/numerals_text.hpp"

namespace velkaro {
namespace {

// The cap on a running x: it keeps x within int when a table holds huge widths.
constexpr std::int64_t kFarPastThePicture = std::int64_t{1} << 24;

// One rendering; `digits` holds it highest first.
void DrawDigits(std::string_view digits, int& x, int y, const NumeralConventions& conventions, NumeralStripViews strips,
                const GlyphRanges& ranges, PixelView picture, double ratio) {
  // The ring goes only on a rendering of two or more digits, and on its units digit, the last of
  // `digits` in either drawing order.
  const bool ringed = conventions.ring && digits.size() >= 2;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    // k counts positions left to right and i picks the digit, so by default units come first: for
    // "12" the '2' is drawn, then the '1'.
    const std::size_t i = conventions.highestFirst ? k : digits.size() - 1 - k;
    const ConstPixelView strip = ringed && i == digits.size() - 1 ? strips.ringed : strips.numerals;
    CopyGlyph(GlyphOf(digits[i]), x, y, strip, ranges, picture, ratio);
    // Two blank columns after each numeral; a character with no glyph adds only these.
    x += 2;
  }
}

}  // namespace

std::int64_t Scaled(std::int64_t position, double ratio) {
  // At 1 positions are returned untouched. At 1.5, 7 gives floor(11) = 11, and -3 gives floor(-4)
  // = -4.
  if (ratio == 1.0) return position;
  return static_cast<std::int64_t>(std::floor(static_cast<double>(position) * ratio + 0.5));
}

void CheckPictureRatio(double ratio) {
  // Negated, so NaN, which fails every comparison, is refused too.
  if (!(ratio >= 1.0 && ratio <= kMaxPictureRatio)) throw std::invalid_argument("picture ratio outside 1 to 4");
}

int StripWidthAt(double ratio) {
  std::int64_t width = 0;
  for (const GlyphRange& range : kGlyphRanges)
    width = std::max(width, Scaled(range.left, ratio) + Scaled(range.Width(), ratio));
  return static_cast<int>(width);
}

void CopyGlyph(int glyph, int& x, int y, ConstPixelView strip, const GlyphRanges& ranges, PixelView picture,
               double ratio) {
  // No glyph (-1) or a glyph past the table: nothing is copied and x stays.
  if (glyph < 0 || static_cast<std::size_t>(glyph) >= ranges.size()) return;
  const GlyphRange range = ranges[static_cast<std::size_t>(glyph)];
  // In 64 bits: a table from outside may hold any 32-bit values.
  const std::int64_t width1x = std::max<std::int64_t>(range.Width(), 0);
  const std::int64_t left = Scaled(range.left, ratio);
  const std::int64_t width = Scaled(width1x, ratio);
  // x and y stay in 1x units and are scaled only for copying; x itself advances by the 1x width.
  const std::int64_t at = Scaled(x, ratio);
  const std::int64_t top = Scaled(y, ratio);
  // The columns k of the glyph that land inside both the strip and the picture.
  const std::int64_t firstK = std::max({std::int64_t{0}, -left, -at});
  // A left that is negative or past the strip pushes firstK up or endK down, and when endK falls
  // to firstK or below nothing is copied.
  const std::int64_t endK = std::min({width, strip.width - left, picture.width - at});
  const std::int64_t firstRow = std::max<std::int64_t>(0, -top);
  const std::int64_t endRow = std::min<std::int64_t>(strip.height, picture.height - top);
  if (firstK < endK && firstRow < endRow) {
    const auto bytes = static_cast<std::size_t>(endK - firstK) * sizeof(std::uint32_t);
    // Each row copies one run of endK - firstK pixels, and strip and picture each step by their
    // own stride.
    const std::uint32_t* from = strip.pixels + firstRow * strip.stride + (left + firstK);
    std::uint32_t* to = picture.pixels + (top + firstRow) * picture.stride + (at + firstK);
    for (std::int64_t r = firstRow; r < endRow; ++r, from += strip.stride, to += picture.stride) {
      std::memcpy(to, from, bytes);
    }
  }
  // Far past the picture every position looks the same: stop counting there.
  x = static_cast<int>(std::min(std::int64_t{x} + width1x, kFarPastThePicture));
}

namespace {

// Paints the numerals from x = 2 on and returns the column past the last
// one and its margin, in 1x units; a picture of no pixels gets nothing.
int PaintNumerals(std::string_view digits, bool base12, const NumeralConventions& conventions, NumeralStripViews strips,
                  const GlyphRanges& ranges, PixelView picture, double ratio) {
  // Both renderings are laid out in 1x columns, from column 2 and row 2.
  int x = 2;
  const int y = 2;
  DrawDigits(digits, x, y, conventions, strips, ranges, picture, ratio);
  const auto twelve = TwelveSignDigits(digits, base12);
  if (!twelve) return x;
  constexpr int kHalf = kPictureWidth / 2;
  // The second rendering starts at column 130 when the first ends before 122, or else 8 columns
  // after it: a first ending at 140 puts it at 148.
  x = kHalf - 8 > x ? kHalf : x + 8;
  DrawDigits(*twelve, x, y, conventions, strips, ranges, picture, ratio);
  return x;
}

}  // namespace

void DrawNumber(std::string_view digits, bool base12, ConstPixelView strip, const GlyphRanges& ranges,
                PixelView picture, double ratio) {
  // One strip serves for both plain and ringed numerals, under the default conventions.
  DrawNumerals(digits, base12, {}, {strip, strip}, ranges, picture, ratio);
}

void DrawNumerals(std::string_view digits, bool base12, const NumeralConventions& conventions, NumeralStripViews strips,
                  const GlyphRanges& ranges, PixelView picture, double ratio) {
  CheckPictureRatio(ratio);
  // Cleared first, because CopyGlyph writes only the glyphs' columns and leaves gaps and margins
  // as they were.
  for (int row = 0; row < picture.height; ++row) std::fill_n(picture.Row(row), picture.width, kWhitePixel);
  PaintNumerals(digits, base12, conventions, strips, ranges, picture, ratio);
}

void LayOver(PixelView strip, ConstPixelView layer) {
  if (strip.width != layer.width || strip.height != layer.height) throw std::invalid_argument("layer of another size");
  for (int y = 0; y < strip.height; ++y) {
    std::uint32_t* const row = strip.Row(y);
    const std::uint32_t* const over = layer.Row(y);
    for (int x = 0; x < strip.width; ++x) {
      // Alpha is forced opaque, and blue, green and red each take the smaller, darker value of the
      // two pixels.
      std::uint32_t pixel = 0xff000000u;
      for (const int shift : {0, 8, 16}) {
        pixel |= std::min((row[x] >> shift) & 0xffu, (over[x] >> shift) & 0xffu) << shift;
      }
      row[x] = pixel;
    }
  }
}

int NumeralsPictureWidth(std::string_view digits, bool base12) {
  // Lays out at 1x with an empty picture and strips, so nothing is copied and only the returned
  // end column counts. kPictureWidth is the least width.
  return std::max(kPictureWidth, PaintNumerals(digits, base12, {}, {}, kGlyphRanges, {}, 1));
}

}  // namespace velkaro
