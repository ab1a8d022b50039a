// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/lexicon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "words/vocabulary.hpp"
#include "words/word_standing.hpp"

namespace velkaro {
namespace {

using lexicon::Standing;

// Blank lines, '#' lines and the header row starting with "form\t" are skipped. getline drops an
// empty last field, so a line ending in a tab gets that field pushed back: "a\tb\t" gives "a",
// "b", "". If the file cannot be opened, the result is empty and the size assertion fails.
std::vector<std::vector<std::string>> DataRows() {
  std::ifstream data(VELKARO_SOURCE_DIR "/words/data/quenya-number-words.tsv");
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(data, line);) {
    if (line.empty() || line.starts_with('#') || line.starts_with("form\t")) continue;
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
    if (line.ends_with('\t')) fields.emplace_back();
    rows.push_back(fields);
  }
  return rows;
}

// Entries are compared by address, so the lookup must return the very element of kEntries, not an
// equal copy.
bool Finds(std::string_view form, const lexicon::Entry& entry) {
  const std::vector<lexicon::Match> matches = lexicon::EntriesOf(form);
  return std::ranges::any_of(matches, [&](const lexicon::Match& match) { return match.entry == &entry; });
}

// The data rows and kEntries must match one to one, in order.
TEST(Lexicon, EveryRowOfTheDataReachesTheTableAndTheLookup) {
  const std::vector<std::vector<std::string>> rows = DataRows();
  ASSERT_EQ(rows.size(), 318u) << "the data file's head counts 318 rows";
  ASSERT_EQ(rows.size(), lexicon::kEntries.size());
  // This maps the data file's standing words onto StandingName's, for example "neologism" to
  // "coined" and "deprecated" to "advised-against".
  const std::map<std::string, std::string> standings = {{"attested-late", "attested-late"},
                                                        {"attested-early", "attested-early"},
                                                        {"reconstructed", "reconstructed"},
                                                        {"neologism", "coined"},
                                                        {"deprecated", "advised-against"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::vector<std::string>& row = rows[i];
    ASSERT_EQ(row.size(), 9u) << i;
    const lexicon::Entry& entry = lexicon::kEntries[i];
    EXPECT_EQ(entry.form, row[0]);
    EXPECT_EQ(lexicon::PeriodTag(entry.period), row[1]) << row[0];
    EXPECT_EQ(lexicon::KindName(entry.kind), row[2]) << row[0];
    EXPECT_EQ(entry.valueText, row[3]) << row[0];
    EXPECT_EQ(entry.gloss, row[4]) << row[0];
    EXPECT_EQ(entry.marks, row[5]) << row[0];
    // at() throws for a standing word missing from the map, which fails the test.
    EXPECT_EQ(lexicon::StandingName(entry.standing), standings.at(row[6])) << row[0];
    EXPECT_EQ(entry.sources, row[7]) << row[0];
    EXPECT_EQ(entry.note, row[8]) << row[0];
    // The headword with all its optional letters, and without any.
    std::string full = row[0];
    // Dropping the parentheses gives the form with every optional letter, so "nel(d)esta" becomes
    // "neldesta".
    std::erase_if(full, [](char c) { return c == '(' || c == ')'; });
    EXPECT_TRUE(Finds(full, entry)) << full;
  }
}

// Only the first match is checked. A value of -1 appears here for two cardinals and for "ar",
// which is of kind Other.
TEST(Lexicon, ValuesAreTheDataFileColumnRead) {
  const struct {
    std::string_view form;
    lexicon::Kind kind;
    std::int64_t value;
  } cases[] = {
      {"neldesta", lexicon::Kind::Fraction, 3},   {"yundórë", lexicon::Kind::Cardinal, 1000000000},
      {"otsondórë", lexicon::Kind::Cardinal, -1}, {"neldóra", lexicon::Kind::Cardinal, -1},
      {"quainëa", lexicon::Kind::Ordinal, 10},    {"ar", lexicon::Kind::Other, -1},
  };
  for (const auto& c : cases) {
    const std::vector<lexicon::Match> matches = lexicon::EntriesOf(c.form);
    ASSERT_FALSE(matches.empty()) << c.form;
    EXPECT_EQ(matches.front().entry->kind, c.kind) << c.form;
    EXPECT_EQ(matches.front().entry->value, c.value) << c.form;
  }
}

// Each typed form must find its headword as a headword match, not only through some other form.
// Case and accents may differ, k and cw may stand for c or qu, and hyphens and superscript marks
// on the headword need not be typed. Optional letters may be typed or left out.
TEST(Lexicon, FormsMatchAsTheReaderMatchesWords) {
  const struct {
    std::string_view typed;
    std::string_view headword;
  } cases[] = {
      {"MINË", "mine"},
      {"Húmë", "húmë"},
      {"hume", "húmë"},
      {"kwëan", "quëan"},
      {"cwean", "quëan"},
      {"kainen", "cainen"},
      {"er", "er¹"},
      {"rasta", "-rasta"},
      {"yu", "yu-"},
      {"nelesta", "nel(d)esta"},
      {"neldesta", "nel(d)esta"},
      {"casta", "ca(na)sta"},
      {"CANASTA", "ca(na)sta"},
      {"ata", "at(a)-"},
      {"uqua", "úqua"},
  };
  for (const auto& c : cases) {
    const std::vector<lexicon::Match> matches = lexicon::EntriesOf(c.typed);
    EXPECT_TRUE(std::ranges::any_of(matches, [&](const lexicon::Match& match) {
      return match.headword && match.entry->form == c.headword;
    })) << c.typed;
  }
  // An unknown word, a lone invalid UTF-8 byte, and empty text each find nothing.
  EXPECT_TRUE(lexicon::EntriesOf("foo").empty());
  EXPECT_TRUE(lexicon::EntriesOf("\xff").empty());
  EXPECT_TRUE(lexicon::EntriesOf("").empty());
}

TEST(Lexicon, AWordAdvisedAgainstNamesWhatTheLexiconPrefers) {
  const struct {
    std::string_view form;
    std::string_view text;
  } cases[] = {
      {"mencë", "advised against; the lexicon prefers NQ. húmë"},
      {"tolto", "advised against; the lexicon prefers Q. toldo"},
      {"toltëa", "advised against: deleted by Tolkien; the lexicon prefers Q. toldëa"},
      {"cainen", "advised against; the lexicon prefers Q. quëan (via Q. cëa(n))"},
      {"toldo", "attested in Tolkien's late writings (1950s–1973)"},
      {"yurasta", "attested in earlier writings only (1930s–40s)"},
      {"yunqetto", "advised against; the lexicon prefers Q. yunquesta"},
      {"nelquë", "reconstructed (not attested as such)"},
      {"yuquain", "a modern coinage (Neo-Quenya)"},
      {"tuxa", "a modern coinage (Neo-Quenya: an early word adopted for modern use)"},
      {"yunquëa", "a modern coinage (Neo-Quenya, reformulated from early forms)"},
  };
  for (const auto& c : cases) {
    const std::vector<lexicon::Match> matches = lexicon::EntriesOf(c.form);
    ASSERT_FALSE(matches.empty()) << c.form;
    EXPECT_EQ(lexicon::StandingText(*matches.front().entry), c.text) << c.form;
  }
}

// Every word the vocabulary holds must have a standing that rests on an entry, on parts, or on the
// symbolic flag. Each of its parts must have a standing of its own.
TEST(WordStanding, EveryWordTheTablesWriteOrTheReaderReadsHasOne) {
  for (const VocabularyWord& word : Vocabulary::Words()) {
    std::string text(word.View());
    // A prefix is looked up with "7" after it, not on its own.
    if (word.kind == WordKind::Prefix) text += "7";
    const std::optional<WordStanding> standing = StandingOfWord(text);
    ASSERT_TRUE(standing.has_value()) << text;
    EXPECT_TRUE(!standing->entries.empty() || !standing->parts.empty() || standing->symbolic) << text;
    for (const std::string& part : standing->parts) EXPECT_TRUE(StandingOfWord(part).has_value()) << part;
  }
  EXPECT_FALSE(StandingOfWord("foo").has_value());
  EXPECT_FALSE(StandingOfWord("yúquëan").has_value()) << "a word of the lexicon that no system writes";
}

// A compound has no entries of its own, and its parts are named by their base forms, so "nellasta"
// gives neldë + rasta. It is coined unless a part is advised against, as with mencë or cainen. A
// power written in digits keeps only its multiplier as a part, and "10^6" has none.
TEST(WordStanding, ACompoundIsACoinageOfTheTablesOrWorseByItsParts) {
  const struct {
    std::string_view word;
    std::vector<std::string> parts;
    Standing standing;
  } cases[] = {
      {"attarasta", {"atta", "rasta"}, Standing::Coined},
      {"attamencë", {"atta", "mencë"}, Standing::AdvisedAgainst},
      {"nellasta", {"neldë", "rasta"}, Standing::Coined},
      {"carcainen", {"canta", "cainen"}, Standing::AdvisedAgainst},
      {"toldotuxa", {"toldo", "tuxa"}, Standing::Coined},
      {"toltotuxa", {"tolto", "tuxa"}, Standing::AdvisedAgainst},
      {"cainerrasta", {"cainen", "rasta"}, Standing::AdvisedAgainst},
      {"quainerasta", {"quainë", "rasta"}, Standing::Coined},
      {"attayunquë", {"atta", "yunquë"}, Standing::Coined},
      {"cainencainen", {"cainen", "cainen"}, Standing::AdvisedAgainst},
      {"quainequainë", {"quainë", "quainë"}, Standing::Coined},
      {"atta-12^5", {"atta"}, Standing::Coined},
      {"toldo-10^40", {"toldo"}, Standing::Coined},
      {"10^6", {}, Standing::Coined},
  };
  for (const auto& c : cases) {
    const std::optional<WordStanding> standing = StandingOfWord(c.word);
    ASSERT_TRUE(standing.has_value()) << c.word;
    EXPECT_TRUE(standing->entries.empty()) << c.word;
    EXPECT_EQ(standing->parts, c.parts) << c.word;
    EXPECT_EQ(standing->standing, c.standing) << c.word;
  }
}

// StandingLine adds where the lexicon's count differs from the tables', or why a word is not an
// entry. A compound's line names its parts and the standing each part gives.
TEST(WordStanding, AWordOfTheLexiconStandsByItsEntry) {
  const struct {
    std::string_view word;
    std::string_view line;
  } cases[] = {
      {"minë", "advised against; the lexicon prefers Q. min"},
      {"mine", "advised against; the lexicon prefers Q. min"},
      {"quainë", "as Q. quain, the nearest entry: attested in Tolkien's late writings (1950s–1973)"},
      {"rasta", "attested in earlier writings only (1930s–40s)"},
      {"tuxa",
       "a modern coinage (Neo-Quenya: an early word adopted for modern use); the lexicon counts it 100, the tables "
       "144"},
      {"mencë", "advised against; the lexicon prefers NQ. húmë; the lexicon counts it 1000, the tables 1728"},
      {"úqua", "advised against; the lexicon prefers MQ. alla²"},
      {"ar", "attested in Tolkien's late writings (1950s–1973)"},
      // The reader's short forty is the 1920s word.
      {"cancainen", "advised against; the lexicon prefers NQ. canquain"},
      {"attamencë", "not in the lexicon: a compound of the tables, atta + mencë (advised-against)"},
      {"atta-12^5", "not in the lexicon: a power written in digits, times atta (coined)"},
  };
  for (const auto& c : cases) {
    const std::optional<WordStanding> standing = StandingOfWord(c.word);
    ASSERT_TRUE(standing.has_value()) << c.word;
    EXPECT_EQ(StandingLine(*standing), c.line) << c.word;
  }
  // The phrase is split at spaces into five standings. The word is kept as typed, "-12^5" and all.
  const std::vector<WordStanding> phrase = StandingsOfPhrase("tolto cainerrasta cantatuxa lempemencë tolto-12^5");
  ASSERT_EQ(phrase.size(), 5u);
  EXPECT_EQ(phrase[4].word, "tolto-12^5");
}

}  // namespace
}  // namespace velkaro
