// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the window writes a number, in words and in numerals: what its base,
// switches, late forms and numerals menu choose. The Dates window follows it.
#pragma once

#include <cstdint>

#include "glyphs/numerals_conventions.hpp"
#include "words/spell_number.hpp"
#include "words/switches.hpp"

namespace velkaro {

struct NumberStyle {
  bool base12 = true;
  SpellOptions switches;
  bool late = false;                 // the late (1960s) words, in tens
  NumeralConventions numerals = {};  // the marks, ring, lines and order the numerals are drawn and copied in
  OutputBase Base() const { return base12 ? OutputBase::Duodecimal : OutputBase::Decimal; }
  friend bool operator==(const NumberStyle&, const NumberStyle&) = default;
};

// The digits in the style's base, and the words: the late words count in tens, the digits stay the base's.
Spelling SpellInStyle(std::uint32_t n, const NumberStyle& style);

}  // namespace velkaro
