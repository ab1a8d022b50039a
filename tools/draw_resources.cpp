// Writes the generated resources into a folder: the plain, decimal and
// duodecimal glyph strips at single and double size, and the icons.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "glyph_art.hpp"
#include "resource_files.hpp"

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() != 2) {
    std::fprintf(stderr, "usage: draw-resources FOLDER\n");
    return 2;
  }
  const QDir folder(arguments[1]);
  bool written = true;
  auto write = [&](const char* name, const QImage& image) {
    const QString path = folder.filePath(name);
    if (image.save(path)) return;
    std::fprintf(stderr, "draw-resources: cannot write %s\n", qPrintable(path));
    written = false;
  };
  for (const velkaro::GlyphStripFile& file : velkaro::kGlyphStripFiles) {
    write(file.name, velkaro::DrawGlyphStrip(file.marks, file.scale).convertToFormat(QImage::Format_RGB888));
  }
  for (const velkaro::IconFile& file : velkaro::kIconFiles) write(file.name, velkaro::DrawIcon(file.icon, file.size));
  return written ? 0 : 1;
}
