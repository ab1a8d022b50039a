// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <array>
#include <string>
#include <vector>

#include "glyphs/glyph_art.hpp"
#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_picture.hpp"
#include "tests/picture_regions.hpp"

namespace velkaro {
namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

QImage Columns(const QImage& strip, int glyph, double ratio) {
  const GlyphRange range = kGlyphRanges[static_cast<std::size_t>(glyph)];
  return strip.copy(static_cast<int>(Scaled(range.left, ratio)), 0, static_cast<int>(Scaled(range.Width(), ratio)),
                    strip.height());
}

int MarksCount(StripMarks marks) { return (marks.above != Mark::None) + (marks.below != Mark::None); }

// Every strip a picture may use: the marks of every convention, ringed or not, in both bases.
std::vector<StripMarks> PictureStrips() {
  std::vector<StripMarks> strips;
  for (const bool base12 : {false, true}) {
    for (const NumeralMarks marks : {NumeralMarks::Dots, NumeralMarks::Lines, NumeralMarks::None}) {
      for (const bool ringed : {false, true}) strips.push_back(NumeralStripMarks(base12, marks, ringed));
    }
  }
  return strips;
}

TEST(NumeralMarks, TheRingStandsOppositeTheBasesMarksAndTakesTheDotsPlaceInBase12) {
  EXPECT_EQ(NumeralStripMarks(true, NumeralMarks::Dots, false), (StripMarks{Mark::None, Mark::Dot}));
  EXPECT_EQ(NumeralStripMarks(true, NumeralMarks::Dots, true), (StripMarks{Mark::Ring, Mark::None}));
  EXPECT_EQ(NumeralStripMarks(true, NumeralMarks::Lines, true), (StripMarks{Mark::Ring, Mark::Line}));
  EXPECT_EQ(NumeralStripMarks(false, NumeralMarks::Dots, true), (StripMarks{Mark::Dot, Mark::Ring}));
  EXPECT_EQ(NumeralStripMarks(false, NumeralMarks::Lines, false), (StripMarks{Mark::Line, Mark::None}));
  EXPECT_EQ(NumeralStripMarks(false, NumeralMarks::None, true), (StripMarks{Mark::None, Mark::Ring}));
}

// A ring or a line stands clear of its glyph and of the other mark (one more
// piece of ink each), inside the glyph's columns and its band above or
// below; a ring keeps its counter open, and a dot or line has none.
TEST(NumeralMarks, RingsAndLinesStandClearOfTheGlyphInsideItsColumns) {
  for (const double ratio : {1.0, 2.0}) {
    const QImage plain = BuiltInStrip(ratio, StripMarks{});
    const int top = static_cast<int>(Scaled(7, ratio));
    const int bottom = static_cast<int>(Scaled(40, ratio));
    for (const StripMarks marks : PictureStrips()) {
      const QImage strip = BuiltInStrip(ratio, marks);
      ASSERT_EQ(strip.size(), plain.size());
      std::vector<bool> inGlyph(static_cast<std::size_t>(strip.width()), false);
      for (const GlyphRange& range : kGlyphRanges) {
        const std::int64_t left = Scaled(range.left, ratio);
        for (std::int64_t c = left; c < left + Scaled(range.Width(), ratio); ++c)
          inGlyph[static_cast<std::size_t>(c)] = true;
      }
      const auto what = [&] {
        return testing::Message() << "marks " << static_cast<int>(marks.above) << "/" << static_cast<int>(marks.below)
                                  << " at " << ratio;
      };
      for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
          if (!inGlyph[static_cast<std::size_t>(x)]) {
            ASSERT_EQ(strip.pixel(x, y), kWhite) << what() << " column " << x;
          }
          const bool inBand = (y < top && marks.above != Mark::None) || (y >= bottom && marks.below != Mark::None);
          if (!inBand) {
            ASSERT_EQ(strip.pixel(x, y), plain.pixel(x, y)) << what() << " at " << x << "," << y;
          }
        }
      }
      for (int glyph = 0; glyph < static_cast<int>(kGlyphCount); ++glyph) {
        const Regions bare = RegionsOf(Columns(plain, glyph, ratio));
        const Regions marked = RegionsOf(Columns(strip, glyph, ratio));
        EXPECT_EQ(marked.ink, bare.ink + MarksCount(marks)) << what() << " glyph " << glyph;
        const int rings = (marks.above == Mark::Ring) + (marks.below == Mark::Ring);
        // At 1x the pen's slant may leave a ring's counter as two white pixels touching at a corner.
        EXPECT_GE(marked.counters, bare.counters + rings) << what() << " glyph " << glyph;
        EXPECT_LE(marked.counters, bare.counters + 2 * rings) << what() << " glyph " << glyph;
      }
    }
  }
}

// A strip whose every pixel says its column, and which of two strips it is.
QImage FixtureStrip(bool ringed) {
  QImage strip(StripWidthAt(1), kStripHeight, QImage::Format_RGB32);
  for (int r = 0; r < strip.height(); ++r) {
    for (int c = 0; c < strip.width(); ++c) strip.setPixel(c, r, qRgb(c & 0xff, c >> 8, ringed ? 1 : 0));
  }
  return strip;
}

struct Shown {
  int glyph;
  bool ringed;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// The glyphs along a picture drawn from the fixture strips, left to right.
std::vector<Shown> GlyphsShown(const QImage& picture) {
  std::vector<Shown> shown;
  for (int x = 0; x < picture.width(); ++x) {
    const QRgb pixel = picture.pixel(x, 10);
    if (pixel == kWhite) continue;
    const int column = qRed(pixel) + 256 * qGreen(pixel);
    for (std::size_t g = 0; g < kGlyphCount; ++g) {
      if (column == kGlyphRanges[g].left) shown.push_back({static_cast<int>(g), qBlue(pixel) == 1});
    }
  }
  return shown;
}

TEST(NumeralMarks, TheRingedStripGivesEachRenderingsUnitsEndInEitherOrder) {
  const QImage numerals = FixtureStrip(false);
  const QImage ringed = FixtureStrip(true);
  const struct {
    const char* digits;
    bool ring;
    bool highestFirst;
    std::vector<Shown> shown;
  } cases[] = {
      {"1207", false, false, {{7, false}, {0, false}, {2, false}, {1, false}}},
      {"1207", true, false, {{7, true}, {0, false}, {2, false}, {1, false}}},
      {"1207", true, true, {{1, false}, {2, false}, {0, false}, {7, true}}},
      {"1207", false, true, {{1, false}, {2, false}, {0, false}, {7, false}}},
      {"5", true, false, {{5, false}}},  // one digit: no ring
      {"15", true, false, {{5, true}, {1, false}, {5, true}, {12, false}}},
      {"10", true, true, {{1, false}, {0, true}, {12, false}}},  // the sign alone: no ring
      {"110", true, true, {{1, false}, {1, false}, {0, true}, {1, false}, {12, true}}},
  };
  for (const auto& c : cases) {
    QImage picture = BlankPicture();
    NumeralConventions conventions;
    conventions.ring = c.ring;
    conventions.highestFirst = c.highestFirst;
    DrawNumerals(c.digits, true, conventions, {ViewOf(numerals), ViewOf(ringed)}, kGlyphRanges, ViewOf(picture));
    EXPECT_EQ(GlyphsShown(picture), c.shown) << c.digits << " ring " << c.ring << " highest first " << c.highestFirst;
  }
}

TEST(NumeralMarks, TheDefaultConventionsDrawTheDefaultPicture) {
  for (const double ratio : {1.0, 1.5, 2.0}) {
    for (const bool base12 : {false, true}) {
      for (const bool marked : {false, true}) {
        NumeralConventions conventions;
        conventions.marked = marked;
        EXPECT_EQ(NumeralPicture("1107", base12, conventions, ratio), NumeralPicture("1107", base12, marked, ratio));
      }
    }
  }
}

// The ring and the lines as the window shows them: the units glyph's
// columns are the ringed strip's, the others the lined strip's.
TEST(NumeralMarks, APictureWithTheRingAndLinesCopiesEachGlyphFromItsStrip) {
  for (const double ratio : {1.0, 2.0}) {
    NumeralConventions conventions;
    conventions.SetMarks(NumeralMarks::Lines);
    conventions.ring = true;
    const QImage picture = NumeralPicture("27", true, conventions, ratio);
    const QImage lined = BuiltInStrip(ratio, NumeralStripMarks(true, NumeralMarks::Lines, false));
    const QImage ringed = BuiltInStrip(ratio, NumeralStripMarks(true, NumeralMarks::Lines, true));
    const std::array<std::pair<int, const QImage*>, 2> glyphs = {{{7, &ringed}, {2, &lined}}};
    int x = 2;
    for (const auto& [glyph, strip] : glyphs) {
      const QImage want = Columns(*strip, glyph, ratio);
      const QImage got = picture.copy(static_cast<int>(Scaled(x, ratio)), static_cast<int>(Scaled(2, ratio)),
                                      want.width(), want.height());
      EXPECT_EQ(got, want) << "glyph " << glyph << " at " << ratio;
      x += static_cast<int>(kGlyphRanges[static_cast<std::size_t>(glyph)].Width()) + 2;
    }
  }
}

// The outlines a PDF fills are the strips' ink: filled at four pixels a
// picture pixel, they ink some of every pixel that NumeralPicture inks
// solidly there, and half of none that it leaves white, numeral for numeral
// and mark for mark, in every convention. They differ only in the shades of
// the edges: the outline's chords cut up to a 25th of a picture pixel inside
// the outer curves, and the strips' edges are darker than the ink's true
// cover where the pen's overlapping hulls add up.
TEST(NumeralsInk, CoversThePicturesInkInEveryConvention) {
  constexpr double kRatio = 4;
  // The ink is (192, 0, 0) on white: green tells how much of a pixel it covers.
  const auto solid = [](QRgb pixel) { return qGreen(pixel) < 40; };
  const auto faint = [](QRgb pixel) { return qGreen(pixel) > 223; };
  const auto inked = [](QRgb pixel) { return qGreen(pixel) < 128; };
  const auto white = [](QRgb pixel) { return qGreen(pixel) == 255; };
  for (const char* digits : {"1207", "10", "a5b1", "9876543210"}) {
    for (const bool base12 : {true, false}) {
      for (unsigned set = 0; set < kNumeralConventionSets; ++set) {
        const NumeralConventions conventions = ConventionsOfIndex(set);
        const QImage picture = NumeralPicture(digits, base12, conventions, kRatio);
        QImage filled(picture.size(), QImage::Format_RGB32);
        filled.fill(Qt::white);
        QPainter painter(&filled);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kRatio, kRatio);
        painter.fillPath(NumeralsInk(PlaceNumerals(digits, base12, conventions), base12, conventions.Marks()),
                         QColor::fromRgb(kNumeralInk));
        painter.end();
        int ink = 0;
        int missing = 0;
        int stray = 0;
        for (int y = 0; y < picture.height(); ++y) {
          for (int x = 0; x < picture.width(); ++x) {
            ink += solid(picture.pixel(x, y));
            missing += solid(picture.pixel(x, y)) && faint(filled.pixel(x, y));
            stray += white(picture.pixel(x, y)) && inked(filled.pixel(x, y));
          }
        }
        EXPECT_GT(ink, 0);
        const std::string where =
            std::string(digits) + " in base " + (base12 ? "12" : "10") + ", set " + std::to_string(set);
        EXPECT_EQ(missing, 0) << where;
        EXPECT_EQ(stray, 0) << where;
      }
    }
  }
}

}  // namespace
}  // namespace velkaro
