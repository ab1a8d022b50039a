// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture box of the numerals: shows the drawn picture at its size.
#pragma once

#include <QImage>
#include <QWidget>

namespace velkaro {

class NumeralBox : public QWidget {
  Q_OBJECT

 public:
  explicit NumeralBox(QWidget* parent = nullptr);

  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// The device pixel ratio numerals are drawn at for `widget`'s screen: sharp at 1.25 or 1.5 as well as at 2.
qreal PictureScaleOf(const QWidget& widget);

}  // namespace velkaro
