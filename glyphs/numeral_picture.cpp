#include "numeral_picture.hpp"

#include "numerals_text.hpp"

#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velkaro {
namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;
constexpr std::int64_t kFarPastThePicture = std::int64_t{1} << 24;

// "0"-"9" and "a"-"c" (either case) are glyphs 0 to 12; anything else has none.
int GlyphOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'c') return c - 'a' + 10;
  if (c >= 'A' && c <= 'C') return c - 'A' + 10;
  return -1;
}

void DrawDigits(std::string_view digits, int& x, int y, const QImage& strip, const GlyphRanges& ranges,
                QImage& picture, int scale) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    CopyGlyph(GlyphOf(*it), x, y, strip, ranges, picture, scale);
    x += 2 * scale;
  }
}

QImage LoadStrip(const QString& name) {
  const QImage strip = LoadEmbeddedPng(name);
  if (strip.isNull()) throw std::runtime_error("The glyph strip " + name.toStdString() + " is missing");
  return strip.convertToFormat(kFormat);
}

GlyphStrips LoadStrips(const QString& suffix) {
  return {LoadStrip(":/glyphs/glyphs" + suffix + ".png"), LoadStrip(":/glyphs/glyphs10" + suffix + ".png"),
          LoadStrip(":/glyphs/glyphs12" + suffix + ".png")};
}

}  // namespace

QImage LoadEmbeddedPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

const GlyphStrips& BuiltInStrips(int scale) {
  // Each size is loaded when first asked for: most screens never need the double one.
  if (scale >= 2) {
    static const GlyphStrips twice = LoadStrips("@2x");
    return twice;
  }
  static const GlyphStrips single = LoadStrips("");
  return single;
}

QImage BlankPicture(int scale) {
  QImage picture(kPictureWidth * scale, kPictureHeight * scale, kFormat);
  picture.fill(Qt::white);
  return picture;
}

void CopyGlyph(int value, int& x, int y, const QImage& strip, const GlyphRanges& ranges, QImage& picture,
               int scale) {
  if (value < 0 || static_cast<std::size_t>(value) >= ranges.size()) return;
  if (strip.format() != picture.format()) throw std::invalid_argument("glyph strip and picture differ in format");
  const GlyphRange range = ranges[static_cast<std::size_t>(value)];
  // In 64 bits: a table from outside may hold any 32-bit values.
  const std::int64_t left = std::int64_t{range.left} * scale;
  const std::int64_t width = std::max<std::int64_t>(range.Width(), 0) * scale;
  const std::int64_t at = x;
  // The columns k of the glyph that land inside both the strip and the picture.
  const std::int64_t firstK = std::max({std::int64_t{0}, -left, -at});
  const std::int64_t endK = std::min({width, strip.width() - left, picture.width() - at});
  if (firstK < endK) {
    const int rows = std::min(strip.height(), picture.height() - y);
    const auto bytes = static_cast<std::size_t>(endK - firstK) * 4u;
    for (int r = std::max(0, -y); r < rows; ++r) {
      const auto* from = reinterpret_cast<const QRgb*>(strip.constScanLine(r)) + (left + firstK);
      auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y + r)) + (at + firstK);
      std::memcpy(to, from, bytes);
    }
  }
  // Far past the picture every position looks the same: stop counting there.
  x = static_cast<int>(std::min(at + width, kFarPastThePicture));
}

void DrawNumber(std::string_view digits, bool base12, bool marked, const GlyphStrips& strips,
                const GlyphRanges& ranges, QImage& picture, int scale) {
  const QImage& strip = strips.For(base12, marked);
  picture.fill(Qt::white);
  int x = 2 * scale;
  const int y = 2 * scale;
  DrawDigits(digits, x, y, strip, ranges, picture, scale);
  const auto twelve = TwelveSignDigits(digits, base12);
  if (!twelve) return;
  const int half = picture.width() / 2;
  x = half - 8 * scale > x ? half : x + 8 * scale;
  DrawDigits(*twelve, x, y, strip, ranges, picture, scale);
}

QImage NumeralPicture(std::string_view digits, bool base12, bool marked, int scale) {
  QImage picture = BlankPicture(scale);
  DrawNumber(digits, base12, marked, BuiltInStrips(scale), BuiltInGlyphRanges(), picture, scale);
  return picture;
}

}  // namespace velkaro
