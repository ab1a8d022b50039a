// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing a digit string as Tengwar numerals, copied out of a glyph strip
// into a pixel buffer. No toolkit: the desktop and the web share it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "glyphs/pixel_view.hpp"

namespace velkaro {

inline constexpr int kPictureWidth = 260;
inline constexpr int kPictureHeight = 49;
inline constexpr double kMaxPictureRatio = 4.0;
// The row of the picture the strips' top row lands on, at 1x.
inline constexpr int kNumeralsTop = 2;

// Where a position or length of the 1x picture and strips lands at device
// pixel ratio `ratio` (1 to 4): rounded half up, floor(p * ratio + 1/2).
// A glyph at 1x column x with w columns takes Scaled(w) columns from
// Scaled(x), both in the picture and in the strips drawn at that ratio;
// so at 1 and 2 every position is exact, and at 1.5 column 7 lands on 11.
std::int64_t Scaled(std::int64_t position, double ratio);

// Throws std::invalid_argument for a ratio outside 1 to 4 (or NaN): a check
// of the callers, not a failure, since no input reaches it out of range
// (velkaro-cli refuses such a --scale, the window clamps its screen's ratio,
// the web page draws at 1 or 2).
void CheckPictureRatio(double ratio);

// A strip's size at `ratio`: every glyph's scaled columns fit in its width.
int StripWidthAt(double ratio);

// Copies glyph `glyph` from the strip into the picture with its top left
// corner at (x, y) in 1x units, and moves x past it. Whole rows are copied
// at a time; what falls outside the picture or the strip is dropped.
void CopyGlyph(int glyph, int& x, int y, ConstPixelView strip, const GlyphRanges& ranges, PixelView picture,
               double ratio = 1);

// Clears the picture to white and paints the digits least significant
// first and, in base 12 when the twelves digit is 1, a second rendering
// that uses the sign for twelve.
void DrawNumber(std::string_view digits, bool base12, ConstPixelView strip, const GlyphRanges& ranges,
                PixelView picture, double ratio = 1);

// The strips a picture copies from: every numeral's marks, and those of
// the numeral at the units end of a rendering of two or more, with the ring.
struct NumeralStripViews {
  ConstPixelView numerals;
  ConstPixelView ringed;
};

// DrawNumber in the conventions' order, each rendering's units end from
// the ringed strip when they ring it; the marks are the strips' own.
void DrawNumerals(std::string_view digits, bool base12, const NumeralConventions& conventions, NumeralStripViews strips,
                  const GlyphRanges& ranges, PixelView picture, double ratio = 1);

// Lays a mark layer (strip_marks.hpp) over a strip of its size: each pixel
// takes the darker of the two, channel by channel. Over the plain strip this
// gives the strip drawn with that mark, pixel for pixel, since a mark never
// touches its glyph's ink. Throws std::invalid_argument for a layer of
// another size: a check of the callers, whose strips and layers are the
// committed pictures, all of one size.
void LayOver(PixelView strip, ConstPixelView layer);

// One numeral of a picture: its glyph, the picture column at 1x where the
// glyph's first strip column lands, whether it comes from the ringed strip,
// and its rendering (1 for the one with the sign for twelve, 0 otherwise).
struct PlacedNumeral {
  int glyph = 0;
  int x = 0;
  bool ringed = false;
  int rendering = 0;
  friend bool operator==(const PlacedNumeral&, const PlacedNumeral&) = default;
};

// The numerals DrawNumerals copies for `digits`, where it copies them, left
// to right: for drawings that are no copy of the strips, as the vector ones.
std::vector<PlacedNumeral> PlaceNumerals(std::string_view digits, bool base12, const NumeralConventions& conventions);

// The width at 1x of a picture that holds all the numerals of `digits`: the
// window's, kPictureWidth, where they fit in it, more where it would cut them.
int NumeralsPictureWidth(std::string_view digits, bool base12);

}  // namespace velkaro
