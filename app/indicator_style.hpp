// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Check boxes, radio buttons and a menu's check items that stay visible on a
// dark desktop: some styles (Fusion, and so Qt's GTK theme) outline an
// unchecked box in a shade of the window's colour, which on a dark window all
// but vanishes. On a dark palette this style draws the outline again in a
// colour of at least 3:1 contrast against the window and the menu; on a light
// one it changes nothing.
#pragma once

#include <QColor>
#include <QProxyStyle>

namespace velkaro {

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

class IndicatorStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace velkaro
