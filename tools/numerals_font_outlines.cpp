// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the outlines of the numerals font as JSON, for tools/numerals-font.py:
// every glyph, mark and the sign "-" as the strips draw them (glyphs/glyph_art),
// each with its code point, advance and the column its marks attach to.
// The pen's ink is the union of thousands of nib hulls, one for every
// sixteenth of a pixel of stroke; potrace turns it, filled at one font unit
// a pixel, into few cubic curves with the corners kept, within a unit.
#include <potracelib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "glyphs/glyph_art.hpp"
#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "glyphs/strip_marks.hpp"

namespace {

using namespace velkaro;

// The em is 32 pixels of a strip at 1x: set at 32 pixels, the font is the
// size of the picture, and beside a text font of the same size the short
// numerals stand about as high as its small letters, the tall ones as its
// capitals. 32 font units a pixel.
constexpr int kPixelsPerEm = 32;
constexpr int kUnitsPerPixel = 32;
// Marks have no advance: drawn this many pixels left of where they are set,
// they stand about over a digit where a program ignores the anchors.
constexpr double kMarkColumn = -9.0;
// Room left after every glyph, as the picture leaves between numerals, and
// the space between two renderings, as the picture leaves where it runs long.
constexpr int kGap = 2;
constexpr int kSpace = 8;
constexpr int kMinusColumns = 9;

constexpr int Units(double pixels) { return static_cast<int>(std::lround(pixels * kUnitsPerPixel)); }

// Potrace's bitmap of the ink inside `clip` (whole pixels), a bit a font
// unit, its first line the bottom one so that its y runs up as the font's.
struct Bitmap {
  int width;
  int height;
  int dy;
  std::vector<potrace_word> words;
};

Bitmap Fill(const QPainterPath& ink, const QRect& clip) {
  QImage image(clip.width() * kUnitsPerPixel, clip.height() * kUnitsPerPixel, QImage::Format_Grayscale8);
  image.fill(255);
  {
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.scale(kUnitsPerPixel, kUnitsPerPixel);
    painter.translate(-clip.topLeft());
    painter.setClipRect(clip);
    painter.drawPath(ink);
  }
  constexpr int kBits = sizeof(potrace_word) * 8;
  Bitmap bitmap{image.width(), image.height(), (image.width() + kBits - 1) / kBits, {}};
  bitmap.words.assign(static_cast<std::size_t>(bitmap.dy) * static_cast<std::size_t>(bitmap.height), 0);
  for (int row = 0; row < image.height(); ++row) {
    const uchar* pixels = image.constScanLine(row);
    potrace_word* line = bitmap.words.data() + static_cast<std::size_t>((image.height() - 1 - row) * bitmap.dy);
    for (int x = 0; x < image.width(); ++x) {
      if (pixels[x] < 128) line[x / kBits] |= potrace_word{1} << (kBits - 1 - x % kBits);
    }
  }
  return bitmap;
}

// The traced contours in font units: each a start point, then [x, y] for a
// line and [x1, y1, x2, y2, x, y] for a cubic curve.
QJsonArray Trace(const QPainterPath& ink, const QRect& clip) {
  Bitmap bitmap = Fill(ink, clip);
  const potrace_bitmap_t view{bitmap.width, bitmap.height, bitmap.dy, bitmap.words.data()};
  const std::unique_ptr<potrace_param_t, decltype(&potrace_param_free)> parameters(potrace_param_default(),
                                                                                   potrace_param_free);
  parameters->turdsize = 0;  // a hairline's end is no speck
  const std::unique_ptr<potrace_state_t, decltype(&potrace_state_free)> state(potrace_trace(parameters.get(), &view),
                                                                              potrace_state_free);
  if (!state || state->status != POTRACE_STATUS_OK) throw std::runtime_error("potrace failed");
  const double left = clip.left() * kUnitsPerPixel;
  const double down = (kGlyphBaseline - clip.top()) * kUnitsPerPixel - bitmap.height;
  const auto point = [&](potrace_dpoint_t p) {
    return QJsonArray{static_cast<int>(std::lround(left + p.x)), static_cast<int>(std::lround(down + p.y))};
  };
  QJsonArray contours;
  for (const potrace_path_t* path = state->plist; path != nullptr; path = path->next) {
    const potrace_curve_t& curve = path->curve;
    QJsonArray contour{point(curve.c[curve.n - 1][2])};
    for (int i = 0; i < curve.n; ++i) {
      const potrace_dpoint_t* c = curve.c[i];
      if (curve.tag[i] == POTRACE_CORNER) {
        contour.append(point(c[1]));
        contour.append(point(c[2]));
      } else {
        QJsonArray cubic;
        for (int k = 0; k < 3; ++k) {
          for (const QJsonValue coordinate : point(c[k])) cubic.append(coordinate);
        }
        contour.append(cubic);
      }
    }
    contours.append(contour);
  }
  return contours;
}

QJsonObject Shape(const QString& name, int code, int advance, const QPainterPath& ink, const QRect& clip) {
  QJsonObject shape{{"name", name}, {"advance", advance * kUnitsPerPixel}, {"contours", Trace(ink, clip)}};
  if (code != 0) shape["code"] = code;
  return shape;
}

// The character a mark is written as, the one after its digit. The ring is
// one character for both sides: drawn above, as in base 12, unless a mark
// above follows it, as in base 10; so the ring below has none (0).
constexpr char32_t CharacterOf(Mark mark, bool above) {
  switch (mark) {
    case Mark::Dot:
      return DigitMark(NumeralMarks::Dots, !above);
    case Mark::Line:
      return DigitMark(NumeralMarks::Lines, !above);
    case Mark::Ring:
      return above ? kUnitsRing : 0;
    case Mark::None:
      break;
  }
  return 0;
}
static_assert(CharacterOf(Mark::Dot, true) == kDotAboveMark && CharacterOf(Mark::Line, false) == kLineBelowMark);

// A mark's glyph name: its layer's, as PostScript names go ("dot_above").
QString GlyphName(Mark mark, bool above) {
  return QString::fromLatin1(kMarkLayers[static_cast<std::size_t>(MarkLayerIndex(mark, above))].name).replace('-', '_');
}

// The whole rows of a strip, and the columns the ink of a mark covers.
QRect StripRows(int left, int columns) { return {left, 0, columns, kStripHeight}; }

QJsonObject Glyphs() {
  QJsonArray bases;
  for (int glyph = 0; glyph < static_cast<int>(kGlyphCount); ++glyph) {
    const int columns = static_cast<int>(kGlyphRanges[static_cast<std::size_t>(glyph)].Width());
    QJsonObject base = Shape(QStringLiteral("numeral%1").arg(glyph), static_cast<int>(kFirstNumeral) + glyph,
                             columns + kGap, GlyphInk(glyph), StripRows(0, columns));
    base["anchor"] = Units(GlyphMarkColumn(glyph));
    bases.append(base);
  }
  bases.append(Shape("hyphen", kMinusSign, kMinusColumns + kGap, MinusInk(), StripRows(0, kMinusColumns)));
  bases.append(Shape("space", ' ', kSpace, {}, StripRows(0, 1)));

  QJsonArray marks;
  for (const MarkLayer& layer : kMarkLayers) {
    const QPainterPath ink = MarkInk(layer.mark, layer.above, kMarkColumn);
    const QRect columns = ink.boundingRect().toAlignedRect();
    QJsonObject mark = Shape(GlyphName(layer.mark, layer.above), static_cast<int>(CharacterOf(layer.mark, layer.above)),
                             0, ink, StripRows(columns.left() - 1, columns.width() + 2));
    mark["above"] = layer.above;
    marks.append(mark);
  }
  const TextLine line = NumeralsTextLine();
  return {{"unitsPerEm", kPixelsPerEm * kUnitsPerPixel},
          {"unitsPerPixel", kUnitsPerPixel},
          {"ascender", Units(line.ascent)},
          {"descender", -Units(line.descent)},
          {"markAnchor", Units(kMarkColumn)},
          {"bases", bases},
          {"marks", marks},
          {"ring", QJsonObject{{"above", GlyphName(Mark::Ring, true)}, {"below", GlyphName(Mark::Ring, false)}}}};
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: numerals-font-outlines OUTPUT.json\n");
    return 2;
  }
  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(QJsonDocument(Glyphs()).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
    std::fprintf(stderr, "numerals-font-outlines: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
