// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/standing_lines.hpp"

#include <optional>

#include "words/lexicon.hpp"

namespace velkaro {

std::string SourcesText(const lexicon::Entry& entry) {
  // An entry with an empty sources field gets a fixed wording instead, so the line never ends in a
  // bare "sources: ".
  return entry.sources.empty() ? "no attestation of Tolkien's" : std::string(entry.sources);
}

void AddStandingLines(const WordStanding& standing, const std::string& indent, std::vector<std::string>& lines) {
  std::string line = indent + WordStandingLine(standing);
  // Only the first entry's sources are shown; a standing with no entries gets no sources clause at
  // all.
  if (!standing.entries.empty()) line += "; sources: " + SourcesText(*standing.entries.front().entry);
  lines.push_back(std::move(line));
  // A compound's parts are the tables' words, whichever system joined them.
  for (const std::string& part : standing.parts) {
    // Each part is looked up again as a word of its own. A part with no standing is skipped. A
    // part that is itself a compound recurses, two more spaces deeper at each level.
    if (const std::optional<WordStanding> of = StandingOfWord(part)) AddStandingLines(*of, indent + "  ", lines);
  }
}

std::vector<std::string> StandingLines(std::string_view words, CountingWords system) {
  std::vector<std::string> lines;
  for (const WordStanding& standing : StandingsOfPhrase(words, system)) AddStandingLines(standing, "", lines);
  return lines;
}

std::vector<std::string> OrdinalAndFractionLines(std::uint64_t n) {
  std::vector<std::string> lines;
  // Values above INT64_MAX give no lines, since FormsOf takes a signed 64-bit number.
  if (n > static_cast<std::uint64_t>(INT64_MAX)) return lines;
  for (const lexicon::Kind kind : {lexicon::Kind::Ordinal, lexicon::Kind::Fraction}) {
    const std::vector<lexicon::Form> forms = lexicon::FormsOf(kind, static_cast<std::int64_t>(n));
    if (forms.empty()) continue;
    // Ordinal comes before fraction, and only the first form of each kind is shown.
    lines.push_back(std::string(lexicon::KindName(kind)) + " " + forms.front().text + ": " +
                    lexicon::StandingText(*forms.front().entry));
  }
  return lines;
}

}  // namespace velkaro
