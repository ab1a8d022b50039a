// Captions the window shows and its help names, marked for translation in
// the window's context, so that both say the same in every language.
#pragma once

#include <QtGlobal>

namespace velkaro::captions {

inline constexpr const char* kQuenya = QT_TRANSLATE_NOOP("MainWindow", "&Quenya");
inline constexpr const char* kCopy = QT_TRANSLATE_NOOP("MainWindow", "&Copy");
inline constexpr const char* kNumber = QT_TRANSLATE_NOOP("MainWindow", "&Number");
inline constexpr const char* kOutputBase = QT_TRANSLATE_NOOP("MainWindow", "output &base");
inline constexpr const char* kDiacritics = QT_TRANSLATE_NOOP("MainWindow", "d&iacritics");
inline constexpr const char* kDiacriticsHint =
    QT_TRANSLATE_NOOP("MainWindow", "A dot on every numeral: above in base 10, below in base 12");

}  // namespace velkaro::captions
