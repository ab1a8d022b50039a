// Our Tengwar numerals, drawn from vector strokes into glyph strips.
#pragma once

#include <QImage>

namespace velkaro {

enum class GlyphMarks { None, DotAbove, DotBelow };

// A strip of the 13 glyphs, 302 x 46 pixels times `scale`, dark red on white,
// each glyph inside its own columns of the built-in glyph table.
QImage DrawGlyphStrip(GlyphMarks marks, int scale);

enum class Icon { Window, Mail, Web };

// The program's icons, square, `size` pixels wide.
QImage DrawIcon(Icon icon, int size);

}  // namespace velkaro
