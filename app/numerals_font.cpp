// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/numerals_font.hpp"

#include <QFontDatabase>
#include <QStringList>

namespace velkaro {

QString NumeralsFontFamily() {
  // The static lambda runs once, on the first call, registering the embedded font; a failed load
  // gives -1, and the family stays empty.
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(":/fonts/VelkaroNumerals.otf");
    return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
  }();
  return family;
}

}  // namespace velkaro
