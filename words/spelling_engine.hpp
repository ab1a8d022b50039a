// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The word tables' cell types, their compile-time resolution, and the walk
// over a digit string that both the duodecimal and the decimal spelling share.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "words/spell_options.hpp"
#include "words/switches.hpp"

namespace velkaro {

// The switch that picks a table cell's variant, or a place's column: one of
// the first rows of kSwitches, the ones that change words (Ar and HiFirst
// only join and order them). Its value is its row plus one.
enum class Switch : std::uint8_t { None, Short34, Toldo, Quaine, Yunque };

inline constexpr std::size_t kWordSwitches = static_cast<std::size_t>(Switch::Yunque);

constexpr const SwitchRow& RowOf(Switch which) { return kSwitches[static_cast<std::size_t>(which) - 1]; }

// Each enumerator names its row, so that reordering the table cannot swap two switches.
static_assert(RowOf(Switch::Short34).member == &SpellOptions::Short34);
static_assert(RowOf(Switch::Toldo).member == &SpellOptions::Toldo);
static_assert(RowOf(Switch::Quaine).member == &SpellOptions::Quaine);
static_assert(RowOf(Switch::Yunque).member == &SpellOptions::Yunque);

constexpr bool IsSet(Switch which, const SpellOptions& options) {
  return which != Switch::None && options.*RowOf(which).member;
}

// One table cell: its word, and the variant that replaces it when the
// named switch is set. An empty word means the digit has no entry here.
struct Cell {
  std::string_view word;
  Switch variantSwitch = Switch::None;
  std::string_view variant = {};

  constexpr Cell() = default;
  constexpr Cell(const char* plain) : word(plain) {}  // NOLINT: tables read best unadorned
  constexpr Cell(std::string_view plain, Switch which, std::string_view alternative)
      : word(plain), variantSwitch(which), variant(alternative) {}

  constexpr std::string_view Pick(const SpellOptions& options) const {
    return IsSet(variantSwitch, options) ? variant : word;
  }
};

// Digit values 1 to 12 ("1"-"9", "A", "B", "C"); index = value - 1.
inline constexpr std::size_t kDigitValues = 12;
using Column = std::array<Cell, kDigitValues>;

// The words of one position; `chooser` set selects `whenSet` over `whenClear`.
struct Place {
  Column whenClear;
  Switch chooser = Switch::None;
  Column whenSet = {};
};

// A word of a phrase, held in place. 30 bytes hold every table word and
// every word made for a high exponent (a prefix of at most 10 bytes and
// the at most 20 digits of the exponent), so that resolved tables can hold
// words made at compile time ("atta-12^" and 4 make "atta-12^4"). The rest
// of the record is spaces: a phrase copies each word with one fixed-size
// move of the whole record, which brings the space after the word along.
struct FixedWord {
  static constexpr std::size_t kCapacity = 30;
  std::array<char, kCapacity + 1> chars = Spaces();
  std::uint8_t size = 0;

  constexpr FixedWord() = default;
  constexpr explicit FixedWord(std::string_view text) { Append(text); }

  constexpr std::string_view View() const { return {chars.data(), size}; }
  constexpr void Append(std::string_view text) {
    if (size + text.size() > kCapacity) throw std::length_error("a phrase word is longer than 30 bytes");
    for (char c : text) chars[size++] = c;
  }

 private:
  static constexpr std::array<char, kCapacity + 1> Spaces() {
    std::array<char, kCapacity + 1> spaces{};
    spaces.fill(' ');
    return spaces;
  }
};
static_assert(sizeof(FixedWord) == 32, "one 32-byte move copies a word");
static_assert(FixedWord::kCapacity >= std::string_view("quaine-12^").size() + 20,
              "the longest prefix and any exponent fit");

// Exponents below this are resolved into whole words at compile time; a
// 32-bit number has at most ten digits in either base.
inline constexpr std::size_t kResolvedExponents = 16;

// Every word of a counting system for one combination of the switches:
// words[exponent][value], empty for 0 and where the digit has no word.
struct ResolvedPlaces {
  std::array<std::array<FixedWord, kDigitValues + 1>, kResolvedExponents> words{};
};

// The word tables are resolved once for each combination of the word switches:
// the low bits of BitsOfOptions, as OptionsFromBits reads them back.
inline constexpr std::size_t kCombinations = std::size_t{1} << kWordSwitches;

constexpr std::size_t CombinationOf(const SpellOptions& options) { return BitsOfOptions(options) % kCombinations; }

// A counting system: its places (the last one holds prefixes for every
// higher exponent) and the words resolved from them for each combination.
struct CountingSystem {
  std::span<const Place> places;
  std::array<ResolvedPlaces, kCombinations> resolved;
};

constexpr FixedWord ExponentText(std::size_t exponent) {
  FixedWord text;
  std::array<char, 20> reversed{};
  std::size_t length = 0;
  do {
    reversed[length++] = static_cast<char>('0' + exponent % 10);
    exponent /= 10;
  } while (exponent != 0);
  while (length != 0) text.Append(std::string_view(&reversed[--length], 1));
  return text;
}

// The word of digit `value` (1 to 12) at `exponent`, empty where it has
// none; from the last place up, the word is a prefix of the exponent.
constexpr FixedWord WordAt(std::span<const Place> places, std::size_t exponent, std::size_t value,
                           const SpellOptions& options) {
  const std::size_t prefixPlace = places.size() - 1;
  const Place& place = places[exponent < prefixPlace ? exponent : prefixPlace];
  const Column& column = IsSet(place.chooser, options) ? place.whenSet : place.whenClear;
  FixedWord word(column[value - 1].Pick(options));
  if (word.size != 0 && exponent >= prefixPlace) word.Append(ExponentText(exponent).View());
  return word;
}

constexpr CountingSystem Resolve(std::span<const Place> places) {
  CountingSystem system{places, {}};
  for (std::size_t combination = 0; combination < kCombinations; ++combination) {
    const SpellOptions options = OptionsFromBits(static_cast<unsigned>(combination));
    for (std::size_t exponent = 0; exponent < kResolvedExponents; ++exponent) {
      for (std::size_t value = 1; value <= kDigitValues; ++value) {
        system.resolved[combination].words[exponent][value] = WordAt(places, exponent, value, options);
      }
    }
  }
  return system;
}

// The words in production order: units first, then "ar", then upward.
using PhraseList = std::span<const FixedWord* const>;

// Lists of up to this many slots, one for each resolved exponent and one
// for "ar", are built and joined without touching the heap.
inline constexpr std::size_t kSlotsOnStack = kResolvedExponents + 1;

inline constexpr std::string_view ZeroWord = "úqua";

// Joins the words with single spaces, highest position first when asked.
std::string AssemblePhrase(PhraseList list, bool hiFirst);

// Spells a digit string (already rewritten by its base) from the units up.
std::string SpellDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options);

// Up to this many digits, every word comes from the resolved tables.
inline constexpr std::size_t kShortDigits = kResolvedExponents;
// Any 64-bit number has at most this many digits in either base.
inline constexpr std::size_t kNumberDigits = 20;
// The room SpellNumberDigits writes into: one whole record per slot.
inline constexpr std::size_t kPhraseRoom = (kNumberDigits + 1) * sizeof(FixedWord);

// SpellDigits for at most kNumberDigits digits, into `out`, which has
// kPhraseRoom bytes; returns the length of the phrase (bytes past it may be
// overwritten). For streams that spell millions of numbers: up to
// kShortDigits digits without the heap.
std::size_t SpellNumberDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options,
                              char* out);

}  // namespace velkaro
