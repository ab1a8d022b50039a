// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the strips the web page draws its numerals from into a folder: the
// plain strip and every mark layer at each device pixel ratio the page draws
// at, as glyphs@<ratio>x.png and marks-<layer>@<ratio>x.png. The page lays a
// layer over the plain strip as the engine does; this checks that this gives
// every strip a picture takes, pixel for pixel, as velkaro-cli draws them.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <array>
#include <cstdio>

#include "glyphs/glyph_art.hpp"
#include "glyphs/numerals_drawing.hpp"
#include "glyphs/numerals_picture.hpp"

namespace {

using namespace velkaro;

// The page's ratios: its numerals at 1x to 2.5x of the window's size on
// screens of 1x to 2x and more, each drawn at the ratio nearest the screen's
// pixels. Quarters up to 2, halves above, where a step is a smaller share.
constexpr std::array kRatios = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};
static_assert(kRatios.front() == 1.0 && kRatios.back() == kMaxPictureRatio);

QImage Composed(StripMarks marks, double ratio) {
  QImage strip = DrawGlyphStrip(StripMarks{}, ratio);
  for (const MarkLayer& layer : kMarkLayers) {
    if ((layer.above ? marks.above : marks.below) == layer.mark) {
      LayOver(ViewOf(strip), ViewOf(DrawMarkLayer(layer, ratio)));
    }
  }
  return strip;
}

// The strip with a palette of its own colours, so no pixel changes: the ink's blends with white are
// few, and a palette's file a fraction of an RGB one's.
QImage Paletted(const QImage& image) {
  QList<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!colours.contains(image.pixel(x, y))) colours.append(image.pixel(x, y));
    }
  }
  if (colours.size() > 256) return image.convertToFormat(QImage::Format_RGB888);
  return image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: web-strips FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QDir().mkpath(folder.path());
  bool written = true;
  auto write = [&](const QString& name, const QImage& image) {
    if (Paletted(image).save(folder.filePath(name))) return;
    std::fprintf(stderr, "web-strips: cannot write %s\n", qPrintable(folder.filePath(name)));
    written = false;
  };
  for (const double ratio : kRatios) {
    const QString suffix = QStringLiteral("@%1x.png").arg(ratio);
    for (const bool base12 : {false, true}) {
      for (const NumeralMarks marks : {NumeralMarks::Dots, NumeralMarks::Lines, NumeralMarks::None}) {
        for (const bool ringed : {false, true}) {
          const StripMarks strip = NumeralStripMarks(base12, marks, ringed);
          if (Composed(strip, ratio) != DrawGlyphStrip(strip, ratio).convertToFormat(QImage::Format_RGB32)) {
            std::fprintf(stderr, "web-strips: at %g the layers do not make the strip a picture takes\n", ratio);
            return 1;
          }
        }
      }
    }
    write("glyphs" + suffix, DrawGlyphStrip(StripMarks{}, ratio));
    for (const MarkLayer& layer : kMarkLayers) {
      write(QStringLiteral("marks-%1")
                    .arg(QLatin1StringView(layer.name.data(), static_cast<qsizetype>(layer.name.size()))) +
                suffix,
            DrawMarkLayer(layer, ratio));
    }
  }
  return written ? 0 : 1;
}
