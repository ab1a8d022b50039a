// Which columns of a glyph strip hold which glyph.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace velkaro {

inline constexpr std::size_t kGlyphCount = 13;  // 0 to 11, and the sign for twelve
inline constexpr int kTwelveGlyph = 12;

// index=left,right: the glyph owns columns left to right - 1.
inline constexpr std::array<std::string_view, kGlyphCount> kGlyphTable = {
    "0=0,14",    "1=18,33",   "2=37,58",   "3=63,91",   "4=94,112",  "5=115,137", "6=140,169",
    "7=174,187", "8=190,213", "9=216,247", "10=249,264", "11=268,283", "12=287,302"};

struct GlyphRange {
  std::int32_t left = 0;
  std::int32_t right = 0;
  constexpr std::int64_t Width() const { return std::int64_t{right} - left; }
  friend bool operator==(const GlyphRange&, const GlyphRange&) = default;
};

using GlyphRanges = std::array<GlyphRange, kGlyphCount>;

// Reads index=left,right lines into `ranges`. A malformed line is skipped
// from the point where it fails (a left value already stored stays), and
// an index outside 0 to 12 stores nothing.
void ParseGlyphTable(std::span<const std::string_view> lines, GlyphRanges& ranges);

GlyphRanges BuiltInGlyphRanges();

}  // namespace velkaro
