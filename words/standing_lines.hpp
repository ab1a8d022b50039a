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

#include "words/word_standing.hpp"

namespace velkaro {

// "toldo: attested in Tolkien's late writings (1950s–1973); sources: VT48/6" for each word of `words`
// in order, a compound's parts on lines beneath it, indented by two spaces.
std::vector<std::string> StandingLines(std::string_view words, CountingWords system);

// "ordinal neldëa: attested in …" and "fraction nelesta: …", each where the lexicon has one for `n`.
std::vector<std::string> OrdinalAndFractionLines(std::uint64_t n);

}  // namespace velkaro
