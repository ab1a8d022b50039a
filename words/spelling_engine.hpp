// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The word tables' cell types, their compile-time resolution, and the walk
// over a digit string that both the duodecimal and the decimal spelling share.
// What the streams' speed rests on (the pair phrases, the moves of whole
// records) is in `detail`: the engine's own files use it, callers do not.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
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
// words made at compile time ("atta-12^" and 4 make "atta-12^4"), and the
// words of two positions joined (see PairPhrases). The rest of the record
// is spaces: a phrase copies each word with one fixed-size move of the
// whole record, which brings the space after the word along.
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

// The pair phrases that make the streams fast: what the engine's own files
// and the tables' checks use, not part of what a caller spells with.
namespace detail {

// Numbers are spelled two positions at a time: the values of a pair of
// digits (0 to 12 each, 0 where a digit has no word) are one index.
inline constexpr std::size_t kPairValues = (kDigitValues + 1) * (kDigitValues + 1);
constexpr std::uint8_t PairIndex(std::size_t high, std::size_t low) {
  return static_cast<std::uint8_t>(high * (kDigitValues + 1) + low);
}
static_assert(kPairValues - 1 <= UINT8_MAX);

// Up to this many digits, a phrase is composed of pair phrases.
inline constexpr std::size_t kShortDigits = kResolvedExponents;
inline constexpr std::size_t kShortPairs = kShortDigits / 2;

// The phrase of every pair of positions under one set of all six switches:
// the pair's words in the order asked, joined by a space, with "ar" after
// the units word where the switch adds it. A number's phrase is then one
// lookup and one record move per two digits.
struct PairPhrases {
  // rows[0]: the units pair of a one-digit number, which takes no "ar";
  // rows[1 + p]: pair p (positions 2p and 2p + 1) of a longer one.
  std::array<std::array<FixedWord, kPairValues>, kShortPairs + 1> rows;
};

// A counting system's pair phrases, made on first use for each switch set
// (BitsOfOptions): about 48 KiB each, which only the sets in use cost.
struct PhraseCache {
  std::array<std::atomic<const PairPhrases*>, kSwitchSets> made{};
};

}  // namespace detail

// A counting system: its places (the last one holds prefixes for every
// higher exponent), the words resolved from them for each combination,
// and where its pair phrases are kept.
struct CountingSystem {
  std::span<const Place> places;
  std::array<ResolvedPlaces, kCombinations> resolved;
  detail::PhraseCache* phrases;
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

constexpr CountingSystem Resolve(std::span<const Place> places, detail::PhraseCache& phrases) {
  CountingSystem system{places, {}, &phrases};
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

// The word of a number with no digit word, and the one the Ar switch adds after the units.
inline constexpr std::string_view kZeroWord = "úqua";
inline constexpr std::string_view kArWord = "ar";

namespace detail {

// The longest a phrase of a pair of positions can be, in bytes: the two
// longest words of its places, the space between them, and "ar" with its
// space for the units pair.
constexpr std::size_t LongestPairPhrase(const CountingSystem& system) {
  std::size_t longest = 0;
  for (const ResolvedPlaces& resolved : system.resolved) {
    for (std::size_t low = 0; low < kShortDigits; low += 2) {
      std::array<std::size_t, 2> widest{};
      for (std::size_t value = 1; value <= kDigitValues; ++value) {
        for (std::size_t i = 0; i < widest.size(); ++i) {
          widest[i] = std::max<std::size_t>(widest[i], resolved.words[low + i][value].size);
        }
      }
      const std::size_t ar = low == 0 ? kArWord.size() + 1 : 0;
      longest = std::max(longest, widest[0] + 1 + widest[1] + ar);
    }
  }
  return longest;
}

// Lists of up to this many slots, one for each resolved exponent and one
// for "ar", are built and joined without touching the heap.
inline constexpr std::size_t kSlotsOnStack = kResolvedExponents + 1;

// Writes the records of `list` at `out`, which has room for one whole
// record each, highest position first when asked. Each goes in with one
// move of its whole record, which brings the space after its word along and
// whose overhang the next record or the end of the room takes; an empty one
// takes no room unless `keepEmpty`. Returns the bytes written, the last
// space with them. No branch depends on the words, and either order is a
// walk with a step. Inline: it is the inner loop of the streams.
[[gnu::always_inline]] inline std::size_t WriteRecords(PhraseList list, bool hiFirst, bool keepEmpty, char* out) {
  char* at = out;
  const auto count = static_cast<std::ptrdiff_t>(list.size());
  const std::ptrdiff_t first = hiFirst * (count - 1);
  const std::ptrdiff_t step = 1 - 2 * hiFirst;
// Unrolled: a stream's five pairs without a loop's counting and branch.
#pragma GCC unroll 8
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    const FixedWord* record = list[static_cast<std::size_t>(first + step * i)];
    std::memcpy(at, record, sizeof(FixedWord));
    at += static_cast<std::size_t>(record->size) + static_cast<std::size_t>((record->size != 0) | keepEmpty);
  }
  return static_cast<std::size_t>(at - out);
}

// The phrase of records whose texts neither begin nor end with a space
// (words and pair phrases), the empty ones skipped: without its last space,
// or the zero word when every record is empty. Returns its length.
[[gnu::always_inline]] inline std::size_t ComposeRecords(PhraseList list, bool hiFirst, char* out) {
  const std::size_t written = WriteRecords(list, hiFirst, false, out);
  if (written == 0) [[unlikely]] {
    std::memcpy(out, kZeroWord.data(), kZeroWord.size());
    return kZeroWord.size();
  }
  return written - 1;
}

}  // namespace detail

// Joins the words with single spaces, highest position first when asked.
std::string AssemblePhrase(PhraseList list, bool hiFirst);

// Spells a digit string (already rewritten by its base) from the units up,
// word by word from the resolved tables: it makes no pair phrases, which
// a caller that spells one number at a time would pay for in memory.
std::string SpellDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options);

// Any 64-bit number has at most this many digits in either base.
inline constexpr std::size_t kNumberDigits = 20;
// The room SpellNumberDigits writes into: one whole record per slot.
inline constexpr std::size_t kPhraseRoom = (kNumberDigits + 1) * sizeof(FixedWord);

// The pair phrases of `options`, made on first use (safely from any thread).
const detail::PairPhrases& PhrasesFor(const CountingSystem& system, const SpellOptions& options);

// SpellDigits for at most kNumberDigits digits, into `out`, which has
// kPhraseRoom bytes; returns the length of the phrase (bytes past it may be
// overwritten). For streams that spell millions of numbers: up to
// kShortDigits digits from `phrases` (PhrasesFor the same system and
// options), without the heap.
std::size_t SpellNumberDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options,
                              const detail::PairPhrases& phrases, char* out);

}  // namespace velkaro
