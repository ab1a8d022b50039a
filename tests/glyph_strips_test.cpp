// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <vector>

#include "glyphs/embedded_pictures.hpp"
#include "glyphs/glyph_art.hpp"
#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_picture.hpp"
#include "tests/picture_regions.hpp"
#include "tools/resource_files.hpp"

namespace velkaro {
namespace {

QImage Committed(const char* name) {
  const QDir resources(QString(VELKARO_SOURCE_DIR) + "/resources");
  return QImage(resources.filePath(name)).convertToFormat(QImage::Format_RGB32);
}

bool IsInkOrBlend(QRgb pixel) {
  // White blended toward RGB 192,0,0: green equals blue, and red falls
  // from 255 to 192 as they fall from 255 to 0.
  const int g = qGreen(pixel);
  const int expectedRed = 255 - (63 * (255 - g) + 127) / 255;
  return g == qBlue(pixel) && std::abs(qRed(pixel) - expectedRed) <= 1;
}

// The largest difference of one channel between two pictures of one size. The
// antialiased icons are blended by Qt's SIMD code, whose rounding differs by
// one unit between processors: a test of the drawing must not fail on that.
int LargestChannelDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

TEST(GlyphStrips, CommittedFilesAreWhatTheGeneratorDraws) {
  for (const GlyphStripFile& file : kGlyphStripFiles) {
    const QImage committed = Committed(file.name);
    ASSERT_FALSE(committed.isNull()) << file.name;
    EXPECT_EQ(committed, DrawGlyphStrip(file.marks, file.scale)) << file.name << ": run draw-resources resources";
  }
}

TEST(MarkLayers, CommittedFilesAreWhatTheGeneratorDraws) {
  for (const MarkLayer& layer : kMarkLayers) {
    for (const int scale : kMarkLayerScales) {
      const QString name = MarkLayerFile(layer, scale);
      const QImage committed = Committed(qPrintable(name));
      ASSERT_FALSE(committed.isNull()) << name.toStdString();
      EXPECT_EQ(committed, DrawMarkLayer(layer, scale)) << name.toStdString() << ": run draw-resources resources";
    }
  }
}

// The web page has only the plain strip and the layers: laid over it, they
// must give every strip a picture takes exactly as the desktop draws it.
TEST(MarkLayers, LaidOverThePlainStripTheyMakeEveryStripAPictureTakes) {
  for (const int scale : kMarkLayerScales) {
    const QImage plain = Committed(scale == 1 ? "glyphs.png" : "glyphs@2x.png");
    for (const bool base12 : {false, true}) {
      for (const NumeralMarks marks : {NumeralMarks::Dots, NumeralMarks::Lines, NumeralMarks::None}) {
        for (const bool ringed : {false, true}) {
          const StripMarks wanted = NumeralStripMarks(base12, marks, ringed);
          QImage composed = plain;
          for (const bool above : {true, false}) {
            const int layer = MarkLayerIndex(above ? wanted.above : wanted.below, above);
            if (layer < 0) continue;
            const QImage over =
                Committed(qPrintable(MarkLayerFile(kMarkLayers[static_cast<std::size_t>(layer)], scale)));
            LayOver(ViewOf(composed), ViewOf(over));
          }
          EXPECT_EQ(composed, BuiltInStrip(scale, wanted))
              << "base " << (base12 ? 12 : 10) << ", marks " << static_cast<int>(marks) << ", ringed " << ringed
              << ", at " << scale << "x";
        }
      }
    }
  }
}

TEST(GlyphStrips, TheGridSheetInTheDocumentationIsWhatTheGeneratorDraws) {
  const QImage committed(QString(VELKARO_SOURCE_DIR) + "/docs/" + kGlyphSheetFile);
  EXPECT_EQ(committed.convertToFormat(QImage::Format_RGB32), DrawGlyphSheet()) << "run draw-resources resources docs";
}

TEST(Icons, CommittedFilesAreWhatTheGeneratorDraws) {
  std::vector<std::pair<QString, IconFile>> files;
  for (const IconFile& file : kLinkIconFiles) files.push_back({file.name, file});
  for (const int size : kAppIconSizes) files.push_back({AppIconFile(size), {"", Icon::Window, size}});
  for (const auto& [name, file] : files) {
    const QImage committed(QString(VELKARO_SOURCE_DIR) + "/resources/" + name);
    ASSERT_EQ(committed.size(), QSize(file.size, file.size)) << name.toStdString();
    EXPECT_LE(
        LargestChannelDifference(committed.convertToFormat(QImage::Format_ARGB32), DrawIcon(file.icon, file.size)), 1)
        << name.toStdString() << ": run draw-resources resources";
  }
  QFile svg(QString(VELKARO_SOURCE_DIR) + "/resources/" + kScalableAppIcon);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_EQ(svg.readAll(), AppIconSvg()) << "run draw-resources resources";
}

TEST(GlyphStrips, SizeColoursAndColumns) {
  const GlyphRanges& ranges = kGlyphRanges;
  for (const GlyphStripFile& file : kGlyphStripFiles) {
    const QImage strip = Committed(file.name);
    QFile png(QString(VELKARO_SOURCE_DIR) + "/resources/" + file.name);
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    const QByteArray header = png.read(26);
    EXPECT_EQ(header.mid(24, 2), QByteArray("\x08\x02", 2)) << file.name << ": 8-bit RGB, 24 bits per pixel";
    ASSERT_EQ(strip.size(), QSize(kStripWidth * file.scale, kStripHeight * file.scale)) << file.name;
    std::vector<bool> inGlyph(static_cast<std::size_t>(strip.width()), false);
    for (const GlyphRange& range : ranges) {
      for (int c = range.left * file.scale; c < range.right * file.scale; ++c)
        inGlyph[static_cast<std::size_t>(c)] = true;
    }
    int inked = 0;
    for (int y = 0; y < strip.height(); ++y) {
      for (int x = 0; x < strip.width(); ++x) {
        const QRgb pixel = strip.pixel(x, y);
        ASSERT_TRUE(IsInkOrBlend(pixel)) << file.name << " at " << x << "," << y;
        if (!inGlyph[static_cast<std::size_t>(x)]) {
          ASSERT_EQ(pixel, qRgb(255, 255, 255)) << file.name << " column " << x;
        }
        if (pixel == qRgb(192, 0, 0)) ++inked;
      }
    }
    EXPECT_GT(inked, 300 * file.scale * file.scale) << file.name;
  }
}

TEST(GlyphStrips, EveryGlyphHasInkAndTheMarkedStripsDifferOnlyByTheirDots) {
  const GlyphRanges& ranges = kGlyphRanges;
  const QImage plain = Committed("glyphs.png");
  const QImage above = Committed("glyphs10.png");
  const QImage below = Committed("glyphs12.png");
  for (const GlyphRange& range : ranges) {
    int ink = 0;
    for (int y = 0; y < kStripHeight; ++y) {
      for (int x = range.left; x < range.right; ++x) {
        ink += plain.pixel(x, y) != qRgb(255, 255, 255);
        // The dots stand in the top rows above the glyphs, or the bottom rows below them.
        if (y > 6) {
          ASSERT_EQ(above.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
        }
        if (y < 40) {
          ASSERT_EQ(below.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
        }
      }
    }
    EXPECT_GT(ink, 40) << range.left;
  }
  EXPECT_NE(above, plain);
  EXPECT_NE(below, plain);
}

TEST(EmbeddedPictures, EachIsItsCommittedFilePixelForPixel) {
  // Compared as ARGB32: a picture with transparency stored as RGB32 differs there.
  constexpr QImage::Format kCompared = QImage::Format_ARGB32;
  std::set<QImage::Format> formats;
  for (const EmbeddedPicture& picture : kEmbeddedPictures) {
    const QString name = QString::fromUtf8(picture.name.data(), static_cast<qsizetype>(picture.name.size()));
    const QImage committed(QString(VELKARO_SOURCE_DIR) + "/resources/" + name);
    ASSERT_FALSE(committed.isNull()) << name.toStdString();
    EXPECT_EQ(EmbeddedImage(picture).convertToFormat(kCompared), committed.convertToFormat(kCompared))
        << name.toStdString();
    formats.insert(picture.format);
  }
  // The strips are opaque, the icons are not: both ways of storing are in use, and so tested.
  EXPECT_EQ(formats, (std::set{QImage::Format_RGB32, QImage::Format_ARGB32}));
  EXPECT_TRUE(EmbeddedImage("no such picture.png").isNull());
}

TEST(GlyphStrips, TheProgramsStripsAreTheCommittedFiles) {
  EXPECT_EQ(BuiltInStrips().plain, Committed("glyphs.png"));
  EXPECT_EQ(BuiltInStrips().decimal, Committed("glyphs10.png"));
  EXPECT_EQ(BuiltInStrips().duodecimal, Committed("glyphs12.png"));
  EXPECT_EQ(BuiltInStrips(2).duodecimal, Committed("glyphs12@2x.png"));
}

// How much of a pixel the ink covers, from 0 (white) to 1 (the full red).
double Coverage(QRgb pixel) { return (255 - qGreen(pixel)) / 255.0; }

// One glyph's columns of a strip, at `scale` times 1x.
QImage GlyphOfStrip(const QImage& strip, int glyph, int scale) {
  const GlyphRange range = kGlyphRanges[static_cast<std::size_t>(glyph)];
  return strip.copy(range.left * scale, 0, static_cast<int>(range.Width()) * scale, strip.height());
}

int EnclosedWhiteRegions(const QImage& glyph) { return RegionsOf(glyph).counters; }
int InkPieces(const QImage& glyph) { return RegionsOf(glyph).ink; }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

TEST(GlyphShapes, CountersStayOpenAndClosedBowsStayClosed) {
  // A hook whose tip runs into the next downstroke, or 11's curls fused, encloses a counter;
  // a bow of 8 or 9 or the bowl of twelve filled with ink loses one.
  constexpr std::array<int, kGlyphCount> kEnclosed = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 1};
  for (const GlyphStripFile& file : kGlyphStripFiles) {
    const QImage strip = Committed(file.name);
    for (int glyph = 0; glyph < static_cast<int>(kGlyphCount); ++glyph) {
      EXPECT_EQ(EnclosedWhiteRegions(GlyphOfStrip(strip, glyph, file.scale)),
                kEnclosed[static_cast<std::size_t>(glyph)])
          << file.name << " glyph " << glyph;
    }
  }
}

TEST(GlyphShapes, EveryDotStandsApartFromItsGlyph) {
  // A dot touching its glyph joins its ink: the marked glyph then has no more pieces than the plain one.
  for (const double ratio : {1.0, 1.5, 2.0}) {
    const GlyphStrips strips = BuiltInStrips(ratio);
    for (int glyph = 0; glyph < static_cast<int>(kGlyphCount); ++glyph) {
      const GlyphRange range = kGlyphRanges[static_cast<std::size_t>(glyph)];
      auto columns = [&](const QImage& strip) {
        return strip.copy(static_cast<int>(Scaled(range.left, ratio)), 0,
                          static_cast<int>(Scaled(range.Width(), ratio)), strip.height());
      };
      const int plain = InkPieces(columns(strips.plain));
      EXPECT_EQ(InkPieces(columns(strips.decimal)), plain + 1) << "glyph " << glyph << " at " << ratio;
      EXPECT_EQ(InkPieces(columns(strips.duodecimal)), plain + 1) << "glyph " << glyph << " at " << ratio;
    }
  }
}

TEST(GlyphShapes, StemsAreFullAndBarsAreHairlines) {
  for (const int scale : {1, 2}) {
    const QImage strip = Committed(scale == 1 ? "glyphs.png" : "glyphs@2x.png");
    // Across the stems of 4 to 9: the ink of the leftmost stroke along a row,
    // between the x-height and the baseline, where nothing else is in the way of the stem.
    std::vector<double> stems;
    for (int glyph = 4; glyph <= 9; ++glyph) {
      const QImage g = GlyphOfStrip(strip, glyph, scale);
      for (int y = 20 * scale; y < 27 * scale; ++y) {
        double width = 0;
        int x = 0;
        while (x < g.width() && Coverage(g.pixel(x, y)) == 0) ++x;
        for (; x < g.width() && Coverage(g.pixel(x, y)) > 0; ++x) width += Coverage(g.pixel(x, y));
        stems.push_back(width / scale);
      }
    }
    // Through the bars of 1 to 3: the ink of the topmost stroke down a column.
    std::vector<double> bars;
    for (int glyph = 1; glyph <= 3; ++glyph) {
      const QImage g = GlyphOfStrip(strip, glyph, scale);
      for (int x = 0; x < g.width(); ++x) {
        double thickness = 0;
        int y = 0;
        while (y < g.height() && Coverage(g.pixel(x, y)) == 0) ++y;
        for (; y < g.height() && Coverage(g.pixel(x, y)) > 0; ++y) thickness += Coverage(g.pixel(x, y));
        if (thickness > 0) bars.push_back(thickness / scale);
      }
    }
    EXPECT_GE(Median(stems), 2.0 * Median(bars))
        << "at " << scale << "x: stems " << Median(stems) << ", bars " << Median(bars);
  }
}

TEST(GlyphShapes, TenLeansFromItsHeadAtTheUpperRightDownToTheLeft) {
  const QImage ten = GlyphOfStrip(Committed("glyphs.png"), 10, 1);
  auto centre = [&](int top, int bottom) {
    double ink = 0;
    double moment = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < ten.width(); ++x) {
        ink += Coverage(ten.pixel(x, y));
        moment += x * Coverage(ten.pixel(x, y));
      }
    }
    return moment / ink;
  };
  EXPECT_GT(centre(6, 14), centre(22, 30) + 3.0);  // the head stands well right of the foot
}

TEST(GlyphStrips, DrawnAtOtherRatiosKeepEveryGlyphInsideItsScaledColumns) {
  for (const double ratio : {1.25, 1.5, 3.0}) {
    for (const GlyphMarks marks : {GlyphMarks::None, GlyphMarks::DotAbove, GlyphMarks::DotBelow}) {
      const QImage strip = DrawGlyphStrip(marks, ratio);
      ASSERT_EQ(strip.size(), QSize(StripWidthAt(ratio), static_cast<int>(Scaled(kStripHeight, ratio))));
      std::vector<int> glyphAt(static_cast<std::size_t>(strip.width()), -1);
      for (std::size_t g = 0; g < kGlyphCount; ++g) {
        const std::int64_t left = Scaled(kGlyphRanges[g].left, ratio);
        for (std::int64_t c = left; c < left + Scaled(kGlyphRanges[g].Width(), ratio); ++c) {
          glyphAt[static_cast<std::size_t>(c)] = static_cast<int>(g);
        }
      }
      std::vector<int> inkPerGlyph(kGlyphCount, 0);
      for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
          const QRgb pixel = strip.pixel(x, y);
          ASSERT_TRUE(IsInkOrBlend(pixel)) << ratio << " at " << x << "," << y;
          if (glyphAt[static_cast<std::size_t>(x)] < 0) {
            ASSERT_EQ(pixel, qRgb(255, 255, 255)) << ratio << " column " << x;
          } else if (pixel == qRgb(192, 0, 0)) {
            ++inkPerGlyph[static_cast<std::size_t>(glyphAt[static_cast<std::size_t>(x)])];
          }
        }
      }
      for (std::size_t g = 0; g < kGlyphCount; ++g) EXPECT_GT(inkPerGlyph[g], 20) << ratio << " glyph " << g;
    }
  }
}

}  // namespace
}  // namespace velkaro
