// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/link_icon.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <string>

#include "glyphs/embedded_pictures.hpp"

namespace velkaro {

QIcon ApplicationIcon() {
  QIcon icon;
  // Each embedded picture named under "icons/" becomes one size of the icon, and QIcon chooses
  // among them by the size asked for.
  for (const EmbeddedPicture& picture : kEmbeddedPictures) {
    // Kept in its ARGB32, as X11 takes every size at start: no conversion there or here.
    if (picture.name.starts_with("icons/")) {
      icon.addPixmap(QPixmap::fromImage(EmbeddedImage(picture), Qt::NoFormatConversion));
    }
  }
  return icon;
}

LinkIcon::LinkIcon(std::string_view iconName, const QString& hint, QWidget* parent) : QLabel(parent) {
  const bool twice = devicePixelRatio() >= 2.0;
  std::string name(iconName);
  if (twice) name.insert(name.rfind(".png"), "@2x");
  QPixmap pixmap = QPixmap::fromImage(EmbeddedImage(name));
  // A ratio of 2 makes the double-size picture take the logical size of the 1x one, so the label's
  // 16 by 16 place holds either.
  pixmap.setDevicePixelRatio(twice ? 2.0 : 1.0);
  setPixmap(pixmap);
  setToolTip(hint);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::StrongFocus);
}

void LinkIcon::keyPressEvent(QKeyEvent* event) {
  const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
  // The keypad modifier is masked out so that the keypad's Enter counts as plain; with Ctrl or any
  // other modifier the key goes on to QLabel.
  if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    emit clicked();
  } else {
    QLabel::keyPressEvent(event);
  }
}

void LinkIcon::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // A label draws no focus frame of its own, so the style's frame is added only while the icon has
  // the focus.
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void LinkIcon::mouseReleaseEvent(QMouseEvent* event) {
  // Only a left-button release inside the icon clicks, so moving off before releasing cancels, as
  // with a button.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace velkaro
