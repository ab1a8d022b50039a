// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_picture.hpp"
#include "glyphs/numerals_text.hpp"

namespace velkaro {
namespace {

TEST(GlyphTable, KeepsTheColumnsOfTheStrips) {
  const GlyphRanges& ranges = kGlyphRanges;
  EXPECT_EQ(ranges[0], (GlyphRange{0, 14}));
  EXPECT_EQ(ranges[9], (GlyphRange{216, 247}));
  EXPECT_EQ(ranges[12], (GlyphRange{287, 302}));
  const int widths[] = {14, 15, 21, 28, 18, 22, 29, 13, 23, 31, 15, 15, 15};
  for (std::size_t i = 0; i < kGlyphCount; ++i) EXPECT_EQ(ranges[i].Width(), widths[i]) << i;
}

// A strip whose every pixel tells where it came from: red and green hold
// the column, blue the row. White (blue 255) is never a strip pixel.
QImage FixtureStrip(double ratio = 1) {
  QImage strip(StripWidthAt(ratio), static_cast<int>(Scaled(kStripHeight, ratio)), QImage::Format_RGB32);
  for (int r = 0; r < strip.height(); ++r) {
    // Column c goes into red (low 8 bits) and green (c >> 8), so ColumnsAlong can read it back as
    // red + 256 * green. The row is kept in blue, which tells the rows apart when a test compares
    // whole pixels.
    for (int c = 0; c < strip.width(); ++c) strip.setPixel(c, r, qRgb(c & 0xff, c >> 8, r));
  }
  return strip;
}

GlyphStrips FixtureStrips(double ratio = 1) {
  const QImage strip = FixtureStrip(ratio);
  // The three strips are told apart by their pixels. The second is reversed left to right, so its
  // column codes change. The third is reversed top to bottom, so only the blue of each row
  // changes. A picture drawn from the wrong strip then fails the comparisons.
  return {strip, strip.mirrored(true, false), strip.mirrored(false, true)};  // told apart by their pixels
}

// The strip column each picture column shows in `row`, -1 where it is white.
std::vector<int> ColumnsAlong(const QImage& picture, int row) {
  std::vector<int> columns;
  for (int x = 0; x < picture.width(); ++x) {
    const QRgb pixel = picture.pixel(x, row);
    // White decodes to -1. Black, the colour DrawNumberTest fills with first, decodes to column 0,
    // so a pixel left uncleared fails any expectation of -1.
    columns.push_back(pixel == qRgb(255, 255, 255) ? -1 : qRed(pixel) + 256 * qGreen(pixel));
  }
  return columns;
}

struct Placed {
  int glyph;
  int x;
};

// Builds the column codes a row of the picture should hold when each glyph starts at its x. Strip
// columns are the glyph's columns times `scale`. A later glyph overwrites an earlier one where
// they overlap.
std::vector<int> Expected(std::initializer_list<Placed> glyphs, int width = kPictureWidth, int scale = 1) {
  const GlyphRanges& ranges = kGlyphRanges;
  std::vector<int> columns(static_cast<std::size_t>(width), -1);
  for (const Placed& placed : glyphs) {
    const GlyphRange range = ranges[static_cast<std::size_t>(placed.glyph)];
    // Stops at the picture's right edge, matching how drawing cuts off a glyph that runs past it.
    for (int k = 0; k < range.Width() * scale && placed.x + k < width; ++k) {
      columns[static_cast<std::size_t>(placed.x + k)] = range.left * scale + k;
    }
  }
  return columns;
}

class DrawNumberTest : public testing::Test {
 protected:
  QImage Draw(std::string_view digits, bool base12, bool marked = false) {
    QImage picture = BlankPicture();
    // Filling with black first checks that DrawNumber clears every pixel it doesn't draw, not just
    // those it covers.
    picture.fill(Qt::black);  // drawing must clear it
    DrawNumber(digits, base12, marked, strips_, ranges_, picture);
    return picture;
  }
  const GlyphStrips strips_ = FixtureStrips();
  const GlyphRanges& ranges_ = kGlyphRanges;
};

// Glyphs start at x = 2 and each advances by its width plus 2. For "10" in base 10: 0 at 2, 14
// wide, so 1 lands at 2 + 14 + 2 = 18. In base 12, a twelves digit of 1 gives a second rendering
// with the sign for twelve (glyph 12) at x = 130 here. In "15" the 1 becomes 12 after the 5. In
// "10" and "110" the units 0 and that 1 fold into 12 alone. An unknown character such as "d" or
// "?" draws nothing but still takes a 2-column gap: in "9?" the 9 moves to x = 4.
TEST_F(DrawNumberTest, PlacesGlyphsLeastSignificantFirst) {
  const struct {
    const char* digits;
    bool base12;
    std::vector<int> columns;
  } cases[] = {
      {"5", false, Expected({{5, 2}})},
      {"0", true, Expected({{0, 2}})},
      {"10", false, Expected({{0, 2}, {1, 18}})},  // no second rendering in base 10
      {"10", true, Expected({{0, 2}, {1, 18}, {12, 130}})},
      {"15", true, Expected({{5, 2}, {1, 26}, {5, 130}, {12, 154}})},
      {"110", true, Expected({{0, 2}, {1, 18}, {1, 35}, {12, 130}, {1, 147}})},
      {"ab", true, Expected({{11, 2}, {10, 19}})},
      {"AB", true, Expected({{11, 2}, {10, 19}})},
      {"c", true, Expected({{12, 2}})},
      {"1d5", true, Expected({{5, 2}, {1, 28}})},  // no glyph for "d": only its gap
      {"9?", false, Expected({{9, 4}})},
  };
  // Row 10 lies inside the glyphs' rows, so every drawn column shows there.
  for (const auto& c : cases) EXPECT_EQ(ColumnsAlong(Draw(c.digits, c.base12), 10), c.columns) << c.digits;
}

// Trace: 6 at 2 (29 wide) to 33, 1 to 50, then 9s at 50, 83 and 116. With its gap the first
// rendering ends at 116 + 31 + 2 = 149. The second then starts at 149 + 8 = 157 instead of its
// usual place.
TEST_F(DrawNumberTest, SecondRenderingFollowsALongFirstOne) {
  // The first rendering ends at x = 149, past the middle less 8.
  EXPECT_EQ(ColumnsAlong(Draw("99916", true), 10),
            Expected({{6, 2}, {1, 33}, {9, 50}, {9, 83}, {9, 116}, {6, 157}, {12, 188}, {9, 205}, {9, 238}}));
}

TEST_F(DrawNumberTest, CutsOffAtTheRightEdge) {
  // Trace: 7 at 2 (13 wide) puts 4 at 17, 6 at 37, 3 at 68, 8 at 98, and so on to 2 at 195.
  EXPECT_EQ(ColumnsAlong(Draw("2147483647", false), 10),
            Expected({{7, 2}, {4, 17}, {6, 37}, {3, 68}, {8, 98}, {4, 123}, {7, 143}, {4, 158}, {1, 178}, {2, 195}}));
  // Each 9 advances 33 columns (31 wide plus the gap). Only the eight that start inside the
  // picture are listed, and Expected drops any of their columns past the edge.
  EXPECT_EQ(ColumnsAlong(Draw("9999999999", false), 10),
            Expected({{9, 2}, {9, 35}, {9, 68}, {9, 101}, {9, 134}, {9, 167}, {9, 200}, {9, 233}}));
}

TEST_F(DrawNumberTest, CopiesEveryRowOfTheStripAndChoosesItByMarks) {
  const GlyphRange five = ranges_[5];
  for (const bool base12 : {false, true}) {
    for (const bool marked : {false, true}) {
      const QImage picture = Draw("5", base12, marked);
      // Every combination of base and marks must copy from the strip that For picks, all
      // kStripHeight rows of it, starting at row 2. The rows just above and below stay white.
      const QImage& strip = strips_.For(base12, marked);
      for (int r = 0; r < kStripHeight; ++r) {
        for (int k = 0; k < five.Width(); ++k) ASSERT_EQ(picture.pixel(2 + k, 2 + r), strip.pixel(five.left + k, r));
      }
      EXPECT_EQ(picture.pixel(2, 1), qRgb(255, 255, 255));
      EXPECT_EQ(picture.pixel(2, 48), qRgb(255, 255, 255));
    }
  }
}

TEST_F(DrawNumberTest, UnparsedRangesDrawNothing) {
  QImage picture = BlankPicture();
  // Zero-initialised ranges are all empty, so neither rendering draws a pixel. Without a black
  // fill, "unchanged" is exactly BlankPicture().
  DrawNumber("12", true, true, strips_, GlyphRanges{}, picture);
  EXPECT_EQ(picture, BlankPicture());
}

TEST(CopyGlyph, ClipsAtEveryEdgeAndAdvancesByTheWidth) {
  const QImage strip = FixtureStrip();
  const GlyphRanges& ranges = kGlyphRanges;
  // Glyph 3 covers strip columns 63 to 90. The positions put it wholly or partly past each edge of
  // the picture. `at` must still advance by the full 28, and only the in-picture part may be
  // drawn.
  for (const int x : {-20, -5, 0, 250, 259, 260, 400}) {
    for (const int y : {-50, -10, 0, 10, 48, 49}) {
      QImage picture = BlankPicture();
      int at = x;
      CopyGlyph(3, at, y, ViewOf(strip), ranges, ViewOf(picture));
      EXPECT_EQ(at, x + 28);
      for (int py = 0; py < picture.height(); ++py) {
        for (int px = 0; px < picture.width(); ++px) {
          const bool inside = px >= x && px < x + 28 && py >= y && py < y + kStripHeight;
          const QRgb want = inside ? strip.pixel(63 + px - x, py - y) : qRgb(255, 255, 255);
          ASSERT_EQ(picture.pixel(px, py), want) << x << "," << y << " at " << px << "," << py;
        }
      }
    }
  }
}

// The strip has columns up to 301, so range 0 copies 295 to 301 into x = 0 to 6, yet x advances
// its full 15. Range 1's columns -5 to -1 don't exist: they leave x = 15 to 19 white, column 0
// lands at 20, and x advances 8 to 23.
TEST(CopyGlyph, RangesOutsideTheStripCopyOnlyWhatExists) {
  const QImage strip = FixtureStrip();
  GlyphRanges ranges{};
  ranges[0] = {295, 310};
  ranges[1] = {-5, 3};
  ranges[2] = {20, 10};
  QImage picture = BlankPicture();
  int x = 0;
  CopyGlyph(0, x, 0, ViewOf(strip), ranges, ViewOf(picture));
  EXPECT_EQ(x, 15);
  EXPECT_EQ(ColumnsAlong(picture, 0)[6], 301);
  EXPECT_EQ(ColumnsAlong(picture, 0)[7], -1);
  CopyGlyph(1, x, 0, ViewOf(strip), ranges, ViewOf(picture));
  EXPECT_EQ(ColumnsAlong(picture, 0)[19], -1);
  EXPECT_EQ(ColumnsAlong(picture, 0)[20], 0);
  CopyGlyph(2, x, 0, ViewOf(strip), ranges, ViewOf(picture));
  EXPECT_EQ(x, 23);  // a reversed range is empty
  // Glyph numbers outside the table copy nothing and leave x as it is.
  CopyGlyph(13, x, 0, ViewOf(strip), ranges, ViewOf(picture));
  CopyGlyph(-1, x, 0, ViewOf(strip), ranges, ViewOf(picture));
  EXPECT_EQ(x, 23);
}

TEST(CopyGlyph, ExtremeRangesNeitherOverflowNorDraw) {
  const QImage strip = FixtureStrip();
  GlyphRanges ranges{};
  // Range 0 spans every 32-bit value, so its width doesn't fit an int. Range 1 lies far past any
  // strip.
  ranges[0] = {INT32_MIN, INT32_MAX};
  ranges[1] = {INT32_MAX - 5, INT32_MAX};
  QImage picture = BlankPicture();
  int x = 2;
  CopyGlyph(0, x, 0, ViewOf(strip), ranges, ViewOf(picture));  // its first columns lie far left of the strip
  EXPECT_EQ(picture, BlankPicture());
  CopyGlyph(0, x, 0, ViewOf(strip), ranges, ViewOf(picture));
  CopyGlyph(1, x, 0, ViewOf(strip), ranges, ViewOf(picture));
  EXPECT_GT(x, kPictureWidth);  // far past the picture, and no signed overflow on the way
  // Every '0' uses range 0: ten of them, in both renderings, must still draw nothing.
  DrawNumber("0000000000", true, false, GlyphStrips{strip, strip, strip}, ranges, picture);
  EXPECT_EQ(picture, BlankPicture());
}

// At 2x each 1x column x becomes columns 2x and 2x + 1, showing strip columns 2c and 2c + 1. Row
// 10 becomes row 20.
TEST(DrawNumberTwice, PlacesEveryGlyphAtTheDoubledPosition) {
  const GlyphStrips strips = FixtureStrips(2);
  const GlyphRanges& ranges = kGlyphRanges;
  for (const char* digits : {"5", "10", "1207", "9136", "4bb2308a7"}) {
    QImage picture = BlankPicture(2);
    DrawNumber(digits, true, false, strips, ranges, picture, 2);
    QImage single = BlankPicture();
    DrawNumber(digits, true, false, FixtureStrips(), ranges, single);
    const std::vector<int> once = ColumnsAlong(single, 10);
    const std::vector<int> twice = ColumnsAlong(picture, 20);
    for (std::size_t x = 0; x < once.size(); ++x) {
      EXPECT_EQ(twice[2 * x], once[x] < 0 ? -1 : 2 * once[x]) << digits << " at " << x;
      EXPECT_EQ(twice[2 * x + 1], once[x] < 0 ? -1 : 2 * once[x] + 1) << digits << " at " << x;
    }
  }
}

// The glyphs of a 1x fixture picture: where each one starts, and which it is.
std::vector<Placed> GlyphsAlong(const std::vector<int>& columns) {
  // A column that continues the previous one (code one higher) is inside a glyph. Any other column
  // whose code is some glyph's left edge starts that glyph. A glyph clipped on its left is not
  // found.
  std::vector<Placed> glyphs;
  for (std::size_t x = 0; x < columns.size(); ++x) {
    if (x > 0 && columns[x - 1] >= 0 && columns[x] == columns[x - 1] + 1) continue;
    for (std::size_t g = 0; g < kGlyphCount; ++g) {
      if (columns[x] == kGlyphRanges[g].left) glyphs.push_back({static_cast<int>(g), static_cast<int>(x)});
    }
  }
  return glyphs;
}

// Scaled rounds halves up. Position and width are scaled separately, so neighbouring glyphs may
// overlap or part by a column. A later one overwrites, as in the expected row built here.
TEST(DrawNumberAtAnyRatio, PlacesEveryGlyphAtItsRoundedScaledPositionWithItsScaledColumns) {
  // At 1.5, glyph 1 at 1x columns 18 to 32 and x = 18 in the picture lands on 27 to 49 in both.
  EXPECT_EQ(Scaled(18, 1.5), 27);
  EXPECT_EQ(Scaled(15, 1.5), 23);  // 22.5 rounds up
  EXPECT_EQ(Scaled(7, 1.25), 9);   // 8.75
  for (const double ratio : {1.25, 1.5, 1.75, 3.0, 4.0}) {
    const GlyphStrips strips = FixtureStrips(ratio);
    for (const char* digits : {"5", "10", "1207", "9136", "4bb2308a7", "2147483647"}) {
      QImage single = BlankPicture();
      DrawNumber(digits, true, false, FixtureStrips(), kGlyphRanges, single);
      QImage scaled = BlankPicture(ratio);
      ASSERT_EQ(scaled.size(),
                QSize(static_cast<int>(Scaled(kPictureWidth, ratio)), static_cast<int>(Scaled(kPictureHeight, ratio))));
      DrawNumber(digits, true, false, strips, kGlyphRanges, scaled, ratio);
      std::vector<int> expected(static_cast<std::size_t>(scaled.width()), -1);
      for (const Placed& glyph : GlyphsAlong(ColumnsAlong(single, 10))) {
        const GlyphRange range = kGlyphRanges[static_cast<std::size_t>(glyph.glyph)];
        const std::int64_t at = Scaled(glyph.x, ratio);
        for (std::int64_t k = 0; k < Scaled(range.Width(), ratio) && at + k < scaled.width(); ++k) {
          expected[static_cast<std::size_t>(at + k)] = static_cast<int>(Scaled(range.left, ratio) + k);
        }
      }
      EXPECT_EQ(ColumnsAlong(scaled, static_cast<int>(Scaled(10, ratio))), expected) << digits << " at " << ratio;
    }
  }
}

// A first rendering that ends within 8 columns of the middle pushes the
// second one past the middle, to 8 columns after it.
TEST(DrawNumberTwice, ASecondRenderingStartsEightColumnsAfterAFirstThatEndsNearTheMiddle) {
  constexpr int kMiddle = kPictureWidth / 2;
  for (const double ratio : {1.0, 2.0}) {
    // 25077, 26373 and 24645 in base 12: ending 7, 1 and 8 columns before the middle.
    for (const std::string_view digits : {"12619", "13319", "12319"}) {
      QImage picture = BlankPicture(ratio);
      DrawNumber(digits, true, false, FixtureStrips(ratio), kGlyphRanges, picture, ratio);
      QImage single = BlankPicture();
      DrawNumber(digits, true, false, FixtureStrips(), kGlyphRanges, single);
      const std::vector<Placed> glyphs = GlyphsAlong(ColumnsAlong(single, 10));
      // More glyphs than digits means a second rendering was drawn. These digits all have glyphs,
      // so the first digits.size() glyphs are the first rendering.
      ASSERT_GT(glyphs.size(), digits.size()) << digits;
      const Placed last = glyphs[digits.size() - 1];
      // The first rendering's end includes the 2-column gap after its last glyph, as in
      // DrawNumberTest: 116 + 31 + 2 = 149.
      const std::int64_t firstEnds = last.x + kGlyphRanges[static_cast<std::size_t>(last.glyph)].Width() + 2;
      ASSERT_GE(firstEnds, kMiddle - 8) << digits;
      ASSERT_LT(firstEnds, kMiddle) << digits;
      const Placed second = glyphs[digits.size()];
      EXPECT_EQ(second.x, firstEnds + 8) << digits;
      // The same place at 2x, by the picture's own pixels.
      const std::int64_t at = Scaled(second.x, ratio);
      const int row = static_cast<int>(Scaled(10, ratio));
      // The pixel where the scaled second rendering should start must decode to its first glyph's
      // scaled left column. The pixel before it must be white.
      const QRgb start = picture.pixel(static_cast<int>(at), row);
      EXPECT_EQ(qRed(start) + 256 * qGreen(start),
                Scaled(kGlyphRanges[static_cast<std::size_t>(second.glyph)].left, ratio))
          << digits << " at " << ratio;
      EXPECT_EQ(picture.pixel(static_cast<int>(at) - 1, row), qRgb(255, 255, 255)) << digits << " at " << ratio;
    }
  }
}

TEST(DrawNumberAtAnyRatio, RefusesRatiosOutsideOneToFour) {
  // NaN compares false with every bound, so it is listed to check that it is refused too.
  for (const double ratio : {0.5, 0.99, 4.01, std::nan("")}) {
    EXPECT_THROW(BlankPicture(ratio), std::invalid_argument) << ratio;
    EXPECT_THROW(NumeralPicture("1", true, true, ratio), std::invalid_argument) << ratio;
  }
}

// Glyph g is written as U+E070 + g. When marked, each glyph is followed by U+E044 in base 10 or
// U+E045 in base 12. A space comes before the rendering with the sign for twelve (U+E07C). Unlike
// the picture, "?" and "d" leave nothing in the text.
TEST(NumeralsText, WritesTheDigitsAsThePictureShowsThem) {
  const struct {
    const char* digits;
    bool base12;
    bool marked;
    const char* text;
  } cases[] = {
      {"1207", true, true, "\uE077\uE045\uE070\uE045\uE072\uE045\uE071\uE045"},
      {"1207", true, false, "\uE077\uE070\uE072\uE071"},
      {"2023", false, true, "\uE073\uE044\uE072\uE044\uE070\uE044\uE072\uE044"},
      {"10", true, true, "\uE070\uE045\uE071\uE045 \uE07C\uE045"},  // 12: and with the sign for twelve
      {"15", true, false, "\uE075\uE071 \uE075\uE07C"},
      {"10", false, false, "\uE070\uE071"},
      {"ab", true, false, "\uE07B\uE07A"},
      {"0", true, true, "\uE070\uE045"},
      {"1?d", true, false, "\uE071"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumeralsText(c.digits, c.base12, c.marked), c.text) << c.digits;
}

// The text is written from the number two digits at a time; the picture
// works from the digit string. Both must show the same numerals, at every
// length and around every twelves digit of 1.
TEST(NumeralsText, OfANumberShowsItsDigitsAndTheSignForTwelve) {
  const auto digitsOf = [](std::uint64_t n, std::uint32_t base) {
    std::string digits;
    // The do-while gives "0" for zero rather than an empty string.
    do digits.insert(digits.begin(), "0123456789ab"[n % base]);
    while ((n /= base) != 0);
    return digits;
  };
  const auto expected = [](std::string_view digits, bool base12, bool marked) {
    const auto rendering = [&](std::string_view shown) {
      std::string text;
      for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        // UTF-8 of U+E070 + g is EE 81 (B0 + g). Glyph numbers reach 12, so the last byte stays a
        // valid continuation byte (at most BC).
        text += {'\xEE', '\x81', static_cast<char>(0xB0 + GlyphOf(*it))};  // U+E070 + glyph
        if (marked) text += base12 ? "\uE045" : "\uE044";
      }
      return text;
    };
    const auto twelve = TwelveSignDigits(digits, base12);
    return rendering(digits) + (twelve ? " " + rendering(*twelve) : "");
  };
  // Values at the edges of 12, 144 and 1728 change the digit count or the twelves digit. The 32-
  // and 64-bit limits test the widest numbers.
  std::vector<std::uint64_t> numbers = {0,
                                        11,
                                        12,
                                        13,
                                        23,
                                        24,
                                        143,
                                        144,
                                        156,
                                        167,
                                        1727,
                                        1728,
                                        2147483647u,
                                        4294967295u,
                                        4294967296u,
                                        9223372036854775807u,
                                        18446744073709551615u,
                                        2218611106740437009u /* 12^17 + 17: twelves digit 1 */};
  // Up to 64 bits, written pair by pair past 32.
  for (std::uint64_t n = 1; n < 18446744073709551615u / 7; n = n * 7 + 5) numbers.push_back(n);
  // The loop above stops below the maximum divided by 7, so n * 7 + 5 never wraps.
  for (const std::uint64_t n : numbers) {
    for (const bool base12 : {true, false}) {
      const std::string digits = digitsOf(n, base12 ? 12 : 10);
      for (const bool marked : {true, false}) {
        EXPECT_EQ(NumeralsText(n, base12, marked), expected(digits, base12, marked)) << digits << " " << marked;
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
