#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstdlib>

#include "glyph_art.hpp"
#include "resource_files.hpp"
#include "glyph_table.hpp"
#include "numeral_picture.hpp"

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

TEST(GlyphStrips, CommittedFilesAreWhatTheGeneratorDraws) {
  for (const GlyphStripFile& file : kGlyphStripFiles) {
    const QImage committed = Committed(file.name);
    ASSERT_FALSE(committed.isNull()) << file.name;
    EXPECT_EQ(committed, DrawGlyphStrip(file.marks, file.scale)) << file.name << ": run draw-resources resources";
  }
}

TEST(Icons, CommittedFilesAreWhatTheGeneratorDraws) {
  for (const IconFile& file : kIconFiles) {
    const QImage committed(QString(VELKARO_SOURCE_DIR) + "/resources/" + file.name);
    ASSERT_EQ(committed.size(), QSize(file.size, file.size)) << file.name;
    EXPECT_EQ(committed.convertToFormat(QImage::Format_ARGB32), DrawIcon(file.icon, file.size)) << file.name;
  }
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
      for (int c = range.left * file.scale; c < range.right * file.scale; ++c) inGlyph[static_cast<std::size_t>(c)] = true;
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

TEST(GlyphStrips, TheProgramEmbedsTheCommittedFiles) {
  EXPECT_EQ(BuiltInStrips().plain, Committed("glyphs.png"));
  EXPECT_EQ(BuiltInStrips().decimal, Committed("glyphs10.png"));
  EXPECT_EQ(BuiltInStrips().duodecimal, Committed("glyphs12.png"));
  EXPECT_EQ(BuiltInStrips(2).duodecimal, Committed("glyphs12@2x.png"));
}

}  // namespace
}  // namespace velkaro
