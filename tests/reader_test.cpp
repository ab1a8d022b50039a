// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/reader.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <limits>
#include <set>
#include <string>

#include "tests/read_cases.hpp"
#include "words/base10.hpp"
#include "words/base12.hpp"
#include "words/switches.hpp"

namespace velkaro {
namespace {

std::string Read(std::string_view text) { return FormatReadResult(ReadQuenya(text)); }

// Every word the speller writes for a place with a name, and every prefix
// of a symbolic word (the word without its exponent), under every switch.
std::set<std::string> SpelledWords() {
  std::set<std::string> words;
  const auto collect = [&words](const std::string& phrase) {
    std::size_t start = 0;
    while (start < phrase.size()) {
      const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
      std::string word = phrase.substr(start, end - start);
      if (word.find('^') != std::string::npos) word.erase(word.find_last_not_of("0123456789") + 1);
      words.insert(word);
      start = end + 1;
    }
  };
  for (unsigned bits = 0; bits < kSwitchSets; ++bits) {
    const SpellOptions options = OptionsFromBits(bits);
    if (options.HiFirst) continue;  // the order changes no word
    // A digit's word depends only on its place in base 12; in base 10 the
    // tail of eleven to 129 is rewritten, so all of those are spelled.
    collect(WordsBase12(Base12Digits(13), options));  // with "ar"
    for (std::uint32_t unit = 1; unit <= 20736; unit *= 12) {
      for (std::uint32_t digit = 1; digit < 12; ++digit) collect(WordsBase12(Base12Digits(digit * unit), options));
    }
    for (std::uint32_t n = 0; n < 130; ++n) collect(WordsBase10(std::to_string(n), options));
    for (std::uint32_t digit = 1; digit < 10; ++digit) collect(WordsBase10(std::to_string(digit * 1000), options));
  }
  return words;
}

// The same word with plain letters for "ë" and "ú".
std::string WithPlainLetters(std::string word) {
  for (const auto& [accented, plain] : {std::pair{"ë", "e"}, std::pair{"ú", "u"}}) {
    for (std::size_t at = word.find(accented); at != std::string::npos; at = word.find(accented, at)) {
      word.replace(at, std::string_view(accented).size(), plain);
    }
  }
  return word;
}

TEST(Vocabulary, IsWhatTheSpellerWritesWithPlainLettersAndTheExtraForms) {
  std::set<std::string> expected;
  for (const std::string& word : SpelledWords()) {
    expected.insert(word);
    expected.insert(WithPlainLetters(word));
    // A stem ending in "e" is also written with "ë", as the word alone.
    if (const std::size_t hyphen = word.find("e-"); hyphen != std::string::npos) {
      expected.insert(std::string(word).replace(hyphen, 1, "ë"));
    }
  }
  for (const VocabularyWord& word : vocabulary::kExtraWords) {
    expected.insert(std::string(word.View()));
    expected.insert(WithPlainLetters(std::string(word.View())));
  }
  std::set<std::string> vocabulary;
  for (const VocabularyWord& word : Vocabulary::Words()) vocabulary.insert(std::string(word.View()));
  EXPECT_EQ(vocabulary, expected);
  EXPECT_TRUE(vocabulary.contains("carcainen"));
  EXPECT_TRUE(vocabulary.contains("úqua"));
}

TEST(Vocabulary, EveryWordIsFoundByItsOwnTextAndIgnoringCase) {
  const auto found = [](std::string_view text, const VocabularyWord& word) {
    const VocabularyWord* match = Vocabulary::Find(text);
    return match != nullptr && match->View() == word.View() && match->SameAs(word);
  };
  for (const VocabularyWord& word : Vocabulary::Words()) {
    EXPECT_TRUE(found(word.View(), word)) << word.View();
    std::string upper(word.View());
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    EXPECT_TRUE(found(upper, word)) << upper;
  }
  EXPECT_EQ(Vocabulary::Find("MINË"), Vocabulary::Find("minë"));
  EXPECT_EQ(Vocabulary::Find("foo"), nullptr);
  EXPECT_EQ(Vocabulary::Find("cainenquainequaine"), nullptr);  // longer than any word
}

TEST(NormaliseQuenya, SpellsKAndCwTheCommonWay) {
  const std::pair<const char*, const char*> cases[] = {{"kanta", "canta"},
                                                       {"Kwainë", "quainë"},
                                                       {"yunkwë", "yunquë"},
                                                       {"yuncwë", "yunquë"},
                                                       {"*mencë", "mencë"},
                                                       {"\"tuxa\"", "tuxa"},
                                                       {"  MINË\t", "minË"},
                                                       {"k", "c"},
                                                       {"kw", "qu"},
                                                       {"kkw", "cqu"},
                                                       {"", ""},
                                                       {"***", ""},
                                                       {"KW, atta.", "qu, atta."},
                                                       {"atta\xc2\xa0kw", "atta\xc2\xa0qu"}};
  for (const auto& [typed, normal] : cases) EXPECT_EQ(NormaliseQuenya(typed), normal) << typed;
}

// Sixteen bytes are normalised at once, shorter texts byte by byte: both
// must treat every byte alike.
TEST(NormaliseQuenya, TreatsEveryByteAlikeInLongAndShortTexts) {
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    const std::string one = NormaliseQuenya(std::string(1, c));
    EXPECT_EQ(NormaliseQuenya(std::string(20, c)), one.empty() ? "" : std::string(20, one[0])) << code;
  }
}

TEST(ReadQuenya, AddsUpEveryKnownWord) {
  for (const auto& [typed, shown] : kKnownWordCases) EXPECT_EQ(Read(typed), shown) << typed;
}

TEST(ReadQuenya, ReadsZeroAsANumber) {
  for (const auto& [typed, shown] : kZeroCases) EXPECT_EQ(Read(typed), shown) << typed;
}

TEST(ReadQuenya, ReadsSymbolicWordsByTheirForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"12^4", "20736"},
      {"atta-12^4", "41472"},
      {"neldë-12^4", "62208"},  // the stem as the word alone
      {"NELDË-12^4", "62208"},
      {"toldo-12^5", "1990656"},
      {"quainë-12^4", "207360"},
      {"10^3", "1000"},
      {"atta-10^3", "2000"},
      {"nerte-10^9", "9000000000"},
      {"12^0 10^0", "2"},
      {"12^04", "20736"},
      {"12^", "not a number"},       // no exponent
      {"atta-12", "not a number"},   // no marker
      {"atta12^4", "not a number"},  // a stem needs its hyphen
      {"-12^4", "not a number"},
      {"minquë-10^3", "not a number"},  // a stem that the decimal table does not have
      {"atta5", "not a number"},
      {"12^4x", "not a number"},
      {"12^17", "2218611106740436992"},
      {"canta-12^17", "8874444426961747968"},
      {"lempe-12^17", "not a number"},  // past 2^63 - 1
      {"12^18 atta", "2 - 1 error(s)"},
      {"nerte-10^18", "9000000000000000000"},
      {"10^19", "not a number"},
      {"12^99999999999999999999999", "not a number"},
      {"12^17 12^17 12^17 12^17 12^17", "8874444426961747968 - 1 error(s)"},  // the fifth would pass it
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(Read(typed), shown) << typed;
}

TEST(ReadQuenya, SeparatesWordsAsPastedTextDoes) {
  const std::pair<const char*, const char*> cases[] = {
      {"cainen.", "10"},
      {"minë. atta; neldë: canta! lempë? (enquë)", "21"},
      {"atta\xc2\xa0tuxa", "146"},      // no-break space
      {"atta\xe2\x80\x80tuxa", "146"},  // en quad
      {"atta\xe2\x80\x8atuxa", "146"},  // hair space
      {"atta\xe2\x80\xaftuxa", "146"},  // narrow no-break space
      {"atta\xe2\x81\x9ftuxa", "146"},  // medium mathematical space
      {"atta\xe3\x80\x80tuxa", "146"},  // ideographic space
      {"atta\xe1\x9a\x80tuxa", "146"},  // ogham space mark
      {"\xe2\x80\x9c"
       "atta\xe2\x80\x9d tuxa",
       "146"},  // “ ”
      {"\xe2\x80\x98"
       "atta\xe2\x80\x99 tuxa",
       "146"},  // ‘ ’
      {"\xc2\xab"
       "atta\xc2\xbb tuxa",
       "146"},                                   // « »
      {"atta\xe2\x80\x8btuxa", "not a number"},  // a zero-width space is no space separator
      {"atta-12^4.", "41472"},
      {"(atta-10^3)", "2000"},
      {"atta'", "not a number"},
      {"«12^4», “atta”.", "20738"},
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(Read(typed), shown) << typed;
}

TEST(ReadQuenya, TreatsEveryByteAlikeInLongAndShortTexts) {
  for (int code = 0; code < 256; ++code) {
    const std::string word = "atta" + std::string(1, static_cast<char>(code)) + "atta";
    const ReadResult alone = ReadQuenya(word);
    const ReadResult first = ReadQuenya(word + " tuxa tuxa tuxa");
    EXPECT_EQ(first.sum, alone.sum + 3 * 144) << code;
    EXPECT_EQ(first.errors, alone.errors) << code;
  }
}

TEST(ReadQuenya, EveryUnicodeSpaceSeparatorSeparatesWords) {
  int separators = 0;
  for (UChar32 code = 0; code <= 0x10FFFF; ++code) {
    if (u_charType(code) != U_SPACE_SEPARATOR) continue;
    ++separators;
    std::string text = "atta";
    icu::UnicodeString(code).toUTF8String(text);
    text += "tuxa";
    EXPECT_EQ(Read(text), "146") << std::hex << code;
  }
  EXPECT_GE(separators, 17);  // U+0020, U+00A0, U+1680, U+2000 to U+200A, U+202F, U+205F, U+3000
}

TEST(ReadQuenya, KeepsNulInsideATokenAndTrimsItAtTheEnds) {
  EXPECT_EQ(ReadQuenya(std::string_view("atta\0 atta", 10)), (ReadResult{2, 1, true}));
  EXPECT_EQ(ReadQuenya(std::string_view("\0atta\0", 6)), (ReadResult{2, 0, true}));
  EXPECT_EQ(ReadQuenya(std::string_view("\0*atta*\0", 8)), (ReadResult{2, 0, true}));
}

TEST(ReadQuenya, ReadsWordsAcrossTheEdgesOfItsBuffers) {
  // Words at every offset of texts longer than the stack buffer.
  for (std::size_t padding = 0; padding < 130; ++padding) {
    const std::string text = std::string(padding, ' ') + "atta " + std::string(500 - padding, ',') + "minquemencë";
    EXPECT_EQ(Read(text), "19010") << padding;
  }
}

TEST(ReadQuenya, SumsPastThe32BitRangeWithoutWrapping) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "minquemencë ";
  const ReadResult result = ReadQuenya(text);
  EXPECT_EQ(result.sum, 200000LL * 19008);
  EXPECT_EQ(Read(text), "3801600000");
}

TEST(FormatReadResult, ShowsSumErrorsOrNotANumber) {
  EXPECT_EQ(FormatReadResult({0, 3, false}), "not a number");
  EXPECT_EQ(FormatReadResult({0, 0, true}), "0");
  EXPECT_EQ(FormatReadResult({13, 1, true}), "13 - 1 error(s)");
  EXPECT_EQ(FormatReadResult({13, 0, true}), "13");
  // The widest result, within its room (the sanitizer build sees any byte past it).
  constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(FormatReadResult({kLowest, std::numeric_limits<std::int64_t>::max(), true}),
            "-9223372036854775808 - 9223372036854775807 error(s)");
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// The command line writes results with WriteReadResult, the window and the
// web page with FormatReadResult: the two must never disagree.
TEST(FormatReadResult, AgreesWithTheStreamWriterAndTakesTheShownLanguage) {
  constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
  const ReadResult results[] = {{0, 0, false}, {0, 2, false}, {0, 0, true},
                                {0, 1, true},  {19, 2, true}, {kHighest, kHighest, true},
                                {-5, 1, true}};
  const ReadResultWording german{"keine Zahl", "%1 - %2 Fehler"};
  for (const ReadResult& result : results) {
    char written[kReadResultRoom];
    EXPECT_EQ(FormatReadResult(result), std::string(written, WriteReadResult(result, written))) << result.sum;
    const std::string shown = FormatReadResult(result, german);
    if (!result.hasNumberWord) {
      EXPECT_EQ(shown, "keine Zahl");
    } else if (result.errors > 0) {
      EXPECT_EQ(shown, std::to_string(result.sum) + " - " + std::to_string(result.errors) + " Fehler");
    } else {
      EXPECT_EQ(shown, std::to_string(result.sum));
    }
  }
  // A language may name the count first.
  EXPECT_EQ(FormatReadResult({19, 2, true}, {"", "%2 Fehler: %1"}), "2 Fehler: 19");
}

}  // namespace
}  // namespace velkaro
