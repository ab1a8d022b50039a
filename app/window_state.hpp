// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window shows, as one value: the settings give it and take it in
// one pass, and the window renders it into its controls in one pass.
#pragma once

#include <string>

#include "app/number_style.hpp"
#include "app/settings.hpp"
#include "words/switches.hpp"

namespace velkaro {

struct WindowState {
  std::string numberText;  // as typed, in UTF-8
  bool base12 = true;
  bool marked = true;  // numerals with their diacritics
  SpellOptions switches;
  std::string words;                 // the Quenya field, as typed
  NumeralConventions numerals = {};  // the numerals menu's ring, lines and order; the marks' on/off is `marked`
  bool late = false;                 // the late (1960s) words, in tens
  DateChoices dates = {};            // the Dates window's reckoning and conventions
  // What the numerals are drawn and copied in.
  NumeralConventions Conventions() const {
    NumeralConventions conventions = numerals;
    conventions.marked = marked;
    return conventions;
  }
  // How the words and numerals are written, here and in the Dates window.
  NumberStyle Style() const { return {base12, switches, late, Conventions()}; }
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

inline WindowState StateOf(const Settings& s) {
  return {
      std::to_string(s.DecimalNumber), s.Base12, s.Diacritics, s.Switches, s.QuenyaNumber, s.Numerals, s.Late, s.Dates};
}

// `settings` with what the window shows; the addresses are kept.
inline Settings WithState(Settings settings, const WindowState& state) {
  settings.DecimalNumber = SavedNumber(state.numberText);
  settings.Base12 = state.base12;
  settings.Diacritics = state.marked;
  settings.Switches = state.switches;
  settings.QuenyaNumber = state.words;
  settings.Numerals = state.numerals;
  settings.Late = state.late;
  settings.Dates = state.dates;
  return settings;
}

}  // namespace velkaro
