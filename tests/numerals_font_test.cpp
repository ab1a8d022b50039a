// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numerals font as browsers and desktops take it: the sanitizer that
// browsers run accepts it, fontconfig lists every character we write, and
// HarfBuzz sets our numerals texts as the picture draws the same numbers.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "glyphs/glyph_art.hpp"
#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "glyphs/numerals_picture.hpp"
#include "glyphs/numerals_writer.hpp"

namespace velkaro {
namespace {

struct ProgramRun {
  int status = -1;
  QString output;
};

ProgramRun RunProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

TEST(NumeralsFont, TheSanitizerBrowsersRunAcceptsBothFiles) {
  for (const char* font : {VELKARO_NUMERALS_FONT, VELKARO_NUMERALS_WOFF2}) {
    const ProgramRun run = RunProgram(VELKARO_OTS_SANITIZE, {font});
    EXPECT_EQ(run.status, 0) << font << ": " << run.output.toStdString();
  }
}

TEST(NumeralsFont, FontconfigListsItsNameAndEveryCharacterWeWrite) {
  const ProgramRun run = RunProgram(VELKARO_FC_SCAN, {"--format", "%{family}\n%{charset}\n", VELKARO_NUMERALS_FONT});
  ASSERT_EQ(run.status, 0) << run.output.toStdString();
  const QStringList lines = run.output.split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], "Velkaro Numerals");
  // The charset as fontconfig writes it: hexadecimal code points and ranges.
  std::set<char32_t> listed;
  for (const QString& item : lines[1].split(' ', Qt::SkipEmptyParts)) {
    const QStringList ends = item.split('-');
    for (uint c = ends.front().toUInt(nullptr, 16); c <= ends.back().toUInt(nullptr, 16); ++c) listed.insert(c);
  }
  std::set<char32_t> written = {U' ',           kMinusSign,     kDotAboveMark, kDotBelowMark,
                                kLineAboveMark, kLineBelowMark, kUnitsRing};
  for (char32_t c = kFirstNumeral; c <= kTwelveSign; ++c) written.insert(c);
  EXPECT_EQ(listed, written);
}

// Ink: a pixel covered half or more, in our dark red or HarfBuzz's black.
bool Inked(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGreen(image.pixel(x, y)) < 128;
}

bool InkedNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (Inked(image, x + dx, y + dy)) return true;
    }
  }
  return false;
}

// The columns that hold a rendering's ink, the first and past the last.
struct Columns {
  int first = -1;
  int end = -1;
};

bool ColumnInked(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y) {
    if (Inked(image, x, y)) return true;
  }
  return false;
}

// The ink of a numerals line up to the space between its renderings (a
// white run of that many columns or more at 1x), and then of the second rendering.
constexpr int kRenderingsApart = 8;

std::vector<Columns> Renderings(const QImage& image, int ratio) {
  std::vector<Columns> renderings;
  int white = kRenderingsApart * ratio;
  for (int x = 0; x < image.width(); ++x) {
    if (!ColumnInked(image, x)) {
      ++white;
      continue;
    }
    if (white >= kRenderingsApart * ratio) renderings.push_back({x, x + 1});
    renderings.back().end = x + 1;
    white = 0;
  }
  return renderings;
}

// The tolerance: every ink pixel of either lies within one pixel of ink in
// the other, the text moved `shift` columns right and `down` rows down.
// Returns the ink pixels, in the columns of both renderings, that do not.
int StrayInk(const QImage& picture, Columns drawn, const QImage& text, Columns typeset, int shift, int down) {
  int stray = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = std::min(drawn.first, typeset.first + shift); x < std::max(drawn.end, typeset.end + shift); ++x) {
      if (Inked(picture, x, y) && !InkedNear(text, x - shift, y - down)) ++stray;
      if (Inked(text, x - shift, y - down) && !InkedNear(picture, x, y)) ++stray;
    }
  }
  return stray;
}

// A text's code points, for the failure messages.
std::string CodePoints(const std::string& text) {
  std::string points;
  for (const uint c : QString::fromStdString(text).toUcs4())
    points += QString(" U+%1").arg(c, 4, 16, QChar('0')).toUpper().toStdString();
  return points;
}

std::string DigitsOf(std::uint64_t n, bool base12) {
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, n, base12 ? 12 : 10).ptr;
  return {digits, end};
}

// The picture as the font sets it: an unmarked text does not say its base,
// and the font rings it as in base 12, as the reader reads it.
QImage PictureAsSet(const std::string& digits, bool base12, const NumeralConventions& conventions, int ratio) {
  const bool ringAsInBase12 = base12 || conventions.Marks() == NumeralMarks::None;
  QImage picture = BlankPicture(ratio, NumeralsPictureWidth(digits, base12));
  const NumeralStripViews strips = {
      ViewOf(BuiltInStrip(ratio, NumeralStripMarks(base12, conventions.Marks(), false))),
      ViewOf(BuiltInStrip(ratio, NumeralStripMarks(ringAsInBase12, conventions.Marks(), conventions.ring)))};
  DrawNumerals(digits, base12, conventions, strips, kGlyphRanges, ViewOf(picture), ratio);
  return picture;
}

// Set at 32 pixels to the em, the font is the size of the picture at 1x (at
// 64 of the picture at 2x), which copies the strip 2 columns right and 2 rows
// down: the text's baseline is the line's ascent down, the picture's the
// strip's baseline and those 2 rows.
constexpr int kFontPixels = 32;
const int kLineRows = NumeralsTextLine().Rows();
constexpr int kPictureLeft = 2;
constexpr int kPictureTop = 2;
const int kTextDown = kPictureTop + static_cast<int>(kGlyphBaseline) - NumeralsTextLine().ascent;

// HarfBuzz's setting of `lines` in the font at `pixels` to the em, black on
// white, with no margin; a null image, and a failure, where hb-view fails.
QImage SetInTheFont(const QString& lines, int pixels, const QTemporaryDir& scratch) {
  const QString textFile = scratch.filePath("text.txt");
  const QString pngFile = scratch.filePath("text.png");
  QFile file(textFile);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(lines.toUtf8()) < 0) {
    ADD_FAILURE() << "cannot write " << textFile.toStdString();
    return {};
  }
  file.close();
  const ProgramRun run =
      RunProgram(VELKARO_HB_VIEW, {"--font-file", VELKARO_NUMERALS_FONT, "--font-size", QString::number(pixels),
                                   "--margin", "0", "--text-file", textFile, "--output-file", pngFile});
  if (run.status != 0) {
    ADD_FAILURE() << "hb-view: " << run.output.toStdString();
    return {};
  }
  return QImage(pngFile).convertToFormat(QImage::Format_RGB32);
}

// At 1x and 2x, both bases, every convention (the sign changes no
// magnitude), a table of numbers: one digit, the first of two, the twelves
// digit 1 (the second rendering), zeros, the longest.
TEST(NumeralsFont, HarfBuzzSetsTheTextsAsThePictureDrawsThem) {
  constexpr std::uint64_t kNumbers[] = {0,   5,   9,    10,   11,   12,   13,   22,         100,       143,
                                        144, 156, 1000, 1728, 2023, 2047, 9999, 2147483647, 4294967295};
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  int compared = 0;
  for (const int ratio : {1, 2}) {
    for (const bool base12 : {false, true}) {
      for (unsigned set = 0; set < kNumeralConventionSets; ++set) {
        const NumeralConventions conventions = ConventionsOfIndex(set);
        if (conventions.sign) continue;
        QString lines;
        for (const std::uint64_t n : kNumbers)
          lines += QString::fromStdString(NumeralsText(n, false, base12, conventions)) + '\n';
        const QImage setting = SetInTheFont(lines, kFontPixels * ratio, scratch);
        const int lineRows = kLineRows * ratio;
        ASSERT_EQ(setting.height(), lineRows * static_cast<int>(std::size(kNumbers)));
        for (std::size_t i = 0; i < std::size(kNumbers); ++i) {
          const std::string digits = DigitsOf(kNumbers[i], base12);
          const QImage picture = PictureAsSet(digits, base12, conventions, ratio);
          const QImage line = setting.copy(0, lineRows * static_cast<int>(i), setting.width(), lineRows);
          const std::vector<Columns> drawn = Renderings(picture, ratio);
          const std::vector<Columns> typeset = Renderings(line, ratio);
          const std::string what = digits + (base12 ? " in base 12" : " in base 10") + " at " + std::to_string(ratio) +
                                   "x, conventions " + std::to_string(set) + ":" +
                                   CodePoints(NumeralsText(kNumbers[i], false, base12, conventions));
          ASSERT_EQ(drawn.size(), typeset.size()) << what;
          // The first rendering in the same columns; the second, which the picture
          // sets in the middle of its box, from its first ink.
          for (std::size_t r = 0; r < drawn.size(); ++r) {
            const int shift = r == 0 ? kPictureLeft * ratio : drawn[r].first - typeset[r].first;
            EXPECT_EQ(StrayInk(picture, drawn[r], line, typeset[r], shift, kTextDown * ratio), 0)
                << what << ", rendering " << r;
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 0);
}

bool RowInked(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x) {
    if (Inked(image, x, y)) return true;
  }
  return false;
}

// The ink of `lines` in rows [from, to) that `line` set alone `down` rows lower does not have.
int InkNotOf(const QImage& lines, int from, int to, const QImage& line, int down) {
  int ink = 0;
  for (int y = std::max(from, 0); y < std::min(to, lines.height()); ++y) {
    for (int x = 0; x < lines.width(); ++x) ink += Inked(lines, x, y) && !Inked(line, x, y - down);
  }
  return ink;
}

// Two lines of numerals with every mark above and below (the ring below as
// base 10 writes it, after a mark above), set one under the other as a text
// in the font is: no ink of either line within the other's mark band, the
// rows from its glyphs' ink out past its marks' ink by as much white as lies
// between the two. So a ring or a dot reads as its own line's.
TEST(NumeralsFont, LinesLeaveRoomForTheMarksAboveAndBelow) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const std::u32string marks[] = {{kDotAboveMark},  {kDotBelowMark}, {kLineAboveMark},
                                  {kLineBelowMark}, {kUnitsRing},    {kUnitsRing, kDotAboveMark}};
  std::u32string plain;
  std::u32string marked;
  for (char32_t numeral = kFirstNumeral; numeral <= kTwelveSign; ++numeral) {
    plain += numeral;
    for (const std::u32string& mark : marks) marked += numeral + mark;
  }
  const QString markedLine = QString::fromStdU32String(marked);
  const QImage glyphs = SetInTheFont(QString::fromStdU32String(plain), kFontPixels, scratch);
  const QImage line = SetInTheFont(markedLine, kFontPixels, scratch);
  const QImage lines = SetInTheFont(markedLine + '\n' + markedLine, kFontPixels, scratch);
  ASSERT_FALSE(glyphs.isNull() || line.isNull() || lines.isNull());
  ASSERT_EQ(glyphs.height(), line.height());
  std::vector<int> glyphRows;
  std::vector<int> inkRows;
  for (int y = 0; y < line.height(); ++y) {
    if (RowInked(glyphs, y)) glyphRows.push_back(y);
    if (RowInked(line, y)) inkRows.push_back(y);
  }
  ASSERT_FALSE(glyphRows.empty());
  const int glyphsTop = glyphRows.front();
  const int glyphsEnd = glyphRows.back() + 1;
  // The white between the marks and the glyphs, on each side.
  const auto lastAbove = std::find_if(inkRows.rbegin(), inkRows.rend(), [&](int y) { return y < glyphsTop; });
  const auto firstBelow = std::find_if(inkRows.begin(), inkRows.end(), [&](int y) { return y >= glyphsEnd; });
  ASSERT_TRUE(lastAbove != inkRows.rend() && firstBelow != inkRows.end());
  const int bandTop = inkRows.front() - (glyphsTop - *lastAbove - 1);
  const int bandEnd = inkRows.back() + 1 + (*firstBelow - glyphsEnd);
  const int pitch = lines.height() - line.height();
  ASSERT_GT(pitch, 0);
  EXPECT_EQ(InkNotOf(lines, glyphsEnd, bandEnd, line, 0), 0) << "the second line's ink under the first's marks";
  EXPECT_EQ(InkNotOf(lines, pitch + bandTop, pitch + glyphsTop, line, pitch), 0)
      << "the first line's ink over the second's marks";
  // The line the font gives is the one the outlines tool asks for.
  EXPECT_EQ(pitch, kLineRows);
}

// "-" before a negative number: on its own advance, the numerals after it as
// they are without it, its ink a bar above the baseline.
TEST(NumeralsFont, TheSignStandsBeforeTheNumeralsItSigns) {
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  NumeralConventions conventions;
  conventions.sign = true;
  const QString numerals = QString::fromStdString(NumeralsText(2023, false, true, conventions));
  const QString signed_ = QString::fromStdString(NumeralsText(2023, true, true, conventions));
  ASSERT_EQ(signed_, "-" + numerals);
  const QImage sign = SetInTheFont("-", kFontPixels, scratch);
  const QImage plain = SetInTheFont(numerals, kFontPixels, scratch);
  const QImage both = SetInTheFont(signed_, kFontPixels, scratch);
  ASSERT_FALSE(sign.isNull() || plain.isNull() || both.isNull());
  const int advance = sign.width();
  ASSERT_EQ(both.width(), advance + plain.width());
  EXPECT_EQ(both.copy(advance, 0, plain.width(), plain.height()), plain);
  int ink = 0;
  for (int y = 0; y < both.height(); ++y) {
    for (int x = 0; x < advance; ++x) {
      if (!Inked(both, x, y)) continue;
      ++ink;
      EXPECT_LT(y, kGlyphBaseline) << x << ", " << y;
      EXPECT_GT(y, kGlyphBaseline / 2) << x << ", " << y;
    }
  }
  EXPECT_GT(ink, 0);
}

}  // namespace
}  // namespace velkaro
