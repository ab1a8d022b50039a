// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/numerals_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "glyphs/numerals_text.hpp"

namespace velkaro {
namespace {

constexpr std::int64_t kFarPastThePicture = std::int64_t{1} << 24;

// The columns a glyph takes at 1x. In 64 bits: a table from outside may
// hold any 32-bit values.
std::int64_t GlyphWidth(const GlyphRange& range) { return std::max<std::int64_t>(range.Width(), 0); }

bool HasGlyph(int glyph, const GlyphRanges& ranges) {
  return glyph >= 0 && static_cast<std::size_t>(glyph) < ranges.size();
}

// Far past the picture every position looks the same: stop counting there.
int Advanced(int x, std::int64_t width) {
  return static_cast<int>(std::min(std::int64_t{x} + width, kFarPastThePicture));
}

// One rendering; `digits` holds it highest first. Calls place(glyph, x,
// ringed, rendering) for each numeral, left to right, and moves x past it
// and its gap.
template <typename Place>
void PlaceDigits(std::string_view digits, int rendering, int& x, const NumeralConventions& conventions,
                 const GlyphRanges& ranges, const Place& place) {
  const bool ringed = conventions.ring && digits.size() >= 2;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    const std::size_t i = conventions.highestFirst ? k : digits.size() - 1 - k;
    const int glyph = GlyphOf(digits[i]);
    place(glyph, x, ringed && i == digits.size() - 1, rendering);
    if (HasGlyph(glyph, ranges)) x = Advanced(x, GlyphWidth(ranges[static_cast<std::size_t>(glyph)]));
    x += 2;
  }
}

// Places the numerals from x = 2 on, the rendering with the sign for twelve
// after the first, and returns the column past the last one and its margin,
// in 1x units.
template <typename Place>
int PlaceAll(std::string_view digits, bool base12, const NumeralConventions& conventions, const GlyphRanges& ranges,
             const Place& place) {
  int x = 2;
  PlaceDigits(digits, 0, x, conventions, ranges, place);
  const auto twelve = TwelveSignDigits(digits, base12);
  if (!twelve) return x;
  constexpr int kHalf = kPictureWidth / 2;
  x = kHalf - 8 > x ? kHalf : x + 8;
  PlaceDigits(*twelve, 1, x, conventions, ranges, place);
  return x;
}

}  // namespace

std::int64_t Scaled(std::int64_t position, double ratio) {
  if (ratio == 1.0) return position;
  return static_cast<std::int64_t>(std::floor(static_cast<double>(position) * ratio + 0.5));
}

void CheckPictureRatio(double ratio) {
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
  if (!HasGlyph(glyph, ranges)) return;
  const GlyphRange range = ranges[static_cast<std::size_t>(glyph)];
  const std::int64_t width1x = GlyphWidth(range);
  const std::int64_t left = Scaled(range.left, ratio);
  const std::int64_t width = Scaled(width1x, ratio);
  const std::int64_t at = Scaled(x, ratio);
  const std::int64_t top = Scaled(y, ratio);
  // The columns k of the glyph that land inside both the strip and the picture.
  const std::int64_t firstK = std::max({std::int64_t{0}, -left, -at});
  const std::int64_t endK = std::min({width, strip.width - left, picture.width - at});
  const std::int64_t firstRow = std::max<std::int64_t>(0, -top);
  const std::int64_t endRow = std::min<std::int64_t>(strip.height, picture.height - top);
  if (firstK < endK && firstRow < endRow) {
    const auto bytes = static_cast<std::size_t>(endK - firstK) * sizeof(std::uint32_t);
    const std::uint32_t* from = strip.pixels + firstRow * strip.stride + (left + firstK);
    std::uint32_t* to = picture.pixels + (top + firstRow) * picture.stride + (at + firstK);
    for (std::int64_t r = firstRow; r < endRow; ++r, from += strip.stride, to += picture.stride) {
      std::memcpy(to, from, bytes);
    }
  }
  x = Advanced(x, width1x);
}

void DrawNumber(std::string_view digits, bool base12, ConstPixelView strip, const GlyphRanges& ranges,
                PixelView picture, double ratio) {
  DrawNumerals(digits, base12, {}, {strip, strip}, ranges, picture, ratio);
}

void DrawNumerals(std::string_view digits, bool base12, const NumeralConventions& conventions, NumeralStripViews strips,
                  const GlyphRanges& ranges, PixelView picture, double ratio) {
  CheckPictureRatio(ratio);
  for (int row = 0; row < picture.height; ++row) std::fill_n(picture.Row(row), picture.width, kWhitePixel);
  PlaceAll(digits, base12, conventions, ranges, [&](int glyph, int x, bool ringed, int) {
    CopyGlyph(glyph, x, kNumeralsTop, ringed ? strips.ringed : strips.numerals, ranges, picture, ratio);
  });
}

std::vector<PlacedNumeral> PlaceNumerals(std::string_view digits, bool base12, const NumeralConventions& conventions) {
  std::vector<PlacedNumeral> placed;
  PlaceAll(digits, base12, conventions, kGlyphRanges, [&](int glyph, int x, bool ringed, int rendering) {
    if (HasGlyph(glyph, kGlyphRanges)) placed.push_back({glyph, x, ringed, rendering});
  });
  return placed;
}

void LayOver(PixelView strip, ConstPixelView layer) {
  if (strip.width != layer.width || strip.height != layer.height) throw std::invalid_argument("layer of another size");
  for (int y = 0; y < strip.height; ++y) {
    std::uint32_t* const row = strip.Row(y);
    const std::uint32_t* const over = layer.Row(y);
    for (int x = 0; x < strip.width; ++x) {
      std::uint32_t pixel = 0xff000000u;
      for (const int shift : {0, 8, 16}) {
        pixel |= std::min((row[x] >> shift) & 0xffu, (over[x] >> shift) & 0xffu) << shift;
      }
      row[x] = pixel;
    }
  }
}

int NumeralsPictureWidth(std::string_view digits, bool base12) {
  return std::max(kPictureWidth, PlaceAll(digits, base12, {}, kGlyphRanges, [](int, int, bool, int) {}));
}

}  // namespace velkaro
