// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/chart_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "glyphs/numerals_drawing.hpp"

namespace velkaro {
namespace {

// Liberation Sans's line spacing and space, a point of size.
constexpr ChartFonts kFonts{1.149, 1.149, 0.278};
constexpr ChartPaper kA4{595, 842};

// A cell of `words` words of `wordWidth` points each at full size.
CellMeasures Cell(double number, double digits, std::vector<NumeralsSpan> renderings, std::size_t words,
                  double wordWidth) {
  return {number, digits, std::move(renderings), std::vector<double>(words, wordWidth)};
}

struct Case {
  const char* name;
  std::vector<CellMeasures> cells;
};

// Short and long numbers, one rendering and two, few words and many, and an input that is none.
std::vector<Case> Cases() {
  return {
      {"short", {Cell(7, 40, {{0, 20}}, 1, 20), Cell(14, 50, {{0, 44}, {128, 160}}, 2, 30)}},
      {"long", {Cell(110, 110, {{0, 420}}, 25, 45), Cell(60, 90, {{0, 390}, {392, 780}}, 18, 60)}},
      {"one wide word", {Cell(30, 60, {{0, 60}}, 3, 150)}},
      {"not a number", {Cell(40, 0, {}, 0, 0), Cell(7, 40, {{0, 20}}, 1, 20)}},
      {"a month", std::vector<CellMeasures>(31, Cell(14, 50, {{0, 44}, {128, 160}}, 2, 40))},
  };
}

std::vector<Box> ItemsOf(const CellLayout& cell) {
  std::vector<Box> items{cell.number.box};
  if (cell.digits) items.push_back(cell.digits->box);
  for (const PlacedNumerals& numerals : cell.numerals) items.push_back(numerals.box);
  for (const PlacedText& word : cell.words) items.push_back(word.box);
  return items;
}

// What every layout holds to: each cell's items inside it and clear of each
// other, each at a readable size, every word there, and no two cells of a page overlapping.
void ExpectReadable(const std::vector<CellMeasures>& cells, const ChartLayout& chart, const ChartPaper& paper,
                    const std::string& where) {
  ASSERT_EQ(chart.cells.size(), cells.size()) << where;
  const Box page{paper.margin, paper.margin, paper.width - 2 * paper.margin, chart.pageHeight - 2 * paper.margin};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CellLayout& cell = chart.cells[i];
    const std::string at = where + ", cell " + std::to_string(i);
    EXPECT_TRUE(cell.cell.Inside(page)) << at;
    EXPECT_EQ(cell.words.size(), cells[i].words.size()) << at;
    EXPECT_EQ(cell.numerals.empty(), cells[i].renderings.empty()) << at;
    EXPECT_EQ(cell.digits.has_value(), cells[i].digits > 0) << at;
    const std::vector<Box> items = ItemsOf(cell);
    for (std::size_t a = 0; a < items.size(); ++a) {
      EXPECT_TRUE(items[a].Inside(cell.cell)) << at << ", item " << a;
      for (std::size_t b = 0; b < a; ++b)
        EXPECT_FALSE(items[a].Overlaps(items[b])) << at << ", items " << a << ", " << b;
    }
    if (cell.digits && cell.digits->box.y < cell.number.box.Bottom()) {
      EXPECT_GE(cell.digits->box.x + kSameLength, cell.number.box.Right() + kDigitsGap)
          << at << ": the digits beside the number, too close";
    }
    for (const PlacedText& text : cell.words) EXPECT_GE(text.points, kLeastTextPoints) << at;
    EXPECT_GE(cell.number.points, kLeastTextPoints) << at;
    for (const PlacedNumerals& numerals : cell.numerals) {
      const double scale = numerals.box.width / (numerals.span.to - numerals.span.from);
      EXPECT_GE(scale, kLeastNumeralsPointsPerPixel) << at;
      EXPECT_LE(scale, kNumeralsPointsPerPixel) << at;
      EXPECT_DOUBLE_EQ(numerals.box.height, kPictureHeight * scale) << at;
    }
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(chart.cells[j].page == cell.page && cell.cell.Overlaps(chart.cells[j].cell)) << at << ", " << j;
    }
  }
}

TEST(ChartLayout, EveryColumnCountThatFitsHoldsEveryCellReadably) {
  for (const Case& c : Cases()) {
    for (const ChartPaper& paper : {kA4, ChartPaper{612, std::nullopt}}) {
      const int most = MostColumns(c.cells, kFonts, paper, 20);
      ASSERT_GE(most, 1) << c.name;
      for (int columns = 1; columns <= 20; ++columns) {
        const std::string where = std::string(c.name) + ", " + std::to_string(columns) + " columns";
        const auto chart = LayOutChart(c.cells, kFonts, paper, columns);
        // The most that fit is where the layouts stop.
        ASSERT_EQ(chart.has_value(), columns <= most) << where;
        if (chart) ExpectReadable(c.cells, *chart, paper, where);
      }
    }
  }
}

TEST(ChartLayout, ALongPhraseWrapsAtWordsAndItsRowGrows) {
  const std::vector<CellMeasures> cells = {Cell(30, 60, {{0, 60}}, 1, 20), Cell(30, 60, {{0, 60}}, 30, 40)};
  const auto chart = LayOutChart(cells, kFonts, kA4, 4);
  ASSERT_TRUE(chart);
  const CellLayout& tall = chart->cells[1];
  EXPECT_GT(tall.cell.height, kLeastCellHeight);
  EXPECT_EQ(chart->cells[0].cell.height, tall.cell.height) << "a row is as tall as its tallest cell";
  // Words left to right on a line, then on down; each line as full as the room lets it be.
  const double room = tall.cell.width - 2 * kCellPadding;
  for (std::size_t i = 1; i < tall.words.size(); ++i) {
    const Box& before = tall.words[i - 1].box;
    const Box& word = tall.words[i].box;
    if (word.y == before.y) {
      EXPECT_GT(word.x, before.Right());
    } else {
      EXPECT_FALSE(word.Overlaps(before));
      EXPECT_GT(word.y, before.y);
      EXPECT_GT(before.Right() + kFonts.space * kTextPoints + word.width, tall.cell.x + kCellPadding + room)
          << "word " << i << " would have fitted on the line before";
    }
  }
  EXPECT_EQ(tall.words.front().points, kTextPoints);
}

TEST(ChartLayout, TextTooWideStepsDownToTheLeastSizeThenIsRefused) {
  const double room = std::floor((kA4.width - 2 * kA4.margin) / 4) - 2 * kCellPadding;
  // At full size each is 1.25 times the room: the words step down to 9 / 1.25 = 7.2 points, by half points.
  const auto stepped = LayOutChart({Cell(1.25 * room, 60, {{0, 60}}, 2, 1.25 * room)}, kFonts, kA4, 4);
  ASSERT_TRUE(stepped);
  EXPECT_EQ(stepped->cells[0].words[0].points, 7);
  EXPECT_EQ(stepped->cells[0].number.points, 8.5);  // 11 / 1.25 = 8.8
  // Twice the room would need 4.5 points.
  const std::vector<CellMeasures> wide = {Cell(30, 60, {{0, 60}}, 1, 2 * room)};
  EXPECT_FALSE(LayOutChart(wide, kFonts, kA4, 4));
  EXPECT_EQ(MostColumns(wide, kFonts, kA4, 4), 3);  // 2 / 3 of it, at 6 points, fits 3 columns' 166
  // Numerals wider than a page's room at the least scale fit nowhere.
  EXPECT_EQ(MostColumns({Cell(30, 60, {{0, 3000}}, 1, 20)}, kFonts, kA4, 4), 0);
}

TEST(ChartLayout, DigitsThatFitBesideTheNumberOnlyWithoutTheGapGoUnderIt) {
  const double room = std::floor((kA4.width - 2 * kA4.margin) / 4) - 2 * kCellPadding;
  for (const double spare : {kDigitsGap - 1, kDigitsGap - 0.01}) {
    const std::vector<CellMeasures> cells = {Cell(room - 50 - spare, 50, {{0, 20}}, 1, 20)};
    const auto chart = LayOutChart(cells, kFonts, kA4, 4);
    ASSERT_TRUE(chart) << spare;
    ExpectReadable(cells, *chart, kA4, "spare " + std::to_string(spare));
    EXPECT_GE(chart->cells[0].digits->box.y, chart->cells[0].number.box.Bottom()) << spare;
  }
  // With the gap to spare they stay beside it.
  const std::vector<CellMeasures> beside = {Cell(room - 50 - kDigitsGap, 50, {{0, 20}}, 1, 20)};
  const auto chart = LayOutChart(beside, kFonts, kA4, 4);
  ASSERT_TRUE(chart);
  ExpectReadable(beside, *chart, kA4, "the gap to spare");
  EXPECT_LT(chart->cells[0].digits->box.y, chart->cells[0].number.box.Bottom());
}

TEST(ChartLayout, NumeralsTooWideForOneLineTakeALineForEachRendering) {
  const auto chart = LayOutChart({Cell(14, 50, {{0, 44}, {128, 160}}, 2, 40)}, kFonts, kA4, 7);
  ASSERT_TRUE(chart);
  const std::vector<PlacedNumerals>& numerals = chart->cells[0].numerals;
  ASSERT_EQ(numerals.size(), 2u);
  EXPECT_EQ(numerals[0].span.from, 0);
  EXPECT_EQ(numerals[1].span.from, 128);
  EXPECT_GE(numerals[1].box.y, numerals[0].box.Bottom());
  // At full size, on half points: two pixels a point puts them on whole pixels.
  EXPECT_EQ(numerals[0].box.width, 44 * kNumeralsPointsPerPixel);
  EXPECT_EQ(numerals[1].box.y * 2, std::floor(numerals[1].box.y * 2));
  // In four columns both fit on one line, as the window shows them.
  const auto wide = LayOutChart({Cell(14, 50, {{0, 44}, {128, 160}}, 2, 40)}, kFonts, kA4, 4);
  ASSERT_TRUE(wide);
  ASSERT_EQ(wide->cells[0].numerals.size(), 1u);
  EXPECT_EQ(wide->cells[0].numerals[0].span.to, 160);
}

TEST(ChartLayout, RowsThatPassThePageBeginTheNext) {
  const std::vector<CellMeasures> cells(100, Cell(7, 40, {{0, 20}}, 1, 20));
  const auto chart = LayOutChart(cells, kFonts, {612, 792}, 2);
  ASSERT_TRUE(chart);
  // 2 columns of 8 rows of 84 points on Letter's 720: 100 cells fill 7 pages.
  EXPECT_EQ(chart->pages, 7);
  EXPECT_EQ(chart->cells[16].page, 1);
  EXPECT_EQ(chart->cells[16].cell.y, 36);
  // One tall page holds them all.
  const auto tall = LayOutChart(cells, kFonts, {612, std::nullopt}, 2);
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->pages, 1);
  EXPECT_EQ(tall->pageHeight, 2 * 36 + 50 * kLeastCellHeight);
}

}  // namespace
}  // namespace velkaro
