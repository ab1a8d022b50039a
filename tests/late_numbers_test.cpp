// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/late_numbers.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string_view>

#include "words/word_standing.hpp"

namespace velkaro {
namespace {

// The examples of the late system's rules, as Eldamo gives them.
TEST(LateNumbers, SpellsTheExamplesOfTheRules) {
  const struct {
    std::uint64_t n;
    const char* words;
  } cases[] = {
      {0, "úqua"},
      {1, "min"},
      {8, "toldo"},
      {10, "quëan"},
      {13, "nelquë"},
      {19, "neterquë"},
      {20, "yuquain"},
      {37, "otso nelquain"},
      {73, "neldë otoquain"},
      {100, "tuxa"},
      {120, "yuquain tuxa"},
      {200, "tuxa atta"},
      {300, "tuxe neldë"},
      {378, "toldo otoquain tuxe neldë"},
      {444, "canta canquain tuxe canta"},
      {1000, "húmë"},
      {2000, "húmë atta"},
      {4000, "húmi canta"},
      {4009, "nertë húmi canta"},
      {9004, "canta húmi nertë"},
      {345678, "toldo otoquain tuxe enquë húmi lempë canquain tuxe neldë"},
      {1000000, "mindórë"},
      {1002000, "húmë atta mindórë"},
      {3000000000, "yundóri neldë"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(late::SpellLate(c.n), c.words) << c.n;
    const ReadResult read = late::ReadLate(c.words);
    EXPECT_EQ(read.sum, static_cast<std::int64_t>(c.n)) << c.words;
    EXPECT_EQ(read.errors, 0) << c.words;
  }
  EXPECT_EQ(late::SpellLate(73, true), "neldë ar otoquain");
  EXPECT_EQ(late::SpellLate(5, true), "lempë");
}

TEST(LateNumbers, ReadsAsTheReaderMatchesWordsAndCountsWhatItDoesNotKnow) {
  const struct {
    const char* text;
    ReadResult result;
  } cases[] = {
      {"TUXE NELDE", {300, 0, true}},
      {"neldë ar otoquain", {73, 0, true}},
      {"kwëan", {10, 0, true}},
      {"uqua", {0, 0, true}},
      {"ar", {0, 0, false}},
      {"tuxa foo atta", {102, 1, true}},  // the unknown word parts the noun from its multiplier
      {"", {0, 0, false}},
      // Past 2^63 - 1: an error, not a wrapped number.
      {"lependórë nertë lependórë nertë", {0, 1, true}},
      {"lependóri yuquain", {0, 1, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(late::ReadLate(c.text), c.result) << c.text;
}

TEST(LateNumbers, ReadingTheWordsGivesEveryNumberBack) {
  const auto check = [](std::uint64_t n) {
    const std::string words = late::SpellLate(n);
    const ReadResult read = late::ReadLate(words);
    ASSERT_EQ(read.sum, static_cast<std::int64_t>(n)) << words;
    ASSERT_EQ(read.errors, 0) << words;
  };
  for (std::uint64_t n = 0; n <= 100000; ++n) check(n);
  std::mt19937_64 random(43);
  for (int i = 0; i < 20000; ++i) {
    check(random() & 0xFFFFFFFFu);
    check(random() >> 1);
  }
  check(INT64_MAX);
}

// Highest first: the smaller-first words in reverse, so that a multiplier stands before its noun and
// the reader, reading from the last word, takes each back as the smaller-first reader does.
TEST(LateNumbers, HighestFirstWritesTheWordsInReverse) {
  const struct {
    std::uint64_t n;
    bool ar;
    const char* words;
  } cases[] = {
      {0, false, "úqua"},
      {5, true, "lempë"},
      {73, false, "otoquain neldë"},
      {73, true, "otoquain ar neldë"},
      {100, false, "tuxa"},
      {102, false, "tuxa atta"},  // smaller first, these words are 200
      {200, false, "atta tuxa"},
      {300, false, "neldë tuxe"},
      {444, false, "canta tuxe canquain canta"},
      {444, true, "canta tuxe canquain ar canta"},
      {4009, false, "canta húmi nertë"},
      {9004, false, "nertë húmi canta"},
      {300040, false, "neldë tuxe húmi canquain"},
      {340000, false, "neldë tuxe canquain húmi"},
      {345678, false, "neldë tuxe canquain lempë húmi enquë tuxe otoquain toldo"},
      {1002000, false, "mindórë atta húmë"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(late::SpellLate(c.n, c.ar, true), c.words) << c.n;
    const ReadResult read = late::ReadLate(c.words, true);
    EXPECT_EQ(read.sum, static_cast<std::int64_t>(c.n)) << c.words;
    EXPECT_EQ(read.errors, 0) << c.words;
  }
  // WriteLate's room holds the longest line in either order, with "ar".
  std::array<char, late::kLateRoom> room{};
  const std::size_t size = late::WriteLate(INT64_MAX, true, room.data(), true);
  EXPECT_EQ(std::string_view(room.data(), size), late::SpellLate(INT64_MAX, true, true));
}

TEST(LateNumbers, ReadingTheHighestFirstWordsGivesEveryNumberBack) {
  const auto check = [](std::uint64_t n, bool ar) {
    const std::string words = late::SpellLate(n, ar, true);
    const ReadResult read = late::ReadLate(words, true);
    ASSERT_EQ(read.sum, static_cast<std::int64_t>(n)) << words;
    ASSERT_EQ(read.errors, 0) << words;
  };
  for (std::uint64_t n = 0; n <= 100000; ++n) check(n, n % 2 == 0);
  std::mt19937_64 random(4343);
  for (int i = 0; i < 20000; ++i) {
    check(random() & 0xFFFFFFFFu, i % 2 == 0);
    check(random() >> 1, i % 2 == 1);
  }
  check(INT64_MAX, true);
  // Highest first, the reader matches words and counts unknown ones as the smaller-first one does.
  EXPECT_EQ(late::ReadLate("NELDE TUXE, kwëan", true), (ReadResult{310, 0, true}));
  EXPECT_EQ(late::ReadLate("atta foo tuxa", true), (ReadResult{102, 1, true}));
  EXPECT_EQ(late::ReadLate("nertë lependóri nertë lependóri", true), (ReadResult{0, 1, true}));
}

TEST(LateNumbers, EveryWordItWritesHasAStanding) {
  std::vector<std::uint64_t> numbers = {INT64_MAX};
  for (std::uint64_t n = 0; n < 1000; ++n) numbers.push_back(n);
  for (std::uint64_t power = 1000; power <= 1'000'000'000'000'000'000u; power *= 1000) {
    for (std::uint64_t m : {1u, 2u, 3u}) numbers.push_back(power * m);
  }
  for (const std::uint64_t n : numbers) {
    const std::string words = late::SpellLate(n, true);
    std::size_t count = 1 + static_cast<std::size_t>(std::count(words.begin(), words.end(), ' '));
    const std::vector<WordStanding> standings = StandingsOfPhrase(words, CountingWords::Late);
    ASSERT_EQ(standings.size(), count) << words;
    for (const WordStanding& standing : standings) EXPECT_FALSE(standing.entries.empty()) << standing.word;
  }
  // The coined tens and hundreds are marked so; Tolkien's late words are his.
  EXPECT_EQ(StandingOfWord("yuquain")->standing, lexicon::Standing::Coined);
  EXPECT_EQ(StandingOfWord("tuxe")->standing, lexicon::Standing::Coined);
  EXPECT_EQ(StandingOfWord("húmi")->entries.front().entry->form, "húmë");
  EXPECT_EQ(StandingOfWord("min")->standing, lexicon::Standing::AttestedLate);
  // The late system counts tuxa as the lexicon does; the tables count it a gross.
  EXPECT_EQ(StandingOfWord("tuxa", CountingWords::Late)->countedAs, lexicon::kNoValue);
  EXPECT_EQ(StandingOfWord("tuxa")->countedAs, 144);
  EXPECT_EQ(StandingOfWord("tuxe")->pluralOf, "tuxa");
  EXPECT_EQ(StandingOfWord("nelquë")->standing, lexicon::Standing::Reconstructed);
}

}  // namespace
}  // namespace velkaro
