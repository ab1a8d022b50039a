// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/word_command.hpp"

#include <nlohmann/json.hpp>

#include "words/reader.hpp"
#include "words/standing_lines.hpp"
#include "words/vocabulary.hpp"
#include "words/word_standing.hpp"

namespace velkaro::cli {
namespace {

// "Q. toldo, cardinal 8, 'eight': attested in Tolkien's late writings (1950s–1973); sources: VT48/6"
std::string EntryLine(const lexicon::Entry& entry) {
  // Value text and marks are optional: each is left out along with its leading blank or comma when
  // empty, so an entry with neither reads as period tag, form, kind, quoted gloss, then standing
  // and sources.
  std::string line = std::string(lexicon::PeriodTag(entry.period)) + " " + std::string(entry.form) + ", " +
                     std::string(lexicon::KindName(entry.kind));
  if (!entry.valueText.empty()) line += " " + std::string(entry.valueText);
  line += ", '" + std::string(entry.gloss) + "'";
  if (const std::string marks = lexicon::MarksText(entry.marks); !marks.empty()) line += ", " + marks;
  return line + ": " + lexicon::StandingText(entry) + "; sources: " + SourcesText(entry);
}

nlohmann::ordered_json StandingJson(const WordStanding& standing) {
  // ordered_json keeps the members in insertion order, so every item starts with word, standing
  // and text, and the optional members follow them.
  nlohmann::ordered_json item = {{"word", standing.word},
                                 {"standing", lexicon::StandingName(standing.standing)},
                                 {"text", StandingLine(standing)}};
  if (!standing.entries.empty()) {
    // Only the first match gives the entry and its sources. Any further matches are left out of
    // the JSON.
    const lexicon::Entry& entry = *standing.entries.front().entry;
    item["entry"] = std::string(lexicon::PeriodTag(entry.period)) + " " + std::string(entry.form);
    item["sources"] = entry.sources;
  }
  if (!standing.parts.empty()) item["parts"] = standing.parts;
  return item;
}

std::string Dumped(const nlohmann::ordered_json& json) {
  // The dump is compact, on one line, with non-ASCII characters left as UTF-8 rather than escaped.
  // Invalid UTF-8 is replaced with U+FFFD instead of throwing, so a bad byte in a word cannot
  // abort the line.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

constexpr std::string_view NameOf(NumberWordKind kind) {
  // Every kind other than Ordinal is named "fraction".
  return kind == NumberWordKind::Ordinal ? "ordinal" : "fraction";
}

}  // namespace

std::optional<std::vector<std::string>> WordLookupLines(std::string_view form) {
  // A known standing brings its own matches. Otherwise the lexicon is searched directly, and
  // nullopt is returned only when both come up empty.
  const std::optional<WordStanding> standing = StandingOfWord(form);
  const std::vector<lexicon::Match> matches = standing ? standing->entries : lexicon::EntriesOf(form);
  if (!standing && matches.empty()) return std::nullopt;
  std::vector<std::string> lines;
  if (standing) {
    AddStandingLines(*standing, "", lines);
  } else {
    // With no standing, the first match's standing text stands for the form.
    lines.push_back(std::string(form) + ": " + lexicon::StandingText(*matches.front().entry));
  }
  // The tables are looked up by the normalised form. Only a word of kind Number adds its counted
  // value.
  const VocabularyWord* counted = Vocabulary::Find(NormaliseQuenya(form));
  if (counted && counted->kind == WordKind::Number) {
    lines.push_back("  in Velkaro's tables: " + std::to_string(counted->value));
  }
  for (const lexicon::Match& match : matches) {
    // A match that is not a headword is flagged as the nearest entry.
    lines.push_back("  " + EntryLine(*match.entry) + (match.headword ? "" : " (the nearest entry)"));
  }
  return lines;
}

std::vector<std::string> ExplanationLines(std::string_view words, CountingWords system) {
  std::vector<std::string> lines;
  // Each word's lines are indented two spaces under the line of words.
  for (const WordStanding& standing : StandingsOfPhrase(words, system)) AddStandingLines(standing, "  ", lines);
  return lines;
}

std::string StandingJsonMember(std::string_view words, CountingWords system) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const WordStanding& standing : StandingsOfPhrase(words, system)) list.push_back(StandingJson(standing));
  // The leading comma lets the caller splice this member in just before an object's closing brace.
  return ",\"standing\":" + Dumped(list);
}

std::vector<lexicon::Form> NumberWordForms(NumberWordKind kind, std::uint64_t n) {
  // Such a value has no int64_t form, so the result is the same empty list as a number the lexicon
  // lacks.
  if (n > static_cast<std::uint64_t>(INT64_MAX)) return {};
  return lexicon::FormsOf(kind == NumberWordKind::Ordinal ? lexicon::Kind::Ordinal : lexicon::Kind::Fraction,
                          static_cast<std::int64_t>(n));
}

std::string UnknownNumberWordMessage(NumberWordKind kind, std::uint64_t n) {
  return "no " + std::string(NameOf(kind)) + " is known for " + std::to_string(n);
}

std::vector<std::string> FormLines(const std::vector<lexicon::Form>& forms) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    // The first form is indented plainly. Each later one is marked "also".
    lines.push_back((i == 0 ? "  " : "  also ") + forms[i].text + ": " + EntryLine(*forms[i].entry));
  }
  return lines;
}

std::string NumberWordJson(NumberWordKind kind, std::uint64_t n, const std::vector<lexicon::Form>& forms) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const lexicon::Form& form : forms) {
    const lexicon::Entry& entry = *form.entry;
    list.push_back({{"word", form.text},
                    {"entry", std::string(lexicon::PeriodTag(entry.period)) + " " + std::string(entry.form)},
                    {"standing", lexicon::StandingName(entry.standing)},
                    {"text", lexicon::StandingText(entry)},
                    {"sources", entry.sources}});
  }
  // forms.front() is read, so `forms` must not be empty; NumberWordForms returns empty for an
  // unknown number, and that case must be handled first. Dumped escapes the form text as a JSON
  // string.
  return "{\"n\":" + std::to_string(n) + ",\"" + std::string(NameOf(kind)) + "\":" + Dumped(forms.front().text) +
         ",\"standing\":" + Dumped(list) + "}";
}

}  // namespace velkaro::cli
