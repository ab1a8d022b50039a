/*
 * Reads "index=left,right" lines into a GlyphRanges array. Each line is applied in order, so a
 * later line for the same index overwrites what it parses. BuiltInGlyphRanges starts from
 * value-initialized ranges.
 */
#include "glyph_table.hpp"

#include <optional>

#include "text.hpp"

namespace velkaro {
namespace {

// Null for a negative or too large index, so a line from a table cannot write outside the array.
GlyphRange* RangeAt(GlyphRanges& ranges, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= ranges.size()) return nullptr;
  return &ranges[static_cast<std::size_t>(index)];
}

void ParseLine(std::string_view line, GlyphRanges& ranges) {
  const auto [indexText, afterIndex] = SplitAt(line, "=", true);
  const auto [leftText, afterLeft] = SplitAt(afterIndex, ",", true);
  const auto left = IntegerOfText(leftText);
  const auto index = IntegerOfText(indexText);
  // A line whose index or left fails to parse changes nothing. A parsable left without a parsable
  // right still sets left, and right keeps its value.
  if (!left || !index) return;
  GlyphRange* range = RangeAt(ranges, *index);
  if (range == nullptr) return;
  range->left = *left;
  const auto [rightText, rest] = SplitAt(afterLeft, ",", true);
  if (const auto right = IntegerOfText(rightText)) range->right = *right;
}

}  // namespace

void ParseGlyphTable(std::span<const std::string_view> lines, GlyphRanges& ranges) {
  for (std::string_view line : lines) ParseLine(line, ranges);
}

GlyphRanges BuiltInGlyphRanges() {
  GlyphRanges ranges{};
  ParseGlyphTable(kGlyphTable, ranges);
  return ranges;
}

}  // namespace velkaro
