// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numerals menu's check item of each numerals option the window offers,
// in the menu's order, and the words field's sentence for each fault of a
// numerals text: marked for translation in the window's context.
#pragma once

#include <QtGlobal>
#include <array>
#include <utility>

#include "glyphs/numeral_conventions.hpp"
#include "glyphs/numerals_reader.hpp"

namespace velkaro {

// One menu check item: the NumeralConventions flag it toggles, the action's object name, and its
// untranslated caption with "&" before the access key.
struct NumeralOptionItem {
  bool NumeralConventions::*member;
  const char* objectName;
  const char* caption;
};

// The items are in menu order; QT_TRANSLATE_NOOP only marks the captions for extraction, so they
// must be translated at run time in the velkaro::MainWindow context.
inline constexpr std::array<NumeralOptionItem, 3> kNumeralOptionItems = {{
    {&NumeralConventions::ring, "actRing", QT_TRANSLATE_NOOP("velkaro::MainWindow", "&Ring on the units")},
    {&NumeralConventions::lines, "actLines", QT_TRANSLATE_NOOP("velkaro::MainWindow", "&Lines instead of dots")},
    {&NumeralConventions::highestFirst, "actHighestFirst",
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "Highest &digit first")},
}};

// Checked at compile time: adding an option to the window's saved count without adding its item
// here, or the reverse, fails the build.
static_assert(kNumeralOptionItems.size() == WindowOptionCount(), "one item for each option the window saves");
static_assert(
    [] {
      // For each item, scan kNumeralOptions for a row with the same member pointer and a non-empty
      // settings key; one item without such a row fails the assertion.
      for (const NumeralOptionItem& item : kNumeralOptionItems) {
        bool saved = false;
        for (const NumeralOptionRow& row : kNumeralOptions)
          saved |= row.member == item.member && !row.settingsKey.empty();
        // Returning false from the constexpr lambda makes the static_assert fail with its message.
        if (!saved) return false;
      }
      return true;
    }(),
    "every item is an option the settings keep");

// NumeralsFaultMessage's sentences, %1 for its detail: the character that
// is no numeral, or the two numbers that disagree.
inline constexpr std::array<std::pair<NumeralsFault, const char*>, 12> kNumeralsFaultTexts = {{
    {NumeralsFault::NoNumerals, QT_TRANSLATE_NOOP("velkaro::MainWindow", "no numerals")},
    {NumeralsFault::NotANumeral, QT_TRANSLATE_NOOP("velkaro::MainWindow", "not a numeral: '%1'")},
    {NumeralsFault::SignInside, QT_TRANSLATE_NOOP("velkaro::MainWindow", "a sign '-' after the start")},
    {NumeralsFault::MarkWithoutDigit, QT_TRANSLATE_NOOP("velkaro::MainWindow", "a mark with no digit")},
    {NumeralsFault::BothBases,
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "marks of both bases, above (10) and below (12)")},
    {NumeralsFault::TwoRings, QT_TRANSLATE_NOOP("velkaro::MainWindow", "two rings in one rendering")},
    {NumeralsFault::RingInside, QT_TRANSLATE_NOOP("velkaro::MainWindow", "a ring on neither end of its rendering")},
    {NumeralsFault::NotADecimalDigit,
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "ten, eleven or the sign for twelve in base 10")},
    {NumeralsFault::TwoTwelveSigns, QT_TRANSLATE_NOOP("velkaro::MainWindow", "two signs for twelve in one rendering")},
    {NumeralsFault::TwelveSignOutOfPlace,
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "the sign for twelve neither first nor second from the units")},
    {NumeralsFault::TooLarge, QT_TRANSLATE_NOOP("velkaro::MainWindow", "too large for 64 bits")},
    {NumeralsFault::RenderingsDisagree, QT_TRANSLATE_NOOP("velkaro::MainWindow", "renderings that disagree: %1")},
}};

// Index i must hold the fault whose value is i + 1, so a fault's value minus one indexes the
// table: NoNumerals at index 0 must be 1, RenderingsDisagree at index 11 must be 12.
static_assert(
    [] {
      for (std::size_t i = 0; i < kNumeralsFaultTexts.size(); ++i) {
        if (kNumeralsFaultTexts[i].first != static_cast<NumeralsFault>(i + 1)) return false;
      }
      return true;
    }(),
    "every fault but None, in the enumeration's order");

}  // namespace velkaro
