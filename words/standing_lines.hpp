// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The standing of a number's words as lines to show: the window's words hint
// and the web page list them, one word a line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "words/lexicon.hpp"
#include "words/word_standing.hpp"

namespace velkaro {

// "toldo: attested in Tolkien's late writings (1950s–1973); sources: VT48/6" for each word of `words`
// in order, a compound's parts on lines beneath it, indented by two spaces.
std::vector<std::string> StandingLines(std::string_view words, CountingWords system);

// One word's lines, as StandingLines writes each: "tolto: advised against; …; sources: …", a
// compound's parts beneath it, `indent` and two spaces more a level.
void AddStandingLines(const WordStanding& standing, const std::string& indent, std::vector<std::string>& lines);

// The sources of an entry, or that it has none of Tolkien's.
std::string SourcesText(const lexicon::Entry& entry);

// "ordinal neldëa: attested in …" and "fraction nelesta: …", each where the lexicon has one for `n`.
std::vector<std::string> OrdinalAndFractionLines(std::uint64_t n);

}  // namespace velkaro
