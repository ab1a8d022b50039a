// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving a picture as a PNG file where the user chooses: one for the
// program's windows, so that each save opens where the last one went.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "io/error.hpp"

class QWidget;

namespace velkaro {

class PictureSaver {
 public:
  // Asks where to save the picture, offering a path; empty when cancelled.
  using PathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
  using FailureReporter = std::function<void(const Error& failure)>;
  PictureSaver(PathChooser chooser, FailureReporter report);

  void SetPathChooser(PathChooser chooser) { choosePath_ = std::move(chooser); }

  // Offers `name` where the last picture went (at first the user's pictures folder, else home)
  // and writes the picture there, ".png" added to a name without an extension. Gives the file's
  // name; none when cancelled, or when the write failed, which it reports.
  std::optional<QString> Save(QWidget* parent, const QImage& picture, const QString& name);

 private:
  static QString PicturesFolder();

  PathChooser choosePath_;
  FailureReporter report_;
  QString lastFolder_;  // while the program runs
};

}  // namespace velkaro
