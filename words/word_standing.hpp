// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where each word of the word tables stands in the lexicon: the word's own
// entries, or for a compound the lexicon does not hold, the words it is made of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/lexicon.hpp"

namespace velkaro {

struct WordStanding {
  std::string word;                     // as written
  std::vector<lexicon::Match> entries;  // the word's own entries, the one that decides first
  std::vector<std::string> parts;       // of a compound the lexicon lacks: the table words it joins
  bool symbolic = false;                // holds a power written in digits ("12^5"), which is no word
  lexicon::Standing standing = lexicon::Standing::Coined;
  std::int64_t countedAs =
      lexicon::kNoValue;      // what the tables count it, when they count it otherwise than the lexicon
  std::string_view pluralOf;  // the singular of a late plural ("tuxa" of "tuxe")
};

// Whose words a phrase holds: the tables' (the default system) or the late system's.
enum class CountingWords { Tables, Late };

// The standing of a word that the tables write or the reader reads (in any
// spelling the reader takes); nothing for any other word. A compound the
// lexicon does not hold is a coinage of the tables, or worse when one of its
// parts is.
std::optional<WordStanding> StandingOfWord(std::string_view word, CountingWords system = CountingWords::Tables);

// The standing of each word of a phrase the tables wrote, in order ("ar" included).
std::vector<WordStanding> StandingsOfPhrase(std::string_view phrase, CountingWords system = CountingWords::Tables);

// What the decisive entry says of a word, in one line: "attested in Tolkien's late writings (1950s–1973)",
// "a compound of atta + mencë (mencë: advised against; ...)", with the lexicon's value when it counts otherwise.
std::string StandingLine(const WordStanding& standing);

// The word and its StandingLine: "attatuxa: not in the lexicon: a compound of the tables, atta + tuxa (coined)".
std::string WordStandingLine(const WordStanding& standing);

}  // namespace velkaro
