// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Velkaro Numerals font, built into the program: numerals typed or pasted
// as text show as numerals whether or not the font is installed.
#pragma once

#include <QString>

namespace velkaro {

// The font's family, registered with Qt on the first call (not at start-up:
// most sessions never show a numeral as text); empty if it cannot be loaded.
QString NumeralsFontFamily();

}  // namespace velkaro
