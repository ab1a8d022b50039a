// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numerals menu's check item of each numerals option the window offers,
// in the menu's order: marked for translation in the window's context.
#pragma once

#include <QtGlobal>
#include <array>

#include "glyphs/numerals_conventions.hpp"

namespace velkaro {

struct NumeralOptionItem {
  bool NumeralConventions::*member;
  const char* objectName;
  const char* caption;
  bool needsMarks;  // changes the numerals only while they carry their marks
};

inline constexpr std::array<NumeralOptionItem, 3> kNumeralOptionItems = {{
    {&NumeralConventions::ring, "actRing", QT_TRANSLATE_NOOP("velkaro::MainWindow", "&Ring on the units"), false},
    {&NumeralConventions::lines, "actLines", QT_TRANSLATE_NOOP("velkaro::MainWindow", "&Lines instead of dots"), true},
    {&NumeralConventions::highestFirst, "actHighestFirst",
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "Highest &digit first"), false},
}};

static_assert(kNumeralOptionItems.size() == WindowOptionCount(), "one item for each option the window saves");
static_assert(
    [] {
      for (const NumeralOptionItem& item : kNumeralOptionItems) {
        bool saved = false;
        for (const NumeralOptionRow& row : kNumeralOptions)
          saved |= row.member == item.member && !row.settingsKey.empty();
        if (!saved) return false;
      }
      return true;
    }(),
    "every item is an option the settings keep");

}  // namespace velkaro
