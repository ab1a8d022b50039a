// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/numeral_picture.hpp"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "glyphs/embedded_pictures.hpp"
#include "glyphs/glyph_art.hpp"

namespace velkaro {
namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;

void CheckFormat(const QImage& image) {
  if (image.format() != kFormat) throw std::invalid_argument("numeral pictures and strips are RGB32");
}

QImage LoadStrip(std::string_view name) {
  const QImage strip = EmbeddedImage(name);
  if (strip.isNull()) throw std::runtime_error("The glyph strip " + std::string(name) + " is missing");
  return strip.convertToFormat(kFormat);  // the table itself, as the opaque strips are stored in kFormat
}

// The embedded strip at 1, or the strip drawn from the strokes at any other ratio: the same pixels
// as the committed files at 2, which the binary does not carry, since their tables would cost every
// start memory.
QImage MakeStrip(GlyphMarks marks, double ratio) {
  if (ratio != 1.0) return DrawGlyphStrip(marks, ratio);
  const char* const names[] = {"glyphs.png", "glyphs10.png", "glyphs12.png"};
  return LoadStrip(names[static_cast<int>(marks)]);
}

GlyphMarks MarksOf(bool base12, bool marked) {
  return !marked ? GlyphMarks::None : base12 ? GlyphMarks::DotBelow : GlyphMarks::DotAbove;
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

const QImage& BuiltInStrip(double ratio, bool base12, bool marked) {
  CheckPictureRatio(ratio);
  // Each strip is made when first asked for: a window starts with one, at the one ratio of its screen.
  static std::mutex making;
  static std::map<std::pair<double, GlyphMarks>, QImage> made;
  const std::lock_guard lock(making);
  const std::pair key{ratio, MarksOf(base12, marked)};
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(key, MakeStrip(key.second, ratio)).first;
  return found->second;
}

GlyphStrips BuiltInStrips(double ratio) {
  return {BuiltInStrip(ratio, false, false), BuiltInStrip(ratio, false, true), BuiltInStrip(ratio, true, true)};
}

QImage BlankPicture(double ratio, int width) {
  CheckPictureRatio(ratio);
  QImage picture(static_cast<int>(Scaled(width, ratio)), static_cast<int>(Scaled(kPictureHeight, ratio)), kFormat);
  picture.fill(Qt::white);
  return picture;
}

void DrawNumber(std::string_view digits, bool base12, bool marked, const GlyphStrips& strips, const GlyphRanges& ranges,
                QImage& picture, double ratio) {
  DrawNumber(digits, base12, ViewOf(strips.For(base12, marked)), ranges, ViewOf(picture), ratio);
}

QImage NumeralPicture(std::string_view digits, bool base12, bool marked, qreal ratio, int width) {
  QImage picture = BlankPicture(ratio, width);
  DrawNumber(digits, base12, ViewOf(BuiltInStrip(ratio, base12, marked)), kGlyphRanges, ViewOf(picture), ratio);
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace velkaro
