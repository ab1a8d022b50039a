#include "app/link_icon.hpp"

#include <QDirIterator>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "glyphs/picture_file.hpp"

namespace velkaro {

QIcon ApplicationIcon() {
  QIcon icon;
  // The folder holds only the PNGs: a name filter would start the regular expression engine.
  QDirIterator sizes(":/icons/hicolor", QDir::Files, QDirIterator::Subdirectories);
  // Pixmaps, not files: QIcon::addFile probes every image format plugin for each.
  while (sizes.hasNext()) icon.addPixmap(QPixmap::fromImage(LoadEmbeddedPng(sizes.next())));
  return icon;
}

LinkIcon::LinkIcon(const QString& iconPath, const QString& hint, QWidget* parent) : QLabel(parent) {
  const bool twice = devicePixelRatio() >= 2.0;
  QPixmap pixmap =
      QPixmap::fromImage(LoadEmbeddedPng(twice ? QString(iconPath).replace(".png", "@2x.png") : iconPath));
  pixmap.setDevicePixelRatio(twice ? 2.0 : 1.0);
  setPixmap(pixmap);
  setToolTip(hint);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::StrongFocus);
}

void LinkIcon::keyPressEvent(QKeyEvent* event) {
  const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
  if (press && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    emit clicked();
  } else {
    QLabel::keyPressEvent(event);
  }
}

void LinkIcon::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void LinkIcon::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace velkaro
