// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Our Tengwar numerals and icons, drawn from vector strokes with one
// broad-nib pen: into glyph strips at any ratio, and into icons.
#pragma once

#include <QImage>

class QPainter;
class QPainterPath;

namespace velkaro {

// The marks of the committed strips.
enum class GlyphMarks { None, DotAbove, DotBelow };

// The colour of the numerals' ink, on white.
inline constexpr QRgb kNumeralInk = qRgb(192, 0, 0);

// What a strip draws above and below every glyph, clear of it.
enum class Mark { None, Dot, Line, Ring };
struct StripMarks {
  Mark above = Mark::None;
  Mark below = Mark::None;
  friend constexpr auto operator<=>(const StripMarks&, const StripMarks&) = default;
};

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
// columns of the glyph table, scaled as numeral_drawing.hpp says.
QImage DrawGlyphStrip(StripMarks marks, double ratio);
inline QImage DrawGlyphStrip(GlyphMarks marks, double ratio) { return DrawGlyphStrip(MarksOf(marks), ratio); }

// The ink DrawGlyphStrip fills for one glyph and its marks, as one outline
// in strip units at 1x from the glyph's first column, cut at its columns as
// the strip is, its points thinned to within a 25th of a pixel: the same
// pen's strokes for a drawing at any size.
QPainterPath GlyphInk(int glyph, StripMarks marks);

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
