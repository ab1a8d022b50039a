// Our Tengwar numerals, drawn from vector strokes into glyph strips.
#pragma once

#include <QImage>

namespace velkaro {

enum class GlyphMarks { None, DotAbove, DotBelow };

// A strip of the 13 glyphs at device pixel ratio `ratio` (1 to 4), dark red
// on white, RGB32: 302 x 46 pixels at 1, and each glyph inside its own
// columns of the glyph table, scaled as numeral_drawing.hpp says.
QImage DrawGlyphStrip(GlyphMarks marks, double ratio);

enum class Icon { Window, Mail, Web };

// The program's icons, square, `size` pixels wide.
QImage DrawIcon(Icon icon, int size);

}  // namespace velkaro
