// Drawing a digit string as Tengwar numerals, copied out of glyph strips.
#pragma once

#include <QImage>
#include <string_view>

#include "glyph_table.hpp"

namespace velkaro {

inline constexpr int kPictureWidth = 260;
inline constexpr int kPictureHeight = 49;
inline constexpr int kStripWidth = 302;
inline constexpr int kStripHeight = 46;

// The three strips: the same glyphs, unmarked, with a dot over each glyph
// (decimal) and with a dot under each glyph (duodecimal).
struct GlyphStrips {
  QImage plain;
  QImage decimal;
  QImage duodecimal;

  const QImage& For(bool base12, bool marked) const { return !marked ? plain : base12 ? duodecimal : decimal; }
};

// A PNG from the program's resources, read without probing the other image
// formats: that would load every image format plugin at start-up.
QImage LoadEmbeddedPng(const QString& path);

// The strips built into the program, at 1 or 2 times their size.
const GlyphStrips& BuiltInStrips(int scale = 1);

// A white picture of the numeral box's size, in the strips' format.
QImage BlankPicture(int scale = 1);

// Copies glyph `value` from the strip into the picture with its top left
// corner at (x, y), and moves x past it. Whole rows are copied at a time;
// what falls outside the picture or the strip is dropped.
void CopyGlyph(int value, int& x, int y, const QImage& strip, const GlyphRanges& ranges, QImage& picture,
               int scale = 1);

// Paints the digits least significant first and, in base 12 when the
// twelves digit is 1, a second rendering that uses the sign for twelve.
void DrawNumber(std::string_view digits, bool base12, bool marked, const GlyphStrips& strips,
                const GlyphRanges& ranges, QImage& picture, int scale = 1);

// The picture of a number as the window shows it, from the built-in strips and table.
QImage NumeralPicture(std::string_view digits, bool base12, bool marked, int scale = 1);

}  // namespace velkaro
