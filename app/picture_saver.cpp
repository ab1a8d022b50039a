// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/picture_saver.hpp"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "glyphs/picture_file.hpp"
#include "io/output_file.hpp"

namespace velkaro {

PictureSaver::PictureSaver(PathChooser chooser, FailureReporter report)
    : choosePath_(std::move(chooser)), report_(std::move(report)) {}

std::optional<QString> PictureSaver::Save(QWidget* parent, const QImage& picture, const QString& name) {
  // The pictures folder is looked up on the first save only; after that the folder follows each
  // successful save.
  if (lastFolder_.isEmpty()) lastFolder_ = PicturesFolder();
  QString path = choosePath_(parent, QDir(lastFolder_).filePath(name));
  if (path.isEmpty()) return std::nullopt;
  // A name without an extension gets ".png": "moon" becomes "moon.png", while "moon.jpg" stays as
  // typed yet still holds PNG bytes.
  if (QFileInfo(path).suffix().isEmpty()) path += ".png";
  if (const Result<void> written = WriteOutputFile(path, PngBytes(picture)); !written.ok()) {
    report_(written.error());
    return std::nullopt;
  }
  // Remembered only after a successful write, so a cancelled or failed save keeps the previous
  // folder.
  lastFolder_ = QFileInfo(path).absolutePath();
  return QFileInfo(path).fileName();
}

QString PictureSaver::PicturesFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  // Home serves when the platform names no pictures folder or the folder does not exist.
  return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

}  // namespace velkaro
