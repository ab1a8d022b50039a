// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's size and where it opens. Header only, so that the start-up
// benchmark's floors open as large as Velkaro and where it does: a window that
// opens under the pointer is entered at once, and pays for that before its
// first expose.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace velkaro {

inline constexpr QSize kWindowSize(292, 387);

// Centred on the desktop, for a window that has its size already.
inline void CentreOnDesktop(QWidget& window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.move(screen->availableGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
  }
}

}  // namespace velkaro
