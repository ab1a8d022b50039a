// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which columns of a glyph strip hold which glyph, and which character is which glyph.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velkaro {

inline constexpr std::size_t kGlyphCount = 13;  // 0 to 11, and the sign for twelve
inline constexpr int kTwelveGlyph = 12;

// The glyph owns strip columns left to right - 1. 32-bit fields: a table
// from outside (the fuzz target's) may hold any values.
struct GlyphRange {
  std::int32_t left = 0;
  std::int32_t right = 0;
  constexpr std::int64_t Width() const { return std::int64_t{right} - left; }
  friend constexpr bool operator==(const GlyphRange&, const GlyphRange&) = default;
};

using GlyphRanges = std::array<GlyphRange, kGlyphCount>;

inline constexpr GlyphRanges kGlyphRanges = {{{0, 14},
                                              {18, 33},
                                              {37, 58},
                                              {63, 91},
                                              {94, 112},
                                              {115, 137},
                                              {140, 169},
                                              {174, 187},
                                              {190, 213},
                                              {216, 247},
                                              {249, 264},
                                              {268, 283},
                                              {287, 302}}};

// Every glyph has columns, and white columns stand between neighbours.
constexpr bool RangesRunApartLeftToRight(const GlyphRanges& ranges) {
  for (std::size_t i = 0; i < ranges.size(); ++i) {
    if (ranges[i].Width() <= 0) return false;
    if (i > 0 && ranges[i].left <= ranges[i - 1].right) return false;
  }
  return true;
}
static_assert(kGlyphRanges.front().left == 0, "the strip begins with glyph 0");
static_assert(RangesRunApartLeftToRight(kGlyphRanges));

inline constexpr int kStripWidth = kGlyphRanges.back().right;
inline constexpr int kStripHeight = 46;

// "0"-"9" and "a"-"c" (either case) are glyphs 0 to 12; anything else has none (-1).
// A table, not comparisons: in base 12 a digit is a letter often enough to defeat prediction.
inline constexpr std::array<std::int8_t, 256> kGlyphOfCharacter = [] {
  std::array<std::int8_t, 256> glyphs{};
  glyphs.fill(-1);
  for (int c = '0'; c <= '9'; ++c) glyphs[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
  for (int c = 0; c < 3; ++c) {
    glyphs[static_cast<std::size_t>('a' + c)] = glyphs[static_cast<std::size_t>('A' + c)] =
        static_cast<std::int8_t>(10 + c);
  }
  return glyphs;
}();

constexpr int GlyphOf(char c) { return kGlyphOfCharacter[static_cast<unsigned char>(c)]; }
static_assert(GlyphOf('c') == kTwelveGlyph && GlyphOf('B') == 11 && GlyphOf('d') == -1);

}  // namespace velkaro
