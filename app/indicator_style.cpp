// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/indicator_style.hpp"

#include <QPainter>
#include <QStyleOption>
#include <cmath>

namespace velkaro {
namespace {

// Relative luminance in the sRGB manner: each channel is made linear (at or below 0.04045 by a
// plain division by 12.92, above it by the 2.4 power curve), then weighted with green counting
// most; white gives 1.0 and black 0.0.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Halfway from the window's colour to its text's: 4:1 and more on every dark palette we know.
QColor OutlineOn(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  const QColor text = palette.color(QPalette::WindowText);
  return QColor((window.red() + text.red()) / 2, (window.green() + text.green()) / 2,
                (window.blue() + text.blue()) / 2);
}

}  // namespace

// Taking max over min makes the order of the two colours irrelevant, and the 0.05 added to both
// keeps black finite: white on black is (1 + 0.05) / (0 + 0.05) = 21, and any colour against
// itself is 1.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void IndicatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  // The base style draws first, so the new outline lies over its own faint one.
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
  const QPalette& palette = option->palette;
  // The palette counts as dark when its window is less light than its text, so no fixed threshold
  // is needed.
  const bool dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
  if (!indicator || !dark) return;
  // Saving and restoring keeps this pen, brush and antialiasing from reaching later drawing on the
  // same painter.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(OutlineOn(palette), 1));
  painter->setBrush(Qt::NoBrush);
  // The half-pixel inset puts the 1-pixel pen on pixel centres inside the rectangle, so the line
  // is neither blurred over two pixels nor clipped at the edge.
  const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
  if (element == PE_IndicatorRadioButton) {
    painter->drawEllipse(edge);
  } else {
    painter->drawRoundedRect(edge, 1.5, 1.5);
  }
  painter->restore();
}

}  // namespace velkaro
