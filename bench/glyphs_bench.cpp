// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numeral drawing next to QPainter drawing the same glyph rectangles.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <vector>

#include "glyphs/numerals_picture.hpp"

namespace {

// The same ten-digit number for both benchmarks, so that each draws the same ten glyphs.
constexpr std::string_view kTenDigits = "2147483647";

// The strips and the picture are made once, outside the timing; each iteration draws the same
// number again into the same picture.
void DrawNumberTenDigits(benchmark::State& state) {
  const velkaro::GlyphStrips strips = velkaro::BuiltInStrips();
  const velkaro::GlyphRanges& ranges = velkaro::kGlyphRanges;
  QImage picture = velkaro::BlankPicture();
  for (auto _ : state) {
    velkaro::DrawNumber(kTenDigits, false, true, strips, ranges, picture);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(DrawNumberTenDigits);

void QPainterDrawImageTenGlyphs(benchmark::State& state) {
  const QImage& strip = velkaro::BuiltInStrip(1, false, true);
  const velkaro::GlyphRanges& ranges = velkaro::kGlyphRanges;
  struct Blit {
    QRect from;
    QPoint to;
  };
  std::vector<Blit> blits;
  int x = 2;
  // Walks from the last digit to the first: the last digit's glyph lands at x = 2, and each next
  // one follows after the width of the one before and a gap of 2 pixels.
  for (auto it = kTenDigits.rbegin(); it != kTenDigits.rend(); ++it) {
    const velkaro::GlyphRange range = ranges[static_cast<std::size_t>(*it - '0')];
    const int width = range.right - range.left;
    blits.push_back({QRect(range.left, 0, width, velkaro::kStripHeight), QPoint(x, 2)});
    x += width + 2;
  }
  QImage picture = velkaro::BlankPicture();
  for (auto _ : state) {
    // The white fill gives every iteration a blank picture, and end() finishes the painting before
    // its bits are read.
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), Qt::white);
    for (const Blit& blit : blits) painter.drawImage(blit.to, strip, blit.from);
    painter.end();
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(QPainterDrawImageTenGlyphs);

}  // namespace
