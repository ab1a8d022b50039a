/*
 * Shows one image at the widget's top-left corner on white paper.
 */
#include "numeral_box.hpp"

#include <QPainter>

namespace velkaro {

// Opaque: paintEvent fills every pixel, so Qt skips clearing the background first.
NumeralBox::NumeralBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void NumeralBox::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void NumeralBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace velkaro
