// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/numerals_box.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "glyphs/numerals_drawing.hpp"

namespace velkaro {

qreal PictureScaleOf(const QWidget& widget) { return std::clamp(widget.devicePixelRatio(), 1.0, kMaxPictureRatio); }

NumeralBox::NumeralBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void NumeralBox::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void NumeralBox::paintEvent(QPaintEvent*) {
  // White paper on every palette, as a card: the glyph strips are dark red on white.
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(QPoint(0, 0), picture_);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // On the box's border and nowhere else: the numerals' ink reaches the row within it.
    focus.rect = rect();
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(rect().adjusted(1, 1, -1, -1))));
    focus.backgroundColor = Qt::white;
    focus.palette.setColor(QPalette::WindowText, Qt::black);  // drawn on the paper, not on the window
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

}  // namespace velkaro
