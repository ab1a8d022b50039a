// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the words stand, on the command line: `word WORD...`, and what
// `spell --explain`, `--ordinal` and `--fraction` add to the words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "words/lexicon.hpp"
#include "words/word_standing.hpp"

namespace velkaro::cli {

// `word`: the lines that describe one form, its standing first, then each of
// its lexicon entries with value, kind, gloss and sources; nothing when
// neither the lexicon nor the tables know it.
std::optional<std::vector<std::string>> WordLookupLines(std::string_view form);

// `spell --explain`: the lines under a line of words, each word with its
// standing and sources (a compound's parts beneath it).
std::vector<std::string> ExplanationLines(std::string_view words, CountingWords system = CountingWords::Tables);

// `spell --json --explain`: the member `,"standing":[...]` of a line's words,
// to go before its closing brace.
std::string StandingJsonMember(std::string_view words, CountingWords system = CountingWords::Tables);

// `spell --ordinal` and `--fraction`.
enum class NumberWordKind { Ordinal, Fraction };

// The lexicon's forms of the ordinal or fraction of `n`, the one to write
// first; empty when the lexicon has none.
std::vector<lexicon::Form> NumberWordForms(NumberWordKind kind, std::uint64_t n);

// "no ordinal is known for 25"
std::string UnknownNumberWordMessage(NumberWordKind kind, std::uint64_t n);

// The lines under an ordinal or fraction with --explain: each form with its standing and sources.
std::vector<std::string> FormLines(const std::vector<lexicon::Form>& forms);

// A JSON line of `spell --ordinal` or `--fraction`: {"n":3,"ordinal":"neldëa","standing":[...]}.
std::string NumberWordJson(NumberWordKind kind, std::uint64_t n, const std::vector<lexicon::Form>& forms);

}  // namespace velkaro::cli
