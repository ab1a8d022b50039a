// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lexicon of number words: every form's entries, with where each stands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "words/lexicon_table.hpp"

namespace velkaro::lexicon {

static_assert(kEntries.size() > 0 && kEntries.size() <= UINT16_MAX, "every entry has a 16-bit row");

struct Match {
  const Entry* entry;
  bool headword;  // the form is the entry's headword; otherwise the entry stands for it (the nearest the lexicon has)
};

// The entries that `form` names, matched as the reader matches words (any
// case, ë or e, k or c, kw or qu): first those whose headword it is, in the
// data's order (latest period first), then those the data gives for a word
// of Velkaro's tables that is no headword ("quainë": Q. quain).
std::vector<Match> EntriesOf(std::string_view form);

// A spelling of an entry.
struct Form {
  std::string text;
  const Entry* entry;
};

// The ordinal or fraction (or any kind) of `value`: the form to write, the
// best founded entry's full spelling (not advised against, of the late
// writings or Neo-Quenya, unmarked, no prefix), then every other spelling
// and entry of the lexicon for it. Nothing when the lexicon has none.
std::vector<Form> FormsOf(Kind kind, std::int64_t value);

// "Q.", "NQ.", "MQ.", "EQ.", as the lexicon tags a period.
std::string_view PeriodTag(Period period);

// "cardinal", "ordinal", ...
std::string_view KindName(Kind kind);

// One line: "attested in Tolkien's late writings (1950s–1973)", "in earlier
// writings only (1930s–40s)", "reconstructed", "a modern coinage",
// "advised against: the lexicon prefers Q. min".
std::string StandingText(const Entry& entry);

// What the lexicon's marks say: "†" is "archaic or poetic", "#*" "derived from
// compounds or inflected forms, reconstructed"; empty for none.
std::string MarksText(std::string_view marks);

// The short name of a standing, as JSON gives it: "attested-late", "attested-early",
// "reconstructed", "coined", "advised-against".
std::string_view StandingName(Standing standing);

}  // namespace velkaro::lexicon
