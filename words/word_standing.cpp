// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/word_standing.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "words/late_numbers.hpp"
#include "words/matching_form.hpp"
#include "words/reader.hpp"
#include "words/vocabulary.hpp"
#include "words/word_tables.hpp"

namespace velkaro {
namespace {

// A table word, under its matching form, with the table words it is built from. Lookup takes the
// first entry whose form matches, so base 12 wins over base 10, and both win over the read-only
// forms.
struct Compound {
  std::string form;  // matching form
  std::vector<std::string> parts;
  // Set for every word of the prefix place, including the bare "12^" and "10^", which have no
  // parts at all.
  bool symbolic = false;
};

// The text a cell gives under the same switch as `cell`: the variant side when `variant`.
std::string_view SideOf(const Cell& unit, const Cell& cell, bool variant) {
  // Takes the unit's variant only when the variant side is asked for, the unit's switch is the
  // same one the cell varies under, and the unit has a variant. For "toldorasta" (Toldo) the unit
  // "tolto"/"toldo" gives "toldo". For "nellasta" (Short34) the unit "neldë" gives "neldë", since
  // it varies under no such switch.
  return variant && unit.variantSwitch == cell.variantSwitch && !unit.variant.empty() ? unit.variant : unit.word;
}

// Every word of a place above the units is a multiplier's stem and the place's word for one (or
// for a prefix, a power in digits): its parts come from the table, as the spelling joins them.
void AddCompounds(std::span<const Place> places, std::vector<Compound>& compounds) {
  const Column& units = places[0].whenClear;
  // The units place makes no compounds, so the loop starts at the first place above it.
  for (std::size_t exponent = 1; exponent < places.size(); ++exponent) {
    // The last place of each table is the prefix place: the fifth in base 12, the third in base
    // 10.
    const bool prefix = exponent + 1 == places.size();
    for (const Column* column : {&places[exponent].whenClear, &places[exponent].whenSet}) {
      const Cell& one = (*column)[0];
      // The prefix place's word for one is a power alone, so it gets no parts; StandingLine
      // reports it as "a power written in digits".
      if (prefix && !one.word.empty()) compounds.push_back({MatchingForm(one.word), {}, true});
      // Digit 1 is the place's own word ("rasta", "tuxa"), not a compound, so the loop starts at
      // 2.
      for (std::size_t digit = 2; digit <= kDigitValues; ++digit) {
        const Cell& cell = (*column)[digit - 1];
        for (const bool variant : {false, true}) {
          const std::string_view text = variant ? cell.variant : cell.word;
          if (text.empty()) continue;
          const Cell& unit = units[digit - 1];
          // Base 10 has no units word for ten: a hundred is ten times the tens' word.
          std::string multiplier(unit.word.empty() ? SideOf(one, cell, variant) : SideOf(unit, cell, variant));
          // For example, "neldetuxa" gets {"neldë", "tuxa"}, and "cainencainen" (units digit 10
          // empty) gets {"cainen", "cainen"}.
          std::vector<std::string> parts = {multiplier};
          // A prefix holds only the stem, so "atta-12^" gets {"atta"}; its power needs no word.
          if (!prefix) parts.emplace_back(SideOf(one, cell, variant));
          compounds.push_back({MatchingForm(text), std::move(parts), prefix});
        }
      }
    }
  }
}

// The forms the reader takes that no table writes, by the words they join.
struct ReadOnlyCompound {
  std::string_view form;
  std::array<std::string_view, 2> parts;
};
constexpr std::array<ReadOnlyCompound, 4> kReadOnlyCompounds = {{
    {"cainecainen", {"cainen", "cainen"}},
    {"quainecainen", {"quainë", "cainen"}},
    {"cainenquainë", {"cainen", "quainë"}},
    {"cainequainë", {"cainen", "quainë"}},
}};

// Built on the first call through a function-local static, so it is built once and shared by later
// calls; it holds the derived compounds of both systems followed by the read-only ones, and
// symbolic stays false for those.
const std::vector<Compound>& Compounds() {
  static const std::vector<Compound> compounds = [] {
    std::vector<Compound> list;
    AddCompounds(tables::kDuodecimalPlaces, list);
    AddCompounds(tables::kDecimalPlaces, list);
    for (const ReadOnlyCompound& compound : kReadOnlyCompounds) {
      list.push_back({MatchingForm(compound.form), {std::string(compound.parts[0]), std::string(compound.parts[1])}});
    }
    return list;
  }();
  return compounds;
}

// A symbolic word's prefix: "atta-12^" of "atta-12^5"; the word itself otherwise.
std::string_view WithoutExponent(std::string_view form) {
  // Only the part after the last caret counts as the exponent. An empty exponent passes all_of, so
  // "atta-12^" comes back whole, while "atta-12^5" gives "atta-12^"; a non-digit exponent leaves
  // the form unchanged.
  const std::size_t caret = form.rfind('^');
  if (caret == std::string_view::npos) return form;
  const std::string_view exponent = form.substr(caret + 1);
  return std::all_of(exponent.begin(), exponent.end(), [](char c) { return c >= '0' && c <= '9'; })
             ? form.substr(0, caret + 1)
             : form;
}

}  // namespace

// Resolves in three steps: a late-system word is checked against the lexicon by its singular;
// otherwise the word's own lexicon entries are used; otherwise a table compound is found and
// graded by its parts.
std::optional<WordStanding> StandingOfWord(std::string_view word, CountingWords system) {
  // A word of the late system (counted as the lexicon counts it), a plural by its singular.
  const VocabularyWord* counted = Vocabulary::Find(NormaliseQuenya(word));
  // True only when digits follow the last caret, so a bare prefix such as "atta-12^" is not
  // symbolic here.
  const bool symbolic = WithoutExponent(word) != word;
  // The late path is taken when the caller asks for the late system, or when the vocabulary does
  // not hold the word. It is never taken for a symbolic word.
  if ((system == CountingWords::Late || counted == nullptr) && !symbolic && late::IsLateWord(word)) {
    const std::optional<std::string_view> singular = late::SingularOfLatePlural(word);
    std::vector<lexicon::Match> entries = lexicon::EntriesOf(singular.value_or(word));
    // Only headword matches are kept, so a late word with only near matches yields nothing, even
    // if the vocabulary counts it.
    std::erase_if(entries, [](const lexicon::Match& match) { return !match.headword; });
    if (entries.empty()) return std::nullopt;
    const lexicon::Standing decisive = entries.front().entry->standing;
    return WordStanding{std::string(word),
                        std::move(entries),
                        {},
                        false,
                        decisive,
                        lexicon::kNoValue,
                        singular.value_or(std::string_view())};
  }
  // A word that is neither in the vocabulary nor symbolic has no standing.
  if (counted == nullptr && !symbolic) return std::nullopt;
  WordStanding standing{std::string(word), {}, {}, false, lexicon::Standing::Coined, lexicon::kNoValue, {}};
  const std::string form(WithoutExponent(MatchingForm(word)));
  // Only a form without a caret is looked up in the lexicon, and the word is passed as written;
  // prefixes and symbolic words go straight to the compounds.
  if (form.find('^') == std::string::npos) standing.entries = lexicon::EntriesOf(word);
  if (!standing.entries.empty()) {
    const lexicon::Entry& decisive = *standing.entries.front().entry;
    standing.standing = decisive.standing;
    // Set only for number words whose lexicon value differs. For example, if the tables count a
    // word as 40 and its entry holds another value, countedAs becomes 40.
    if (counted && counted->kind == WordKind::Number && decisive.value != lexicon::kNoValue &&
        decisive.value != counted->value) {
      standing.countedAs = counted->value;
    }
    return standing;
  }
  const std::vector<Compound>& compounds = Compounds();
  const auto compound = std::find_if(compounds.begin(), compounds.end(),
                                     [&form](const Compound& candidate) { return candidate.form == form; });
  if (compound == compounds.end()) return std::nullopt;
  standing.parts = compound->parts;
  standing.symbolic = compound->symbolic;
  // Each part is graded recursively with the default Tables system, and a part without a standing
  // is skipped. std::max keeps whichever of Coined and the parts' standings comes last in the
  // enum's order.
  for (const std::string& part : standing.parts) {
    if (const std::optional<WordStanding> of = StandingOfWord(part))
      standing.standing = std::max(standing.standing, of->standing);
  }
  return standing;
}

std::vector<WordStanding> StandingsOfPhrase(std::string_view phrase, CountingWords system) {
  std::vector<WordStanding> standings;
  // The phrase is split on single spaces; the end > at test skips the empty pieces left by doubled
  // spaces. Words without a standing are dropped, so the result can be shorter than the phrase.
  for (std::size_t at = 0; at < phrase.size();) {
    // On the last word, find returns npos, which min clamps to the phrase's end; at then moves
    // past the end and the loop stops.
    const std::size_t end = std::min(phrase.find(' ', at), phrase.size());
    if (end > at) {
      if (std::optional<WordStanding> standing = StandingOfWord(phrase.substr(at, end - at), system)) {
        standings.push_back(std::move(*standing));
      }
    }
    at = end + 1;
  }
  return standings;
}

// Gives one of two shapes: the decisive entry's text with any notes on it, or a compound's
// description followed by its standing name in parentheses.
std::string StandingLine(const WordStanding& standing) {
  if (!standing.entries.empty()) {
    const lexicon::Match& decisive = standing.entries.front();
    const lexicon::Entry& entry = *decisive.entry;
    std::string line = lexicon::StandingText(entry);
    // A near match can reach this point only on the non-late path, since the late path keeps
    // headword matches alone.
    if (!decisive.headword)
      line = "as " + std::string(lexicon::PeriodTag(entry.period)) + " " + std::string(entry.form) +
             ", the nearest entry: " + line;
    if (standing.countedAs != lexicon::kNoValue) {
      line += "; the lexicon counts it " + std::string(entry.valueText) + ", the tables " +
              std::to_string(standing.countedAs);
    }
    // pluralOf is set only on the late path, so only late plurals get this lead.
    return standing.pluralOf.empty() ? line : "plural of " + std::string(standing.pluralOf) + ", " + line;
  }
  std::string line = "not in the lexicon: ";
  // As StandingOfWord builds them, a standing without entries always comes from a compound; only a
  // symbolic one can have no parts, so front and back are defined on the other branch.
  if (standing.symbolic) {
    line += standing.parts.empty() ? "a power written in digits"
                                   : "a power written in digits, times " + standing.parts.front();
  } else {
    line += "a compound of the tables, " + standing.parts.front() + " + " + standing.parts.back();
  }
  return line + " (" + std::string(lexicon::StandingName(standing.standing)) + ")";
}

// Uses the word as written, not its matching form.
std::string WordStandingLine(const WordStanding& standing) { return standing.word + ": " + StandingLine(standing); }

}  // namespace velkaro
