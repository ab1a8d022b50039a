#include "glyphs/picture_file.hpp"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace velkaro {

QImage LoadEmbeddedPng(const QString& path) {
  // An embedded file is in memory already: unbuffered, each read is one copy, and no start reaches
  // the code of Qt's device buffer.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
  QImageReader reader(&file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

QByteArray PngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes;
}

QString PictureFileName(std::string_view digits, bool base12) {
  return QStringLiteral("velkaro-%1-base%2.png")
      .arg(QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())), base12 ? "12" : "10");
}

}  // namespace velkaro
