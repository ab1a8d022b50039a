#include "link_icon.hpp"

#include <QMouseEvent>

#include "numeral_picture.hpp"

namespace velkaro {

LinkIcon::LinkIcon(const QString& iconPath, const QString& hint, QWidget* parent) : QLabel(parent) {
  setPixmap(QPixmap::fromImage(LoadEmbeddedPng(iconPath)));
  setToolTip(hint);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
}

void LinkIcon::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

}  // namespace velkaro
