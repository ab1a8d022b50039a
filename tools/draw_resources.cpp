// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the generated resources into a folder: the plain, decimal and
// duodecimal glyph strips and the mark layers at single and double size, the application icon
// (PNGs for the icon theme and an SVG) and the link icons; and, given a
// second folder, the 4x sheet of the glyphs on their grid there.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "glyphs/glyph_art.hpp"
#include "tools/resource_files.hpp"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 2 && arguments.size() != 3) {
    std::fprintf(stderr, "usage: draw-resources RESOURCES [DOCS]\n");
    return 2;
  }
  const QDir folder(arguments[1]);
  bool written = true;
  auto pathFor = [&](const QString& name) {
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    return path;
  };
  auto fail = [&](const QString& path) {
    std::fprintf(stderr, "draw-resources: cannot write %s\n", qPrintable(path));
    written = false;
  };
  auto write = [&](const QString& name, const QImage& image) {
    const QString path = pathFor(name);
    if (!image.save(path)) fail(path);
  };
  for (const velkaro::GlyphStripFile& file : velkaro::kGlyphStripFiles) {
    write(file.name, velkaro::DrawGlyphStrip(file.marks, file.scale).convertToFormat(QImage::Format_RGB888));
  }
  for (const velkaro::MarkLayer& layer : velkaro::kMarkLayers) {
    for (const int scale : velkaro::kMarkLayerScales) {
      write(velkaro::MarkLayerFile(layer, scale),
            velkaro::DrawMarkLayer(layer, scale).convertToFormat(QImage::Format_RGB888));
    }
  }
  for (const velkaro::IconFile& file : velkaro::kLinkIconFiles)
    write(file.name, velkaro::DrawIcon(file.icon, file.size));
  for (const int size : velkaro::kAppIconSizes) {
    write(velkaro::AppIconFile(size), velkaro::DrawIcon(velkaro::Icon::Window, size));
  }

  const QString svgPath = pathFor(velkaro::kScalableAppIcon);
  QFile svg(svgPath);
  if (!svg.open(QIODevice::WriteOnly) || svg.write(velkaro::AppIconSvg()) < 0 || !svg.flush()) fail(svgPath);
  if (arguments.size() == 3) {
    const QString sheet = QDir(arguments[2]).filePath(velkaro::kGlyphSheetFile);
    if (!velkaro::DrawGlyphSheet().convertToFormat(QImage::Format_RGB888).save(sheet)) fail(sheet);
  }
  return written ? 0 : 1;
}
