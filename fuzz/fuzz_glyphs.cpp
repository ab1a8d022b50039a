// Glyph table lines and digit strings from outside: drawing stays inside the picture.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "glyph_table.hpp"
#include "numeral_picture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const velkaro::GlyphStrips strips = [] {
    QImage strip(velkaro::kStripWidth, velkaro::kStripHeight, QImage::Format_RGB32);
    strip.fill(qRgb(192, 0, 0));
    return velkaro::GlyphStrips{strip, strip, strip};
  }();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // The table, then a blank line, then the digits.
  const std::size_t split = text.find("\n\n");
  const std::string_view table = text.substr(0, split);
  const std::string_view digits = split == std::string_view::npos ? text : text.substr(split + 2);
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at <= table.size();) {
    const std::size_t end = std::min(table.find('\n', at), table.size());
    lines.push_back(table.substr(at, end - at));
    at = end + 1;
  }
  velkaro::GlyphRanges ranges = velkaro::BuiltInGlyphRanges();
  velkaro::ParseGlyphTable(lines, ranges);
  QImage picture = velkaro::BlankPicture();
  const bool base12 = size % 2 == 0;
  velkaro::DrawNumber(digits, base12, size % 3 == 0, strips, ranges, picture);
  if (picture.size() != QSize(velkaro::kPictureWidth, velkaro::kPictureHeight)) __builtin_trap();
  return 0;
}
