#include "glyphs/numeral_picture.hpp"

#include <QImageReader>
#include <map>
#include <mutex>
#include <stdexcept>

#include "glyphs/glyph_art.hpp"

namespace velkaro {
namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;

void CheckFormat(const QImage& image) {
  if (image.format() != kFormat) throw std::invalid_argument("numeral pictures and strips are RGB32");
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

GlyphStrips DrawnStrips(double ratio) {
  return {DrawGlyphStrip(GlyphMarks::None, ratio), DrawGlyphStrip(GlyphMarks::DotAbove, ratio),
          DrawGlyphStrip(GlyphMarks::DotBelow, ratio)};
}

}  // namespace

PixelView ViewOf(QImage& image) {
  CheckFormat(image);
  return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(), image.bytesPerLine() / 4};
}

ConstPixelView ViewOf(const QImage& image) {
  CheckFormat(image);
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}

QImage LoadEmbeddedPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

const GlyphStrips& BuiltInStrips(double ratio) {
  CheckPictureRatio(ratio);
  // Each size is made when first asked for: most screens need only one.
  if (ratio == 1.0) {
    static const GlyphStrips single = LoadStrips("");
    return single;
  }
  if (ratio == 2.0) {
    static const GlyphStrips twice = LoadStrips("@2x");
    return twice;
  }
  static std::mutex drawing;
  static std::map<double, GlyphStrips> drawn;
  const std::lock_guard lock(drawing);
  auto found = drawn.find(ratio);
  if (found == drawn.end()) found = drawn.emplace(ratio, DrawnStrips(ratio)).first;
  return found->second;
}

QImage BlankPicture(double ratio) {
  CheckPictureRatio(ratio);
  QImage picture(static_cast<int>(Scaled(kPictureWidth, ratio)), static_cast<int>(Scaled(kPictureHeight, ratio)),
                 kFormat);
  picture.fill(Qt::white);
  return picture;
}

void DrawNumber(std::string_view digits, bool base12, bool marked, const GlyphStrips& strips,
                const GlyphRanges& ranges, QImage& picture, double ratio) {
  DrawNumber(digits, base12, ViewOf(strips.For(base12, marked)), ranges, ViewOf(picture), ratio);
}

QImage NumeralPicture(std::string_view digits, bool base12, bool marked, qreal ratio) {
  QImage picture = BlankPicture(ratio);
  DrawNumber(digits, base12, marked, BuiltInStrips(ratio), kGlyphRanges, picture, ratio);
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace velkaro
