// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/numerals_picture.hpp"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "glyphs/embedded_pictures.hpp"

namespace velkaro {
namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;

void CheckFormat(const QImage& image) {
  if (image.format() != kFormat) throw std::invalid_argument("numeral pictures and strips are RGB32");
}

QImage LoadStrip(std::string_view name) {
  const QImage strip = EmbeddedImage(name);
  // A check of the build, which embeds every strip named here: no input can take one away.
  if (strip.isNull()) throw std::logic_error("The glyph strip " + std::string(name) + " is missing");
  return strip.convertToFormat(kFormat);  // the table itself, as the opaque strips are stored in kFormat
}

// The embedded strip at 1, or the strip drawn from the strokes at any other ratio: the same pixels
// as the committed files at 2, which the binary does not carry, since their tables would cost every
// start memory. The strips with lines or a ring are drawn at every ratio.
QImage MakeStrip(StripMarks marks, double ratio) {
  constexpr std::pair<GlyphMarks, const char*> kEmbedded[] = {
      {GlyphMarks::None, "glyphs.png"}, {GlyphMarks::DotAbove, "glyphs10.png"}, {GlyphMarks::DotBelow, "glyphs12.png"}};
  if (ratio == 1.0) {
    for (const auto& [committed, name] : kEmbedded) {
      if (MarksOf(committed) == marks) return LoadStrip(name);
    }
  }
  return DrawGlyphStrip(marks, ratio);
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

const QImage& BuiltInStrip(double ratio, StripMarks marks) {
  CheckPictureRatio(ratio);
  // Each strip is made when first asked for: a window starts with one, at the one ratio of its screen.
  static std::mutex making;
  static std::map<std::pair<double, StripMarks>, QImage> made;
  const std::lock_guard lock(making);
  const std::pair key{ratio, marks};
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(key, MakeStrip(marks, ratio)).first;
  return found->second;
}

const QImage& BuiltInStrip(double ratio, bool base12, bool marked) {
  return BuiltInStrip(ratio, NumeralStripMarks(base12, marked ? NumeralMarks::Dots : NumeralMarks::None, false));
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
  NumeralConventions conventions;
  conventions.marked = marked;
  return NumeralPicture(digits, base12, conventions, ratio, width);
}

QPainterPath NumeralsInk(std::span<const PlacedNumeral> numerals, bool base12, NumeralMarks marks) {
  // Each glyph's outline is made once: a chart draws thousands of them.
  static std::mutex making;
  static std::map<std::pair<int, StripMarks>, QPainterPath> made;
  const std::lock_guard lock(making);
  QPainterPath ink;
  for (const PlacedNumeral& numeral : numerals) {
    const std::pair key{numeral.glyph, NumeralStripMarks(base12, marks, numeral.ringed)};
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, GlyphOutline(key.first, key.second)).first;
    ink.addPath(found->second.translated(numeral.x, kNumeralsTop));
  }
  return ink;
}

QImage NumeralPicture(std::string_view digits, bool base12, const NumeralConventions& conventions, qreal ratio,
                      int width) {
  QImage picture = BlankPicture(ratio, width);
  const NumeralStripViews strips = {
      ViewOf(BuiltInStrip(ratio, NumeralStripMarks(base12, conventions.Marks(), false))),
      ViewOf(BuiltInStrip(ratio, NumeralStripMarks(base12, conventions.Marks(), conventions.ring)))};
  DrawNumerals(digits, base12, conventions, strips, kGlyphRanges, ViewOf(picture), ratio);
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace velkaro
