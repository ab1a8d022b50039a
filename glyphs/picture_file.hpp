// Pictures as PNG files: the program's own read from its resources, a
// numeral picture's bytes and the name offered for it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string_view>

namespace velkaro {

// A PNG from the program's resources, read without probing the other image
// formats: that would load every image format plugin at start-up.
QImage LoadEmbeddedPng(const QString& path);

QByteArray PngBytes(const QImage& picture);

// "velkaro-1207-base12.png": a name to offer for a saved picture.
QString PictureFileName(std::string_view digits, bool base12);

}  // namespace velkaro
