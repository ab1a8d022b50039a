// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/picture_file.hpp"

#include <QBuffer>

namespace velkaro {

QByteArray PngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The buffer, opened for writing, sends the PNG encoding straight into `bytes`.
  picture.save(&buffer, "PNG");
  return bytes;
}

QString PictureFileName(std::string_view digits, bool base12) {
  // Each byte of `digits` becomes one Latin-1 character: "75" in base 10 gives
  // "velkaro-75-base10.png".
  return QStringLiteral("velkaro-%1-base%2.png")
      .arg(QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size())), base12 ? "12" : "10");
}

}  // namespace velkaro
