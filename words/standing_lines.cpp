// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/standing_lines.hpp"

#include <optional>

#include "words/lexicon.hpp"

namespace velkaro {
namespace {

// A compound's parts are the tables' words, whichever system joined them.
void AddWordLines(const WordStanding& standing, const std::string& indent, std::vector<std::string>& lines) {
  std::string line = indent + standing.word + ": " + StandingLine(standing);
  if (!standing.entries.empty()) {
    const std::string_view sources = standing.entries.front().entry->sources;
    line += "; sources: " + (sources.empty() ? std::string("no attestation of Tolkien's") : std::string(sources));
  }
  lines.push_back(std::move(line));
  for (const std::string& part : standing.parts) {
    if (const std::optional<WordStanding> of = StandingOfWord(part)) AddWordLines(*of, indent + "  ", lines);
  }
}

}  // namespace

std::vector<std::string> StandingLines(std::string_view words, CountingWords system) {
  std::vector<std::string> lines;
  for (const WordStanding& standing : StandingsOfPhrase(words, system)) AddWordLines(standing, "", lines);
  return lines;
}

std::vector<std::string> OrdinalAndFractionLines(std::uint64_t n) {
  std::vector<std::string> lines;
  if (n > static_cast<std::uint64_t>(INT64_MAX)) return lines;
  for (const lexicon::Kind kind : {lexicon::Kind::Ordinal, lexicon::Kind::Fraction}) {
    const std::vector<lexicon::Form> forms = lexicon::FormsOf(kind, static_cast<std::int64_t>(n));
    if (forms.empty()) continue;
    lines.push_back(std::string(lexicon::KindName(kind)) + " " + forms.front().text + ": " +
                    lexicon::StandingText(*forms.front().entry));
  }
  return lines;
}

}  // namespace velkaro
