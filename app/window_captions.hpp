// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions the window shows and its help names, marked for translation in
// the window's context, so that both say the same in every language; and
// the window's own keys, which the help names too.
#pragma once

#include <QKeySequence>
#include <QtGlobal>

namespace velkaro::captions {

inline constexpr const char* kQuenya = QT_TRANSLATE_NOOP("velkaro::MainWindow", "&Quenya");
inline constexpr const char* kCopy = QT_TRANSLATE_NOOP("velkaro::MainWindow", "&Copy");
inline constexpr const char* kNumber = QT_TRANSLATE_NOOP("velkaro::MainWindow", "&Number");
inline constexpr const char* kOutputBase = QT_TRANSLATE_NOOP("velkaro::MainWindow", "output &base");
inline constexpr const char* kDiacritics = QT_TRANSLATE_NOOP("velkaro::MainWindow", "d&iacritics");
inline constexpr const char* kDiacriticsHint =
    QT_TRANSLATE_NOOP("velkaro::MainWindow", "A dot on every numeral: above in base 10, below in base 12");
inline constexpr const char* kLate = QT_TRANSLATE_NOOP("velkaro::MainWindow", "&late forms (1960s)");
inline constexpr const char* kLateHint = QT_TRANSLATE_NOOP(
    "velkaro::MainWindow", "Tolkien's last words, counted in tens: 300 is tuxe neldë, the smaller part first");
inline constexpr const char* kDates = QT_TRANSLATE_NOOP("velkaro::MainWindow", "D&ates…");

// Named, not taken from the platform's key bindings: some platforms bind none to help or quit.
inline const QKeySequence kHelpKey{Qt::Key_F1};
inline const QKeySequence kQuitKey{Qt::CTRL | Qt::Key_Q};
// The Dates window: no field of the window binds Ctrl+D.
inline const QKeySequence kDatesKey{Qt::CTRL | Qt::Key_D};

}  // namespace velkaro::captions
