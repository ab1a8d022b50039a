// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numeral drawing on QImage: the desktop's wrapper around the pixel
// buffer core, the strips built into the program, and saving pictures.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <span>
#include <string_view>

#include "glyphs/glyph_art.hpp"
#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "glyphs/numerals_drawing.hpp"

namespace velkaro {

// The three strips: the same glyphs, unmarked, with a dot over each glyph
// (decimal) and with a dot under each glyph (duodecimal).
struct GlyphStrips {
  QImage plain;
  QImage decimal;
  QImage duodecimal;

  const QImage& For(bool base12, bool marked) const { return !marked ? plain : base12 ? duodecimal : decimal; }
};

// The pixels of an image in QImage::Format_RGB32; throws std::invalid_argument
// for any other format, a check of the callers, who make every picture and
// strip they pass in that format.
PixelView ViewOf(QImage& image);
ConstPixelView ViewOf(const QImage& image);

// The strip for a device pixel ratio from 1 to 4 and a marking: at 1 the
// committed file built into the program, at any other ratio (2 too) drawn
// from the glyphs' strokes; each made when first asked for.
const QImage& BuiltInStrip(double ratio, bool base12, bool marked);

// A strip of any marks for a device pixel ratio from 1 to 4: the committed
// ones as BuiltInStrip above, the others drawn from the strokes at every
// ratio; each made when first asked for.
const QImage& BuiltInStrip(double ratio, StripMarks marks);

// All three strips for a ratio: shared copies of BuiltInStrip's images.
GlyphStrips BuiltInStrips(double ratio = 1);

// A white picture of the numeral box's size at `ratio` (or `width` columns
// at 1x), in the strips' format.
QImage BlankPicture(double ratio = 1, int width = kPictureWidth);

void DrawNumber(std::string_view digits, bool base12, bool marked, const GlyphStrips& strips, const GlyphRanges& ranges,
                QImage& picture, double ratio = 1);

// The picture of a number as the window shows it at device pixel ratio
// `ratio` (1 to 4, which the picture carries), from the built-in strips,
// `width` columns wide at 1x (the window's; NumeralsPictureWidth fits any
// number).
QImage NumeralPicture(std::string_view digits, bool base12, bool marked, qreal ratio = 1, int width = kPictureWidth);

// The same in any conventions: their marks, the ring and the order.
QImage NumeralPicture(std::string_view digits, bool base12, const NumeralConventions& conventions, qreal ratio = 1,
                      int width = kPictureWidth);

// The ink of numerals that PlaceNumerals placed, as one outline in picture
// units at 1x: what NumeralPicture shows of them, to be filled in
// kNumeralInk at any size, as a PDF or an SVG draws it.
QPainterPath NumeralsInk(std::span<const PlacedNumeral> numerals, bool base12, NumeralMarks marks);

}  // namespace velkaro
