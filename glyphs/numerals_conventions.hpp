// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tengwar numerals in the conventions of the tradition: which marks the
// digits carry, the ring on the units, the order and the sign; and the
// characters of the Free Tengwar Font Project's private-use mapping.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace velkaro {

// U+E070 to U+E07C: the digits 0 to 9, ten, eleven and the sign for twelve;
// then the marks, each written after its digit.
inline constexpr char32_t kFirstNumeral = 0xE070;
inline constexpr char32_t kTwelveSign = 0xE07C;
inline constexpr char32_t kUnitsRing = 0xE07D;
inline constexpr char32_t kDotAboveMark = 0xE044;
inline constexpr char32_t kDotBelowMark = 0xE045;
inline constexpr char32_t kLineAboveMark = 0xE050;
inline constexpr char32_t kLineBelowMark = 0xE051;
inline constexpr char32_t kMinusSign = U'-';

// The UTF-8 of a character of the private-use block (U+E000 to U+F8FF): three bytes each.
using PrivateUseUtf8 = std::array<char, 3>;
constexpr PrivateUseUtf8 Utf8OfPrivateUse(char32_t c) {
  return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
          static_cast<char>(0x80 | (c & 0x3F))};
}
static_assert(Utf8OfPrivateUse(kUnitsRing) == PrivateUseUtf8{'\xEE', '\x81', '\xBD'});

enum class NumeralMarks { Dots, Lines, None };

// The options a caller chooses; the default is the numerals as they always
// were: a dot on every digit, units first, the magnitude only.
struct NumeralConventions {
  bool marked = true;         // dots or lines; neither when false
  bool lines = false;         // lines instead of dots
  bool ring = false;          // the units ring on a number of two or more digits
  bool highestFirst = false;  // the digits from the highest
  bool sign = false;          // "-" before a negative number's numerals
  constexpr NumeralMarks Marks() const {
    return !marked ? NumeralMarks::None : lines ? NumeralMarks::Lines : NumeralMarks::Dots;
  }
  constexpr void SetMarks(NumeralMarks marks) {
    marked = marks != NumeralMarks::None;
    lines = marks == NumeralMarks::Lines;
  }
  friend constexpr bool operator==(const NumeralConventions&, const NumeralConventions&) = default;
};

// The mark every digit of a base carries under `marks`, 0 for none.
constexpr char32_t DigitMark(NumeralMarks marks, bool base12) {
  switch (marks) {
    case NumeralMarks::Dots:
      return base12 ? kDotBelowMark : kDotAboveMark;
    case NumeralMarks::Lines:
      return base12 ? kLineBelowMark : kLineAboveMark;
    case NumeralMarks::None:
      break;
  }
  return 0;
}

// The on/off conventions, described once: the settings file, the window,
// the command line and the tests all take them from this table. The marks
// themselves are the window's "diacritics" check box and velkaro-cli's
// --marks; the lines are one of them, and a row here for the window.
struct NumeralOptionRow {
  bool NumeralConventions::*member;
  std::string_view settingsKey;  // in the [Settings] section; empty where the window has no item
  std::string_view cliFlag;      // velkaro-cli's --flag; empty where --marks says it
  std::string_view help;         // velkaro-cli's --help line
};

// In the order the settings file lists them, after the keys it had before.
inline constexpr std::array<NumeralOptionRow, 4> kNumeralOptions = {{
    {&NumeralConventions::ring, "UnitsRing", "ring", "the ring U+E07D after the units digit"},
    {&NumeralConventions::lines, "MarkLines", "", "lines instead of dots"},
    {&NumeralConventions::highestFirst, "NumeralsHighestFirst", "highest-first", "the highest digit first"},
    {&NumeralConventions::sign, "", "sign", "'-' before a negative number's numerals"},
}};

// The rows the window offers, in its menu's order, and saves.
constexpr std::size_t WindowOptionCount() {
  std::size_t count = 0;
  for (const NumeralOptionRow& row : kNumeralOptions) count += !row.settingsKey.empty();
  return count;
}

// How --marks names each marking, for its parser, its help and the completions.
inline constexpr std::array<std::pair<std::string_view, NumeralMarks>, 3> kMarkNames = {{
    {"dots", NumeralMarks::Dots},
    {"lines", NumeralMarks::Lines},
    {"none", NumeralMarks::None},
}};

// Every combination of the marks and the on/off options but the lines,
// which the marks already hold: one of these many sets.
inline constexpr unsigned kNumeralConventionSets = 3u << (kNumeralOptions.size() - 1);

// Set `index` (below kNumeralConventionSets) of every combination, for tests and the fuzz target.
constexpr NumeralConventions ConventionsOfIndex(unsigned index) {
  NumeralConventions conventions;
  conventions.SetMarks(kMarkNames[index % kMarkNames.size()].second);
  unsigned bits = index / static_cast<unsigned>(kMarkNames.size());
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (row.member == &NumeralConventions::lines) continue;
    conventions.*row.member = (bits & 1u) != 0;
    bits >>= 1;
  }
  return conventions;
}

static_assert(WindowOptionCount() == 3, "the window offers the ring, the lines and the order");
static_assert(NumeralConventions{} == ConventionsOfIndex(0), "set 0 is the default");
static_assert(
    [] {
      for (unsigned i = 0; i < kNumeralConventionSets; ++i) {
        for (unsigned j = 0; j < i; ++j) {
          if (ConventionsOfIndex(i) == ConventionsOfIndex(j)) return false;
        }
      }
      return true;
    }(),
    "every set differs from every other");
static_assert(DigitMark(NumeralMarks::Lines, true) == kLineBelowMark && DigitMark(NumeralMarks::None, false) == 0);

}  // namespace velkaro
