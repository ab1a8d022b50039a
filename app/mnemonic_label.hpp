// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A caption whose access key stays underlined, as on the classic desktop,
// while its key belongs to the window rather than to a buddy control.
#pragma once

#include <QLabel>

namespace velkaro {

// Plain text with "&" before the access key; drawn by the style, so no
// rich text engine is started for one underlined letter.
class MnemonicLabel : public QLabel {
  Q_OBJECT

 public:
  MnemonicLabel(const QString& caption, QWidget* parent);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velkaro
