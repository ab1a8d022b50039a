// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icons: the application icon, and a small clickable link
// icon with a hint and a hand cursor that Enter or Space opens when it has the focus.
#pragma once

#include <QIcon>
#include <QLabel>
#include <string_view>

namespace velkaro {

// The window icon: the icon theme's sizes from 16 to 64 pixels, as the program embeds them.
QIcon ApplicationIcon();

class LinkIcon : public QLabel {
  Q_OBJECT

 public:
  // `iconName` names the embedded 1x picture ("mail.png"); its 2x version
  // ("mail@2x.png") is shown at a device pixel ratio of 2 or more.
  LinkIcon(std::string_view iconName, const QString& hint, QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace velkaro
