// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/chart_layout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "glyphs/numerals_drawing.hpp"

namespace velkaro {
namespace {

constexpr double kStep = 0.5;   // the text steps down by half a point
constexpr double kItemGap = 2;  // between the header, the numerals and the words

// The largest size from `full` down to the least, by steps, at which text
// `width` wide at `full` fits in `room`.
std::optional<double> SizeThatFits(double full, double width, double room) {
  for (double points = full; points >= kLeastTextPoints; points -= kStep) {
    if (width * points / full <= room) return points;
  }
  return std::nullopt;
}

// Half points: a picture at two pixels a point puts the numerals on whole pixels.
double UpToHalfPoint(double y) { return std::ceil(y * 2) / 2; }

int Width(const NumeralsSpan& span) { return span.to - span.from; }

// The numerals from `top` on: the whole picture at full size where it fits,
// else each rendering on a line of its own, all at the one scale that fits the
// widest; none where that scale would be below the least.
std::optional<std::vector<PlacedNumerals>> LayOutNumerals(const std::vector<NumeralsSpan>& renderings, double room,
                                                          double top) {
  std::vector<PlacedNumerals> placed;
  if (renderings.empty()) return placed;
  const NumeralsSpan whole{renderings.front().from, renderings.back().to};
  double y = UpToHalfPoint(top);
  if (Width(whole) * kNumeralsPointsPerPixel <= room) {
    placed.push_back(
        {{kCellPadding, y, Width(whole) * kNumeralsPointsPerPixel, kPictureHeight * kNumeralsPointsPerPixel}, whole});
    return placed;
  }
  int widest = 0;
  for (const NumeralsSpan& span : renderings) widest = std::max(widest, Width(span));
  const double scale = std::min(kNumeralsPointsPerPixel, room / widest);
  if (scale < kLeastNumeralsPointsPerPixel) return std::nullopt;
  for (const NumeralsSpan& span : renderings) {
    placed.push_back({{kCellPadding, y, Width(span) * scale, kPictureHeight * scale}, span});
    y = UpToHalfPoint(y + kPictureHeight * scale);
  }
  return placed;
}

// The words from `top` on, at `points`, wrapped at word boundaries; returns the bottom of the last line.
double LayOutWords(const std::vector<double>& widths, const ChartFonts& fonts, double points, double room, double top,
                   std::vector<PlacedText>& words) {
  words.clear();
  const double lineHeight = fonts.lineHeight * points;
  double x = kCellPadding;
  double y = top;
  for (const double full : widths) {
    const double width = full * points / kTextPoints;
    if (x > kCellPadding && x + width > kCellPadding + room) {
      x = kCellPadding;
      y += lineHeight;
    }
    words.push_back({{x, y, width, lineHeight}, points});
    x += width + fonts.space * points;
  }
  return widths.empty() ? top : y + lineHeight;
}

double CellHeight(double bottom) { return std::max(kLeastCellHeight, std::ceil(bottom + kCellPadding)); }

// One cell `width` wide at the origin, no taller than `tallest`; none when it cannot be read.
std::optional<CellLayout> LayOutCell(const CellMeasures& measures, const ChartFonts& fonts, double width,
                                     double tallest) {
  const double room = width - 2 * kCellPadding;
  CellLayout cell;
  const auto numberPoints = SizeThatFits(kNumberPoints, measures.number, room);
  if (!numberPoints) return std::nullopt;
  cell.number = {{kCellPadding, kCellPadding, measures.number * *numberPoints / kNumberPoints,
                  fonts.boldLineHeight * *numberPoints},
                 *numberPoints};
  double bottom = cell.number.box.Bottom();
  if (measures.digits > 0) {
    const auto points = SizeThatFits(kTextPoints, measures.digits, room);
    if (!points) return std::nullopt;
    const Box& number = cell.number.box;
    Box box{0, 0, measures.digits * *points / kTextPoints, fonts.lineHeight * *points};
    if (number.width + kDigitsGap + box.width <= room) {
      // Beside the number, at the right, centred on its line.
      box.x = kCellPadding + room - box.width;
      box.y = number.y + std::max(0.0, (number.height - box.height) / 2);
    } else {
      box.x = kCellPadding;
      box.y = number.Bottom();
    }
    cell.digits = PlacedText{box, *points};
    bottom = std::max(bottom, box.Bottom());
  }
  const auto numerals = LayOutNumerals(measures.renderings, room, bottom + kItemGap);
  if (!numerals) return std::nullopt;
  cell.numerals = *numerals;
  if (!cell.numerals.empty()) bottom = cell.numerals.back().box.Bottom();
  const double wordsTop = bottom + kItemGap;
  double points = kTextPoints;
  if (!measures.words.empty()) {
    const auto fits = SizeThatFits(kTextPoints, *std::max_element(measures.words.begin(), measures.words.end()), room);
    if (!fits) return std::nullopt;
    points = *fits;
  }
  // Smaller words where the cell would be taller than a page.
  for (; points >= kLeastTextPoints; points -= kStep) {
    const double height = CellHeight(LayOutWords(measures.words, fonts, points, room, wordsTop, cell.words));
    if (height <= tallest) {
      cell.cell = {0, 0, width, height};
      return cell;
    }
    if (measures.words.empty()) break;
  }
  return std::nullopt;
}

void Move(Box& box, double dx, double dy) {
  box.x += dx;
  box.y += dy;
}

void Move(CellLayout& cell, double dx, double dy) {
  Move(cell.cell, dx, dy);
  Move(cell.number.box, dx, dy);
  if (cell.digits) Move(cell.digits->box, dx, dy);
  for (PlacedNumerals& numerals : cell.numerals) Move(numerals.box, dx, dy);
  for (PlacedText& word : cell.words) Move(word.box, dx, dy);
}

// Whole points: a picture at two pixels a point puts every cell on whole pixels.
double CellWidth(const ChartPaper& paper, int columns) {
  return std::floor((paper.width - 2 * paper.margin) / columns);
}

double Tallest(const ChartPaper& paper) {
  return paper.height ? *paper.height - 2 * paper.margin : std::numeric_limits<double>::infinity();
}

}  // namespace

std::optional<ChartLayout> LayOutChart(const std::vector<CellMeasures>& cells, const ChartFonts& fonts,
                                       const ChartPaper& paper, int columns) {
  if (columns < 1) return std::nullopt;
  const double width = CellWidth(paper, columns);
  const double tallest = Tallest(paper);
  ChartLayout chart;
  chart.cells.reserve(cells.size());
  double top = paper.margin;
  int page = 0;
  for (std::size_t first = 0; first < cells.size(); first += static_cast<std::size_t>(columns)) {
    const std::size_t end = std::min(cells.size(), first + static_cast<std::size_t>(columns));
    double rowHeight = 0;
    for (std::size_t i = first; i < end; ++i) {
      auto cell = LayOutCell(cells[i], fonts, width, tallest);
      if (!cell) return std::nullopt;
      rowHeight = std::max(rowHeight, cell->cell.height);
      chart.cells.push_back(std::move(*cell));
    }
    if (paper.height && top + rowHeight > paper.margin + tallest) {
      ++page;
      top = paper.margin;
    }
    for (std::size_t i = first; i < end; ++i) {
      CellLayout& cell = chart.cells[i];
      cell.cell.height = rowHeight;
      cell.page = page;
      Move(cell, paper.margin + static_cast<double>(i - first) * width, top);
    }
    top += rowHeight;
  }
  chart.pages = page + 1;
  chart.pageHeight = paper.height ? *paper.height : top + paper.margin;
  return chart;
}

int MostColumns(const std::vector<CellMeasures>& cells, const ChartFonts& fonts, const ChartPaper& paper, int upTo) {
  for (int columns = upTo; columns >= 1; --columns) {
    const double width = CellWidth(paper, columns);
    const bool fits = std::all_of(cells.begin(), cells.end(), [&](const CellMeasures& cell) {
      return LayOutCell(cell, fonts, width, Tallest(paper)).has_value();
    });
    if (fits) return columns;
  }
  return 0;
}

}  // namespace velkaro
