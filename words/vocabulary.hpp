// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's vocabulary: every word the spelling tables hold, with its
// value, derived from them at compile time, plus the few forms people type
// that no table holds; and one index over all of it.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "words/word_tables.hpp"

namespace velkaro {

// Case folding for matching typed words: NFC, then Unicode case folding.
// Returns nothing for text that is not valid UTF-8.
std::optional<std::string> FoldForMatching(std::string_view word);

enum class WordKind : std::uint8_t {
  Conjunction,  // "ar": a word, but no number
  Number,       // a number word with its value
  Prefix,       // a stem and "12^" or "10^", read with the exponent that follows
};

// A vocabulary word in its folded form, zero-padded to a fixed size so that
// a lookup compares two machine words.
struct VocabularyWord {
  static constexpr std::size_t kCapacity = 16;
  std::array<char, kCapacity> chars{};
  std::uint8_t size = 0;
  WordKind kind = WordKind::Number;
  std::uint8_t base = 0;   // of a prefix
  std::int64_t value = 0;  // of a number word; the stem's value for a prefix

  constexpr VocabularyWord() = default;
  constexpr VocabularyWord(std::string_view text, WordKind wordKind, std::int64_t wordValue,
                           std::uint8_t prefixBase = 0)
      : kind(wordKind), base(prefixBase), value(wordValue) {
    Append(text);
  }

  constexpr void Append(std::string_view text) {
    if (size + text.size() > kCapacity) throw std::length_error("a vocabulary word is longer than 16 bytes");
    for (char c : text) chars[size++] = c;
  }

  constexpr std::string_view View() const { return {chars.data(), size}; }
  constexpr bool SameAs(const VocabularyWord& other) const {
    return kind == other.kind && base == other.base && value == other.value;
  }
};

namespace vocabulary {

// Forms that no table holds: zero, the conjunction, the ways of writing a
// hundred besides the tables' "cainencainen" and "quainequainë", and short
// forty as it was read before the tables spelled it "carcainen".
inline constexpr std::array<VocabularyWord, 7> kExtraWords = {{
    {kZeroWord, WordKind::Number, 0},
    {"ar", WordKind::Conjunction, 0},
    {"cainecainen", WordKind::Number, 100},
    {"quainecainen", WordKind::Number, 100},
    {"cainenquainë", WordKind::Number, 100},
    {"cainequainë", WordKind::Number, 100},
    {"cancainen", WordKind::Number, 40},
}};

// The two machine words of a zero-padded word, as the reader loads them.
struct Packed {
  std::uint64_t low;
  std::uint64_t high;
};

constexpr Packed PackedOf(const VocabularyWord& word) { return std::bit_cast<Packed>(word.chars); }

constexpr bool SameText(const VocabularyWord& a, const VocabularyWord& b) {
  const Packed packedA = PackedOf(a);
  const Packed packedB = PackedOf(b);
  return a.size == b.size && packedA.low == packedB.low && packedA.high == packedB.high;
}

// Room for the derivation; the derived list is cut to its size below.
inline constexpr std::size_t kRoom = 256;

struct WordList {
  std::array<VocabularyWord, kRoom> words{};
  std::size_t size = 0;

  // A word that is already listed must mean the same; every word once.
  constexpr void Add(const VocabularyWord& word) {
    for (std::size_t i = 0; i < size; ++i) {
      if (SameText(words[i], word)) {
        if (!words[i].SameAs(word)) throw std::logic_error("one word with two meanings");
        return;
      }
    }
    if (size == kRoom) throw std::length_error("more words than room for them");
    words[size++] = word;
  }
};

// `word` with every occurrence of `from` replaced by `to`.
constexpr VocabularyWord Replaced(const VocabularyWord& word, std::string_view from, std::string_view to) {
  std::array<char, 2 * VocabularyWord::kCapacity> text{};
  std::size_t size = 0;
  const std::string_view source = word.View();
  for (std::size_t i = 0; i < source.size();) {
    if (source.substr(i).starts_with(from)) {
      for (char c : to) text[size++] = c;
      i += from.size();
    } else {
      text[size++] = source[i++];
    }
  }
  return VocabularyWord(std::string_view(text.data(), size), word.kind, word.value, word.base);
}

// Adds a word, and its spelling with plain letters ("mine" for "minë",
// "uqua" for "úqua"); a prefix also with its stem's final "e" as "ë"
// ("neldë-12^" beside the tables' "nelde-12^"), as the stem is written alone.
constexpr void AddWithPlainForms(WordList& list, const VocabularyWord& word) {
  list.Add(word);
  list.Add(Replaced(Replaced(word, "ë", "e"), "ú", "u"));
  if (word.kind == WordKind::Prefix) list.Add(Replaced(word, "e-", "ë-"));
}

constexpr void AddPlaces(WordList& list, std::span<const Place> places, std::uint8_t base) {
  const std::size_t prefixPlace = places.size() - 1;
  std::int64_t unit = 1;
  for (std::size_t exponent = 0; exponent < places.size(); ++exponent, unit *= base) {
    for (const Column& column : std::array<Column, 2>{places[exponent].whenClear, places[exponent].whenSet}) {
      for (std::size_t digit = 1; digit <= kDigitValues; ++digit) {
        const Cell& cell = column[digit - 1];
        for (std::string_view text : std::array<std::string_view, 2>{cell.word, cell.variant}) {
          if (text.empty()) continue;
          const auto value = static_cast<std::int64_t>(digit);
          AddWithPlainForms(list, exponent == prefixPlace ? VocabularyWord(text, WordKind::Prefix, value, base)
                                                          : VocabularyWord(text, WordKind::Number, value * unit));
        }
      }
    }
  }
}

inline constexpr WordList kDerived = [] {
  WordList list;
  AddPlaces(list, tables::kDuodecimalPlaces, 12);
  AddPlaces(list, tables::kDecimalPlaces, 10);
  for (const VocabularyWord& word : kExtraWords) AddWithPlainForms(list, word);
  return list;
}();

inline constexpr auto kWords = [] {
  std::array<VocabularyWord, kDerived.size> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = kDerived.words[i];
  return words;
}();

// Symbolic words are read whole, like any other, up to the exponents the
// spelling resolves ("atta-12^5" is one word with its value); a higher or
// oddly written exponent is read from its prefix.
constexpr std::size_t kPrefixes =
    static_cast<std::size_t>(std::ranges::count(kWords, WordKind::Prefix, &VocabularyWord::kind));
inline constexpr std::size_t kIndexedExponents = kResolvedExponents;

inline constexpr auto kSymbolicWords = [] {
  std::array<VocabularyWord, kPrefixes * kIndexedExponents> words{};
  std::size_t size = 0;
  for (const VocabularyWord& prefix : kWords) {
    if (prefix.kind != WordKind::Prefix) continue;
    std::int64_t power = 1;
    for (std::size_t exponent = 0; exponent < kIndexedExponents; ++exponent, power *= prefix.base) {
      VocabularyWord word(prefix.View(), WordKind::Number, prefix.value * power);
      word.Append(ExponentText(exponent).View());
      words[size++] = word;
    }
  }
  return words;
}();

// Open addressing with linear probing, the words themselves in the cells
// (one load reaches the word); an empty cell has size 0.
inline constexpr std::size_t kCellBits = 11;
inline constexpr std::size_t kCells = std::size_t{1} << kCellBits;

constexpr std::size_t CellOf(Packed packed, std::size_t size) {
  return static_cast<std::size_t>(((packed.low ^ (packed.high << 3) ^ size) * 0x9E3779B97F4A7C15u) >> (64 - kCellBits));
}

struct Index {
  std::array<VocabularyWord, kCells> cells{};
  std::size_t longestProbe = 0;
  std::size_t size = 0;

  constexpr void Insert(const VocabularyWord& word) {
    std::size_t cell = CellOf(PackedOf(word), word.size);
    std::size_t probe = 1;
    for (; cells[cell].size != 0; ++probe) cell = (cell + 1) % kCells;
    cells[cell] = word;
    longestProbe = std::max(longestProbe, probe);
    ++size;
  }
};

inline constexpr Index kIndex = [] {
  Index index;
  for (const VocabularyWord& word : kWords) index.Insert(word);
  for (const VocabularyWord& word : kSymbolicWords) index.Insert(word);
  return index;
}();

static_assert(kIndex.size * 5 < kCells * 2, "the index stays under 40 % full");
static_assert(kIndex.longestProbe <= 8, "no word is more than eight cells from its own");
static_assert(std::ranges::none_of(kWords, [](const VocabularyWord& word) { return word.size == 0; }),
              "no word is empty, so an empty cell is told by its size");

}  // namespace vocabulary

// The reader's words, derived from the word tables at compile time: a word
// added to a table is readable at once.
class Vocabulary {
 public:
  static constexpr std::span<const VocabularyWord> Words() { return vocabulary::kWords; }

  // The word whose folded form has these bytes; `packed` holds them
  // zero-padded, `size` is at most 16.
  static const VocabularyWord* Find(vocabulary::Packed packed, std::size_t size) {
    for (std::size_t cell = vocabulary::CellOf(packed, size);; cell = (cell + 1) % vocabulary::kCells) {
      const VocabularyWord& word = vocabulary::kIndex.cells[cell];
      if (word.size == 0) return nullptr;
      const vocabulary::Packed key = vocabulary::PackedOf(word);
      if (((key.low ^ packed.low) | (key.high ^ packed.high) | (word.size ^ size)) == 0) return &word;
    }
  }

  // The word that `text` matches ignoring case, if any.
  static const VocabularyWord* Find(std::string_view text);

 private:
  Vocabulary() = default;
};

}  // namespace velkaro
