// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A group box drawn the classic way: its caption sits on the top line of
// the frame, so that controls placed near the top stay inside it.
#pragma once

#include <QGroupBox>

namespace velkaro {

class CaptionedGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  CaptionedGroupBox(const QString& title, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velkaro
