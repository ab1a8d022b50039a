// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/captioned_group_box.hpp"

#include <QPainter>

namespace velkaro {

CaptionedGroupBox::CaptionedGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void CaptionedGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics = fontMetrics();
  // Starting the frame half a line down puts its top edge through the middle of the caption, and
  // the half-pixel insets keep the one-pixel pen on whole pixels.
  const QRectF frame = QRectF(rect()).adjusted(0.5, metrics.height() / 2 + 0.5, -0.5, -0.5);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRoundedRect(frame, 2.0, 2.0);
  const QRect caption(7, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
  // Filling the caption's box with the window colour erases the frame line behind the title before
  // the text is drawn on it.
  painter.fillRect(caption, palette().window());
  painter.setPen(palette().windowText().color());
  painter.drawText(caption, Qt::AlignCenter, title());
}

}  // namespace velkaro
