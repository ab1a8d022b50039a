// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/lexicon.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
#include <utility>

#include "words/matching_form.hpp"

namespace velkaro::lexicon {
namespace {

// Classic algorithms rather than std::ranges, which the web build's library lacks.
constexpr bool KeyBefore(const EntryKey& a, const EntryKey& b) { return a.form < b.form; }

// Checks two things at compile time. The keys must rise by form, because AddMatches finds the
// first match with lower_bound. Every row must lie inside kEntries, so AddMatches can index
// kEntries[row] without a bounds check.
constexpr bool Sorted(std::span<const EntryKey> keys) {
  return std::is_sorted(keys.begin(), keys.end(), KeyBefore) &&
         std::all_of(keys.begin(), keys.end(), [](const EntryKey& key) { return key.entry < kEntries.size(); });
}
static_assert(Sorted(kKeys) && Sorted(kNamedFor), "the lookup searches the keys by halves");

void AddMatches(std::span<const EntryKey> keys, std::string_view form, bool headword, std::vector<Match>& matches) {
  auto key = std::lower_bound(keys.begin(), keys.end(), form,
                              [](const EntryKey& a, std::string_view b) { return a.form < b; });
  // The sort check compares forms only, so keys with the same form may hold their rows in any
  // order. Sorting the rows restores the data's order: rows 7 and 3 are added as 3, then 7.
  std::vector<std::uint16_t> rows;
  for (; key != keys.end() && key->form == form; ++key) rows.push_back(key->entry);
  std::sort(rows.begin(), rows.end());
  for (const std::uint16_t row : rows) {
    const Entry* entry = &kEntries[row];
    // A linear scan. The lists stay short, and one entry can be reached through several spellings
    // or through both tables.
    if (std::none_of(matches.begin(), matches.end(), [entry](const Match& match) { return match.entry == entry; })) {
      matches.push_back({entry, headword});
    }
  }
}

}  // namespace

std::vector<Match> EntriesOf(std::string_view form) {
  std::vector<Match> matches;
  const std::string key = MatchingForm(form);
  // An empty key (invalid UTF-8, or only hyphens) returns no matches without searching.
  if (key.empty()) return matches;
  AddMatches(kKeys, key, true, matches);
  AddMatches(kNamedFor, key, false, matches);
  return matches;
}

std::vector<Form> FormsOf(Kind kind, std::int64_t value) {
  std::vector<const Entry*> entries;
  for (const Entry& entry : kEntries) {
    if (entry.kind == kind && entry.value == value) entries.push_back(&entry);
  }
  // Sorted by how well founded an entry is to write; the data's order (latest period first) breaks ties.
  const auto rank = [](const Entry* entry) {
    const bool earlier = entry->period == Period::Middle || entry->period == Period::Early;
    // Each element is false for the better case, and tuples compare in order. An entry is ranked
    // first by not being advised against, then by being Late or Neo, then by having no marks, then
    // by not being a prefix. So (false, false, false, false) for an unmarked NQ. word comes before
    // (false, true, false, false) for an MQ. one.
    return std::tuple(entry->standing == Standing::AdvisedAgainst, earlier, !entry->marks.empty(),
                      entry->form.ends_with('-'));
  };
  // The stable sort keeps the data's order among equal ranks.
  std::stable_sort(entries.begin(), entries.end(),
                   [&rank](const Entry* a, const Entry* b) { return rank(a) < rank(b); });
  std::vector<Form> forms;
  for (const Entry* entry : entries) {
    // SpellingsOf puts the spelling with every optional letter first, so forms[0] is the best
    // entry's full spelling.
    for (std::string& spelling : SpellingsOf(entry->form)) forms.push_back({std::move(spelling), entry});
  }
  return forms;
}

std::string_view PeriodTag(Period period) {
  constexpr std::array<std::string_view, 4> kTags = {"Q.", "NQ.", "MQ.", "EQ."};
  // The index is the enumerator's position, so this array must follow the order in which Period is
  // declared.
  return kTags[static_cast<std::size_t>(period)];
}

std::string_view KindName(Kind kind) {
  // Follows the order in which Kind is declared.
  constexpr std::array<std::string_view, 5> kNames = {"cardinal", "ordinal", "fraction", "multiplicative", "other"};
  return kNames[static_cast<std::size_t>(kind)];
}

std::string_view StandingName(Standing standing) {
  // Follows the order in which Standing is declared.
  constexpr std::array<std::string_view, 5> kNames = {"attested-late", "attested-early", "reconstructed", "coined",
                                                      "advised-against"};
  return kNames[static_cast<std::size_t>(standing)];
}

std::string MarksText(std::string_view marks) {
  // The order of this table, not the order of the input, sets the order of the meanings. "*#"
  // gives "derived from compounds or inflected forms, reconstructed".
  constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kMarks = {{
      {"#", "derived from compounds or inflected forms"},
      {"*", "reconstructed"},
      {"^", "reformulated from early forms"},
      {"?", "speculative"},
      {"‽", "marked doubtful by Tolkien"},
      {"!", "a pure neologism"},
      {"†", "archaic or poetic"},
      {"-", "deleted by Tolkien"},
      {"|", "in a section Tolkien rejected"},
  }};
  std::string text;
  for (const auto& [mark, meaning] : kMarks) {
    // Each mark is searched as a string, so the multibyte marks "‽" and "†" are found as well.
    if (marks.find(mark) == std::string_view::npos) continue;
    text += (text.empty() ? "" : ", ") + std::string(meaning);
  }
  return text;
}

std::string StandingText(const Entry& entry) {
  // Takes a single char, so only the ASCII marks can be tested here.
  const auto marked = [&entry](char mark) { return entry.marks.find(mark) != std::string_view::npos; };
  switch (entry.standing) {
    case Standing::AttestedLate:
      return "attested in Tolkien's late writings (1950s–1973)";
    case Standing::AttestedEarly:
      // Only Middle gives the 1930s–40s text; every other period falls to 1910s–20s.
      return entry.period == Period::Middle ? "attested in earlier writings only (1930s–40s)"
                                            : "attested in earlier writings only (1910s–20s)";
    case Standing::Reconstructed:
      return "reconstructed (not attested as such)";
    case Standing::Coined:
      if (marked('!')) return "a modern coinage (Neo-Quenya)";
      if (marked('^')) return "a modern coinage (Neo-Quenya, reformulated from early forms)";
      return "a modern coinage (Neo-Quenya: an early word adopted for modern use)";
    case Standing::AdvisedAgainst: {
      std::string text = marked('-') ? "advised against: deleted by Tolkien" : "advised against";
      if (!entry.preferred.empty()) text += "; the lexicon prefers " + std::string(entry.preferred);
      return text;
    }
  }
  // Reached only for a value that is none of the enumerators.
  return {};
}

}  // namespace velkaro::lexicon
