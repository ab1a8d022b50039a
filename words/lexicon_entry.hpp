// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One entry of the lexicon of number words (words/data/quenya-number-words.tsv):
// a headword of one period of Quenya, what it counts, and where it stands.
#pragma once

#include <cstdint>
#include <string_view>

namespace velkaro::lexicon {

// The periods of the lexicon, latest first, as its file sorts them.
enum class Period : std::uint8_t {
  Late,    // "Q.": Tolkien's later Quenya, 1950s-1973
  Neo,     // "NQ.": Neo-Quenya, words of modern writers or early words adopted for modern use
  Middle,  // "MQ.": 1930s-40s
  Early,   // "EQ.": 1910s-20s
};

enum class Kind : std::uint8_t { Cardinal, Ordinal, Fraction, Multiplicative, Other };

// Where a word stands, from the best founded to the least; a compound takes the worst of its parts.
enum class Standing : std::uint8_t {
  AttestedLate,    // in Tolkien's late writings
  AttestedEarly,   // in earlier writings only (the period gives the decades)
  Reconstructed,   // not attested as such
  Coined,          // a modern coinage
  AdvisedAgainst,  // the lexicon prefers another word, or Tolkien gave it up
};

inline constexpr std::int64_t kNoValue = -1;

struct Entry {
  std::string_view form;  // the headword as the lexicon writes it: "nel(d)esta", "er¹", "-rasta"
  Period period;
  Kind kind;
  std::int64_t value;          // n of a cardinal, an ordinal ("n-th"), a fraction (1/n) or a multiple; or kNoValue
  std::string_view valueText;  // as the data writes it: "1/3", "10^12?", or empty
  std::string_view gloss;
  std::string_view marks;  // the lexicon's marks: "*", "!", "^", "#", "†", "‽", "-", ...
  Standing standing;
  std::string_view preferred;  // of a word advised against: what the lexicon prefers ("Q. min")
  std::string_view sources;    // Tolkien's attestations, "VT48/6; PE17/95"
  std::string_view note;
};

// One matching form of an entry (a headword with optional letters has several) and its row.
struct EntryKey {
  std::string_view form;
  std::uint16_t entry;
};

}  // namespace velkaro::lexicon
