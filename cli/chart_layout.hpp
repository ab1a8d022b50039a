// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a chart puts each cell and everything in it: plain values in points
// (1/72 inch), from widths the caller measured, so that no file is needed
// to check that nothing overlaps, nothing is cut and nothing is dropped.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace velkaro {

// Lengths this close are the same: moving a box by a cell's place rounds.
inline constexpr double kSameLength = 1e-6;

struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double Right() const { return x + width; }
  double Bottom() const { return y + height; }
  // Boxes that only touch do not overlap.
  bool Overlaps(const Box& other) const {
    return x + kSameLength < other.Right() && other.x + kSameLength < Right() && y + kSameLength < other.Bottom() &&
           other.y + kSameLength < Bottom();
  }
  bool Inside(const Box& outer) const {
    return x + kSameLength >= outer.x && y + kSameLength >= outer.y && Right() <= outer.Right() + kSameLength &&
           Bottom() <= outer.Bottom() + kSameLength;
  }
};

// The sizes the text is set in, and the least it steps down to (by half a
// point) where a cell is too narrow for a word or the number.
inline constexpr double kNumberPoints = 11;  // the number, bold
inline constexpr double kTextPoints = 9;     // its digits and its words
inline constexpr double kLeastTextPoints = 6;
// The numerals: points for each pixel of the window's picture, and the least.
inline constexpr double kNumeralsPointsPerPixel = 0.5;
inline constexpr double kLeastNumeralsPointsPerPixel = 0.25;

// The fonts' line heights and a space's width, each at a size of 1 point;
// widths and heights are taken to grow with the size.
struct ChartFonts {
  double boldLineHeight = 0;
  double lineHeight = 0;
  double space = 0;
};

// The columns [from, to) of the window's picture at 1x that one rendering of
// the numerals takes, its margins included.
struct NumeralsSpan {
  int from = 0;
  int to = 0;
};

// What one cell holds, its widths measured at the full sizes above.
struct CellMeasures {
  double number = 0;                     // the number, or the input that is none, in bold
  double digits = 0;                     // its digits in the base; 0 for an input that is none
  std::vector<NumeralsSpan> renderings;  // none for an input that is none
  std::vector<double> words;             // each word
};

struct PlacedText {
  Box box;
  double points = 0;  // the size it is set in
};

// The numerals' picture columns `span`, shown in `box` (box.width / span width points a pixel).
struct PlacedNumerals {
  Box box;
  NumeralsSpan span;
};

struct CellLayout {
  Box cell;
  int page = 0;
  PlacedText number;
  std::optional<PlacedText> digits;
  std::vector<PlacedNumerals> numerals;
  std::vector<PlacedText> words;  // one for each word, in order
};

struct ChartPaper {
  double width = 0;
  std::optional<double> height;  // none: one page as tall as the cells need
  double margin = 36;
};

struct ChartLayout {
  std::vector<CellLayout> cells;
  int pages = 1;
  double pageHeight = 0;  // the paper's, or the one page's
};

inline constexpr double kCellPadding = 4;
// The least room between the number and its digits when they share a line.
inline constexpr double kDigitsGap = 6;
inline constexpr double kLeastCellHeight = 84;

// The cells in rows of `columns` across the paper, each row as tall as its
// tallest cell, each page holding whole rows; none when a cell would be
// unreadable: a word, the number or the numerals narrower than the least
// sizes allow, or a cell taller than a page.
std::optional<ChartLayout> LayOutChart(const std::vector<CellMeasures>& cells, const ChartFonts& fonts,
                                       const ChartPaper& paper, int columns);

// The most columns, up to `upTo`, that LayOutChart lays the cells out in; 0 when not even one.
int MostColumns(const std::vector<CellMeasures>& cells, const ChartFonts& fonts, const ChartPaper& paper, int upTo);

}  // namespace velkaro
