// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Our Tengwar numerals and icons, drawn from vector strokes with one
// broad-nib pen: into glyph strips at any ratio, and into icons.
#pragma once

#include <QImage>
#include <QPainterPath>

#include "glyphs/strip_marks.hpp"

class QPainter;

namespace velkaro {

// The marks of the committed strips.
enum class GlyphMarks { None, DotAbove, DotBelow };

// The colour of the numerals' ink, on white.
inline constexpr QRgb kNumeralInk = qRgb(192, 0, 0);

constexpr StripMarks MarksOf(GlyphMarks marks) {
  switch (marks) {
    case GlyphMarks::DotAbove:
      return {Mark::Dot, Mark::None};
    case GlyphMarks::DotBelow:
      return {Mark::None, Mark::Dot};
    case GlyphMarks::None:
      break;
  }
  return {};
}

// A strip of the 13 glyphs at device pixel ratio `ratio` (1 to 4), dark red
// on white, RGB32: 302 x 46 pixels at 1, and each glyph inside its own
// columns of the glyph table, scaled as numerals_drawing.hpp says.
QImage DrawGlyphStrip(StripMarks marks, double ratio);
inline QImage DrawGlyphStrip(GlyphMarks marks, double ratio) { return DrawGlyphStrip(MarksOf(marks), ratio); }

// The layer's mark alone, where DrawGlyphStrip draws it, on white.
QImage DrawMarkLayer(MarkLayer layer, double ratio);

// The row of a strip at 1x that the glyphs stand on.
inline constexpr double kGlyphBaseline = 29.0;

// The shapes a strip is made of, each the pen's ink at 1x in strip rows, x
// from the glyph's first column, before the strip clips it to those columns
// (the numerals font takes them from here): glyph `glyph` (0 to 12), the
// column its marks are centred on, a mark above or below centred on column
// x, and the sign "-" (not in the strips), between the x-height and the
// baseline from column 1 to 8.
QPainterPath GlyphInk(int glyph);
double GlyphMarkColumn(int glyph);
QPainterPath MarkInk(Mark mark, bool above, double x);
QPainterPath MinusInk();

// A line of numerals text, in whole strip rows at 1x above and below the
// baseline: the marks' ink, and beyond it as much white as lies between a
// mark and the glyphs' ink, so that in lines set one under another each mark
// stands nearer its own numerals than the next line's marks.
struct TextLine {
  int ascent = 0;
  int descent = 0;
  int Rows() const { return ascent + descent; }
};
TextLine NumeralsTextLine();

// The ink DrawGlyphStrip fills for one glyph and its marks, as one outline
// in strip units at 1x from the glyph's first column, cut at its columns as
// the strip is, its points thinned to within a 25th of a pixel: the same
// pen's strokes for a drawing at any size.
QPainterPath GlyphOutline(int glyph, StripMarks marks);

// The plain glyphs at 4x on their grid: ascender, x-height, baseline and
// descender in blue, the dot rows dashed in green, the glyphs' columns in grey.
QImage DrawGlyphSheet();

enum class Icon { Window, Mail, Web };

// Icons are drawn on a square of kIconUnits, whatever their size.
inline constexpr double kIconUnits = 40.0;

// Paints the icon into the painter's square of kIconUnits (a picture or an SVG).
void PaintIcon(QPainter& painter, Icon icon);

// The icon as a picture `size` pixels square, transparent around it.
QImage DrawIcon(Icon icon, int size);

}  // namespace velkaro
