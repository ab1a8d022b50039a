// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The six spelling switches, described once: the settings file, the window,
// the web page, the command line and the tests all take them from this table.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "words/spell_options.hpp"
#include "words/translate_noop.hpp"

namespace velkaro {

struct SwitchRow {
  bool SpellOptions::*member;
  std::string_view settingsKey;  // in the [Settings] section
  std::string_view cliFlag;      // velkaro-cli's --flag
  std::string_view help;         // velkaro-cli's --help line
  // The window's and the web page's check box: "&" before its access key; a
  // caption that is a Quenya word is not marked, and reads the same in every language.
  const char* caption;
  const char* hint;  // what the switch changes, in one line
};

// In the order the settings file reads them.
inline constexpr std::array<SwitchRow, 6> kSwitches = {{
    {&SpellOptions::Short34, "Short34", "short", "short stems for three and four",
     VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "&short 3, 4"),
     VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "Short stems for three and four: 36 is nellasta, not nelderasta")},
    {&SpellOptions::Toldo, "Toldo", "toldo", "'toldo' for eight", "tol&do (8)",
     VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "toldo for eight, not tolto")},
    {&SpellOptions::Quaine, "Quaine", "quaine", "'quainë' for ten", "q&uainë (10)",
     VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "quainë for ten, not cainen")},
    {&SpellOptions::Yunque, "Yunque", "yunque", "'yunquë' for twelve", "&yunquë (12)",
     VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "yunquë for twelve, not rasta")},
    {&SpellOptions::Ar, "Ar", "ar", "'ar' after the units word", "&ar",
     VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "ar (and) after the units word: minë ar rasta")},
    {&SpellOptions::HiFirst, "HiFirst", "highest-first", "highest position first",
     VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "high numbers &first"),
     VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "The highest place first: rasta minë, not minë rasta")},
}};

// Every combination of the switches is one of these many bit sets.
inline constexpr unsigned kSwitchSets = 1u << kSwitches.size();

// The options whose bits are set in `bits`: bit i sets kSwitches[i].
constexpr SpellOptions OptionsFromBits(unsigned bits) {
  SpellOptions options;
  for (std::size_t i = 0; i < kSwitches.size(); ++i) options.*kSwitches[i].member = ((bits >> i) & 1u) != 0;
  return options;
}

// The bits of `options`, as OptionsFromBits reads them. Each spelling asks
// for them: unrolled over the rows at compile time, every member is a plain
// field read, where a loop over member pointers would load each pointer.
constexpr unsigned BitsOfOptions(const SpellOptions& options) {
  return [&]<std::size_t... Row>(std::index_sequence<Row...>) {
    return ((static_cast<unsigned>(options.*kSwitches[Row].member) << Row) | ...);
  }
  (std::make_index_sequence<kSwitches.size()>());
}

static_assert(OptionsFromBits(1u).Short34 && !OptionsFromBits(1u).HiFirst);
static_assert(OptionsFromBits(kSwitchSets - 1).Ar && OptionsFromBits(kSwitchSets - 1).HiFirst);
static_assert(
    [] {
      for (unsigned bits = 0; bits < kSwitchSets; ++bits) {
        if (BitsOfOptions(OptionsFromBits(bits)) != bits) return false;
      }
      return true;
    }(),
    "every switch has a bit of its own");

}  // namespace velkaro
