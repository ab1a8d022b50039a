// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's two fonts. What the window writes itself is composed Latin
// text, which needs no OpenType shaping: without it Qt copies no layout
// tables for each face and size, and kerns from the font's kern table, so the
// text looks the same. Typed text may hold combining marks: the fields shape.
// Header only, so that the start-up benchmark's text window sets up the same.
#pragma once

#include <QFont>

namespace velkaro {

struct WindowFonts {
  QFont own;    // captions, labels, the words
  QFont typed;  // the fields
};

inline WindowFonts MakeWindowFonts() {
  QFont own("Liberation Sans");
  own.setPixelSize(11);
  QFont typed = own;
  typed.setStyleStrategy(QFont::PreferDefault);  // set, or the fields would inherit the window's
  own.setStyleStrategy(QFont::PreferNoShaping);
  return {own, typed};
}

}  // namespace velkaro
