// Writes the glyph strips into a folder: the plain, decimal and duodecimal
// strips, at single and double size.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "glyph_art.hpp"
#include "glyph_strip_files.hpp"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: draw-glyph-strips FOLDER\n");
    return 2;
  }
  const QDir folder(arguments[1]);
  for (const velkaro::GlyphStripFile& file : velkaro::kGlyphStripFiles) {
    const QString path = folder.filePath(file.name);
    if (!velkaro::DrawGlyphStrip(file.marks, file.scale).convertToFormat(QImage::Format_RGB888).save(path)) {
      std::fprintf(stderr, "draw-glyph-strips: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
