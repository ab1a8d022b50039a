// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <thread>
#include <vector>

#include "words/base10.hpp"
#include "words/base12.hpp"
#include "words/spell_number.hpp"
#include "words/switches.hpp"
#include "words/text.hpp"
#include "words/word_tables.hpp"

namespace velkaro {
namespace {

// Switches by letter: a=Ar s=Short34 d=Toldo q=Quaine y=Yunque f=HiFirst.
SpellOptions With(std::string_view switches) {
  // An unknown letter fails the test but is otherwise ignored, so the remaining letters still
  // apply.
  SpellOptions options;
  for (char c : switches) {
    switch (c) {
      case 'a':
        options.Ar = true;
        break;
      case 's':
        options.Short34 = true;
        break;
      case 'd':
        options.Toldo = true;
        break;
      case 'q':
        options.Quaine = true;
        break;
      case 'y':
        options.Yunque = true;
        break;
      case 'f':
        options.HiFirst = true;
        break;
      default:
        ADD_FAILURE() << "unknown switch " << c;
    }
  }
  return options;
}

std::string Assemble(std::initializer_list<std::string_view> texts, bool hiFirst) {
  // FixedWord is built from each text and throws std::length_error past kCapacity. list points
  // into words, so words must live until AssemblePhrase returns.
  const std::vector<FixedWord> words(texts.begin(), texts.end());
  std::vector<const FixedWord*> list;
  for (const FixedWord& word : words) list.push_back(&word);
  return AssemblePhrase(list, hiFirst);
}

TEST(AssemblePhrase, JoinsInEitherOrderAndNamesZero) {
  // With no words the phrase is the zero word, in either order.
  EXPECT_EQ(Assemble({}, false), "úqua");
  EXPECT_EQ(Assemble({}, true), "úqua");
  EXPECT_EQ(Assemble({"minë"}, true), "minë");
  EXPECT_EQ(Assemble({"minë", "ar", "attarasta"}, false), "minë ar attarasta");
  EXPECT_EQ(Assemble({"minë", "ar", "attarasta"}, true), "attarasta ar minë");
  EXPECT_EQ(Assemble({"a", "abcdefghijklmnopqrstuvwxyz", "abc"}, false), "a abcdefghijklmnopqrstuvwxyz abc");
  EXPECT_EQ(Assemble({" ", ""}, false), "úqua");       // only what trims away
  // Only words at the edges trim away. An empty word in the middle keeps both spaces, and it is
  // reversed along with the others under hiFirst.
  EXPECT_EQ(Assemble({"a", "", "b"}, false), "a  b");  // a given empty word still counts as a word
  EXPECT_EQ(Assemble({"", "a", ""}, true), "a");
  const std::string longest(FixedWord::kCapacity, 'x');
  // Two words of exactly kCapacity fit, and one byte more throws.
  EXPECT_EQ(Assemble({longest, longest}, false), longest + " " + longest);
  EXPECT_THROW(Assemble({longest + "x"}, false), std::length_error);
}

TEST(Base12Digits, WritesTwelvesWithAAndB) {
  // Lower-case a and b stand for ten and eleven. Worked example: 2023 = 1·1728 + 2·144 + 0·12 + 7
  // gives "1207". The last three cases cross the signed and unsigned 32-bit limits.
  const std::pair<std::uint32_t, const char*> cases[] = {{0, "0"},
                                                         {11, "b"},
                                                         {12, "10"},
                                                         {25, "21"},
                                                         {143, "bb"},
                                                         {144, "100"},
                                                         {1727, "bbb"},
                                                         {1728, "1000"},
                                                         {2023, "1207"},
                                                         {20736, "10000"},
                                                         {248831, "bbbbb"},
                                                         {2147483647, "4bb2308a7"},
                                                         {2147483648u, "4bb2308a8"},
                                                         {4294967295u, "9ba461593"}};
  for (const auto& [n, digits] : cases) EXPECT_EQ(Base12Digits(n), digits) << n;
}

TEST(Base12Digits, AgreesWithAnOrdinaryBaseConversion) {
  std::uint32_t n = 12345;
  for (int i = 0; i < 2000; ++i) {
    // A linear congruential step that wraps in 32 bits. std::stoul in base 12 reads a and b back
    // as ten and eleven.
    n = n * 1664525u + 1013904223u;
    EXPECT_EQ(std::stoul(Base12Digits(n), nullptr, 12), n);
  }
}

// Past 32 bits the first pairs come from 64-bit divisions; every 64-bit number, up to 18 digits.
TEST(Base12Digits, AgreesWithAnOrdinaryBaseConversionPast32Bits) {
  // The largest signed and unsigned 64-bit values, and 2^32, the first number past 32 bits.
  EXPECT_EQ(Base12Digits(9223372036854775807u), "41a792678515120367");
  EXPECT_EQ(Base12Digits(18446744073709551615u), "839365134a2a240713");
  EXPECT_EQ(Base12Digits(4294967296u), "9ba461594");
  std::uint64_t n = 12345;
  for (int i = 0; i < 2000; ++i) {
    n = n * 6364136223846793005u + 1442695040888963407u;
    EXPECT_EQ(std::stoull(Base12Digits(n), nullptr, 12), n);
    // The decimal digits of DigitsInBase must match std::to_string for the same numbers.
    EXPECT_EQ(DigitsInBase(n, OutputBase::Decimal), std::to_string(n));
  }
}

// Numbers of 17 to 20 digits are spelled into a stream's room by one path
// and into a string by another: both agree, in either base and order.
TEST(SpellNumber, PastSixteenDigitsAgreesWithTheSpellingOfItsDigits) {
  // Almost every 64-bit value from this generator has 17 to 20 decimal digits and 17 or 18
  // duodecimal ones, which is the range this test is about.
  std::uint64_t n = 99;
  for (int i = 0; i < 500; ++i) {
    n = n * 6364136223846793005u + 1442695040888963407u;
    // No switches, all switches, and a mixed set.
    for (const unsigned bits : {0u, 63u, 21u}) {
      const SpellOptions options = OptionsFromBits(bits);
      EXPECT_EQ(SpellNumber(n, OutputBase::Duodecimal, options).words, WordsBase12(Base12Digits(n), options)) << n;
      EXPECT_EQ(SpellNumber(n, OutputBase::Decimal, options).words, WordsBase10(std::to_string(n), options)) << n;
    }
  }
}

// One expected spelling. switches uses the letters of With, digits is the expected digit text, and
// words is the expected phrase.
struct SpellCase {
  std::uint32_t n;
  const char* switches;
  const char* digits;
  const char* words;
};

// Googletest prints failing parameters through this, so a failure names the number and its
// switches.
void PrintTo(const SpellCase& c, std::ostream* os) { *os << c.n << " [" << c.switches << "]"; }

void ExpectSpelling(OutputBase base, const SpellCase& c) {
  // Both the digit text and the words are checked, so a wrong base shows even where the words
  // happen to match.
  const Spelling spelling = SpellNumber(c.n, base, With(c.switches));
  EXPECT_EQ(spelling.digits, c.digits);
  EXPECT_EQ(spelling.words, c.words);
}

class Duodecimal : public testing::TestWithParam<SpellCase> {};

TEST_P(Duodecimal, SpellsTheNumber) { ExpectSpelling(OutputBase::Duodecimal, GetParam()); }

// Worked example: 40 is 3·12 + 4, "34", spelled units first as canta (four) then nelderasta (three
// twelves). With s the twelves word takes its short stem, nellasta. From 12^4 on a place is named
// by its power, as in 12^4 and atta-12^4.
INSTANTIATE_TEST_SUITE_P(
    Cases, Duodecimal,
    testing::Values(SpellCase{0, "", "0", "úqua"}, SpellCase{0, "af", "0", "úqua"}, SpellCase{1, "a", "1", "minë"},
                    SpellCase{12, "", "10", "rasta"}, SpellCase{12, "y", "10", "yunquë"},
                    SpellCase{24, "a", "20", "attarasta"},  // a zero units digit takes no "ar"
                    SpellCase{25, "", "21", "minë attarasta"}, SpellCase{25, "a", "21", "minë ar attarasta"},
                    SpellCase{25, "af", "21", "attarasta ar minë"}, SpellCase{145, "a", "101", "minë ar tuxa"},
                    SpellCase{40, "", "34", "canta nelderasta"}, SpellCase{40, "s", "34", "canta nellasta"},
                    SpellCase{48, "s", "40", "carrasta"}, SpellCase{52, "sy", "44", "canta canyunquë"},
                    SpellCase{36, "sy", "30", "nelyunquë"}, SpellCase{432, "s", "300", "neltuxa"},
                    SpellCase{576, "s", "400", "cantuxa"},
                    SpellCase{5184, "s", "3000", "neldemencë"},  // no short stems among the 1728s
                    SpellCase{62208, "s", "30000", "nelde-12^4"}, SpellCase{140, "", "b8", "tolto minquerasta"},
                    SpellCase{140, "d", "b8", "toldo minquerasta"}, SpellCase{104, "d", "88", "toldo toldorasta"},
                    SpellCase{10, "", "a", "cainen"}, SpellCase{10, "q", "a", "quainë"},
                    SpellCase{120, "", "a0", "cainerrasta"}, SpellCase{120, "q", "a0", "quainerasta"},
                    SpellCase{120, "y", "a0", "cainenyunquë"}, SpellCase{120, "qy", "a0", "quaineyunquë"},
                    SpellCase{1440, "q", "a00", "quainetuxa"}, SpellCase{17280, "", "a000", "cainenmencë"},
                    SpellCase{2023, "", "1207", "otso attatuxa mencë"},
                    SpellCase{2023, "af", "1207", "mencë attatuxa ar otso"}, SpellCase{20736, "", "10000", "12^4"},
                    SpellCase{41472, "", "20000", "atta-12^4"}, SpellCase{248832, "", "100000", "12^5"},
                    SpellCase{207360, "d", "a0000", "cainen-12^4"}, SpellCase{165888, "d", "80000", "toldo-12^4"},
                    SpellCase{207360, "q", "a0000", "quaine-12^4"},
                    SpellCase{2147483647, "", "4bb2308a7",
                              "otso cainerrasta toltotuxa nelde-12^4 atta-12^5 minque-12^6 minque-12^7 canta-12^8"}));

class Decimal : public testing::TestWithParam<SpellCase> {};

TEST_P(Decimal, SpellsTheNumber) { ExpectSpelling(OutputBase::Decimal, GetParam()); }

// Worked example: 2112 folds to "20AC", read as twelve units (rasta), ten tens (cainencainen), no
// hundreds and two thousands (atta-10^3). Eleven and twelve are single words here, so 11 with a
// takes no "ar".
INSTANTIATE_TEST_SUITE_P(
    Cases, Decimal,
    testing::Values(SpellCase{0, "", "0", "úqua"}, SpellCase{10, "", "10", "cainen"},
                    SpellCase{10, "q", "10", "quainë"}, SpellCase{11, "a", "11", "minquë"},  // one position, no "ar"
                    SpellCase{12, "", "12", "rasta"}, SpellCase{12, "y", "12", "yunquë"},
                    SpellCase{13, "", "13", "neldë cainen"}, SpellCase{13, "f", "13", "cainen neldë"},
                    SpellCase{13, "a", "13", "neldë ar cainen"}, SpellCase{30, "s", "30", "nelcainen"},
                    SpellCase{30, "sq", "30", "nelquainë"}, SpellCase{40, "s", "40", "carcainen"},
                    SpellCase{40, "sq", "40", "canquainë"}, SpellCase{88, "d", "88", "toldo toldocainen"},
                    SpellCase{100, "", "100", "cainencainen"}, SpellCase{100, "q", "100", "quainequainë"},
                    SpellCase{105, "", "105", "lempë cainencainen"}, SpellCase{111, "", "111", "minquë cainencainen"},
                    SpellCase{112, "y", "112", "yunquë cainencainen"}, SpellCase{120, "y", "120", "yunquecainen"},
                    SpellCase{120, "q", "120", "rastaquainë"}, SpellCase{120, "qy", "120", "yunquequainë"},
                    SpellCase{211, "", "211", "minquë atta-10^2"}, SpellCase{1100, "", "1100", "cainencainen 10^3"},
                    SpellCase{2112, "", "2112", "rasta cainencainen atta-10^3"},
                    SpellCase{2023, "", "2023", "neldë attacainen atta-10^3"},
                    SpellCase{8000, "d", "8000", "toldo-10^3"}, SpellCase{9000, "", "9000", "nerte-10^3"},
                    SpellCase{1000000, "", "1000000", "10^6"},
                    SpellCase{4294967295u, "", "4294967295",
                              "lempë nertecainen atta-10^2 otso-10^3 enque-10^4 nerte-10^5 canta-10^6 nerte-10^7 "
                              "atta-10^8 canta-10^9"}));

TEST(FoldDecimalDigits, GivesElevenTwelveAndTheirTensOnePosition) {
  // A pair of digits worth eleven or twelve, or ten to twelve in the tens place, is folded into
  // one letter. For example "111" becomes "0AB": ten tens, then eleven units. "1210" stays as it
  // is, and the output is always as long as the input.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"1", "1"},       {"11", "B"},      {"12", "C"},     {"13", "13"},   {"100", "0A0"},
      {"105", "0A5"},   {"110", "0B0"},   {"111", "0AB"},   {"112", "0AC"},  {"120", "0C0"}, {"211", "20B"},
      {"1100", "10A0"}, {"2112", "20AC"}, {"1111", "10AB"}, {"1210", "1210"}};
  for (const auto& [digits, folded] : cases) EXPECT_EQ(FoldDecimalDigits(digits), folded) << digits;
}

TEST(WordsBase12, NeverGivesAnEmptyTextOrADoubleSpace) {
  std::uint32_t n = 99;
  // n >> (i % 32) gives digit texts from one digit up to full length. The three low bits of n
  // choose Ar, HiFirst and Short34.
  for (int i = 0; i < 3000; ++i) {
    n = n * 1664525u + 1013904223u;
    SpellOptions options = With("");
    options.Ar = n & 1u;
    options.HiFirst = n & 2u;
    options.Short34 = n & 4u;
    const std::string words = WordsBase12(Base12Digits(n >> (i % 32)), options);
    ASSERT_FALSE(words.empty());
    ASSERT_EQ(words.find("  "), std::string::npos) << words;
  }
}

// The window draws the words without OpenType shaping, which places no
// combining mark: every word and its variant must be in composed form.
TEST(WordTables, EveryWordIsComposed) {
  // isNormalized sets status on failure rather than returning early, so status is checked once
  // more after the loops.
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  for (const std::span<const Place> places :
       {std::span<const Place>(tables::kDuodecimalPlaces), std::span<const Place>(tables::kDecimalPlaces)}) {
    for (const Place& place : places) {
      // Both columns, for the switch cleared and set, and both the word and its variant in each
      // cell.
      for (const Column* column : {&place.whenClear, &place.whenSet}) {
        for (const Cell& cell : *column) {
          for (const std::string_view word : {cell.word, cell.variant}) {
            const icu::UnicodeString text =
                icu::UnicodeString::fromUTF8({word.data(), static_cast<int32_t>(word.size())});
            EXPECT_TRUE(nfc->isNormalized(text, status)) << word;
          }
        }
      }
    }
  }
  EXPECT_TRUE(U_SUCCESS(status));
}

TEST(WordsOfArbitraryText, SpellsExponentsPastAnyNumberInTheSameWay) {
  // Exponents far past any 64-bit number get the same "-12^N" form. In "8a" followed by 99 zeros,
  // a sits at exponent 99 and 8 at exponent 100, spelled quaine-12^99 and toldo-12^100 under q and
  // d.
  EXPECT_EQ(WordsBase12("2" + std::string(15, '0'), {}), "atta-12^15");
  EXPECT_EQ(WordsBase12("2" + std::string(16, '0'), {}), "atta-12^16");
  EXPECT_EQ(WordsBase12("8a" + std::string(99, '0'), With("dq")), "quaine-12^99 toldo-12^100");
  // With f the higher place comes first. The units are zero, so a adds no "ar".
  EXPECT_EQ(WordsBase10("31" + std::string(20, '0'), With("af")), "nelde-10^21 10^20");
  EXPECT_EQ(WordsBase10(std::string(20, '1'), With("a")).substr(0, 31), "minquë ar cainencainen 10^3 10");
}

TEST(WordsOfArbitraryText, AddsNothingForCharactersWithoutAWord) {
  // A lone c has no base-12 word, so nothing is added and the phrase falls back to the zero word.
  EXPECT_EQ(WordsBase12("c", {}), "úqua");
  EXPECT_EQ(WordsBase12("1c", {}), "rasta");
  EXPECT_EQ(WordsBase12("B0", {}), "minquerasta");  // upper-case digits read like lower-case ones
  EXPECT_EQ(WordsBase12("", With("a")), "úqua");
  EXPECT_EQ(WordsBase12("?ë", With("a")), "úqua");
  EXPECT_EQ(WordsBase10("a", {}), "úqua");
  // x adds no word, but the text is longer than one character, so "ar" still follows the units
  // word.
  EXPECT_EQ(WordsBase10("x1", With("a")), "minë ar");  // "ar" looks only at the length above the units
  EXPECT_EQ(WordsBase10("15", With("a")), "lempë ar cainen");
}

// The rules read plainly, word by word, without the resolved tables.
std::string SpellPlainly(std::string digits, std::span<const Place> places, const SpellOptions& options) {
  // Lower-casing first means A to C count the same as a to c. Characters other than 1–9 and a–c
  // get value 0 and add no word.
  for (char& c : digits) c = ToLowerAscii(c);
  std::vector<std::string> list;
  for (std::size_t exponent = 0; exponent < digits.size(); ++exponent) {
    const char c = digits[digits.size() - 1 - exponent];
    const std::size_t value = c >= '1' && c <= '9'   ? static_cast<std::size_t>(c - '0')
                              : c >= 'a' && c <= 'c' ? static_cast<std::size_t>(c - 'a' + 10)
                                                     : 0;
    if (value != 0) {
      // WordAt picks the word for this exponent, value and switch set. A place with no word for
      // the value gives an empty word, which is skipped.
      const FixedWord word = WordAt(places, exponent, value, options);
      if (word.size != 0) list.emplace_back(word.View());
    }
    // "ar" is added right after the units word, and only if there is one. So 24, "20", gets none,
    // while "x1" gets one.
    if (exponent == 0 && options.Ar && !list.empty() && digits.size() > 1) list.emplace_back("ar");
  }
  // Reversing the whole list puts "ar" between the units word and the rest in either order.
  if (options.HiFirst) std::reverse(list.begin(), list.end());
  std::string result;
  for (const std::string& word : list) result += (result.empty() ? "" : " ") + word;
  return result.empty() ? std::string(kZeroWord) : result;
}

TEST(WordsOfArbitraryText, AgreeWithThePlainReadingOfTheRules) {
  static constexpr std::string_view kCharacters = "0000123456789abcABC?";
  std::uint32_t n = 7;
  // Only the high bits are used, since the low bits of this generator repeat with short periods.
  const auto next = [&n] { return n = n * 1664525u + 1013904223u, n >> 8; };
  for (int i = 0; i < 20000; ++i) {
    // Lengths 0 to 23, with '0' weighted four times. The text also mixes upper-case letters and
    // '?', which has no word.
    std::string digits(next() % 24, '0');
    for (char& c : digits) c = kCharacters[next() % kCharacters.size()];
    const std::uint32_t bits = next();
    const SpellOptions options = OptionsFromBits(bits % kSwitchSets);
    const std::string duodecimal = SpellPlainly(digits, tables::kDuodecimalPlaces, options);
    ASSERT_EQ(WordsBase12(digits, options), duodecimal) << digits;
    const std::string folded = FoldDecimalDigits(digits);
    ASSERT_EQ(WordsBase10(digits, options), SpellPlainly(folded, tables::kDecimalPlaces, options)) << digits;
    // The pair phrases' reading of a digit text, which streams take past 16 digits and in base 10.
    if (digits.size() <= kNumberDigits) {
      std::array<char, kPhraseRoom> words;
      // SpellNumberDigits writes into words and returns the length written, and the phrase is cut
      // to that length.
      const auto paired = [&](std::string_view text, const CountingSystem& system) {
        return std::string(words.data(),
                           SpellNumberDigits(text, system, options, PhrasesFor(system, options), words.data()));
      };
      ASSERT_EQ(paired(digits, tables::kDuodecimal), duodecimal) << digits;
      ASSERT_EQ(paired(folded, tables::kDecimal), SpellPlainly(folded, tables::kDecimalPlaces, options)) << digits;
    }
  }
}

// The words a stream writes for `n`.
std::string SpokenByStream(std::uint64_t n, OutputBase base, const SpellOptions& options) {
  // Write returns the number of characters it put into the buffer.
  std::array<char, kPhraseRoom> words;
  return std::string(words.data(), NumberSpeller(base, options).Write(n, words.data()));
}

// The streams spell from the number itself, two digits at a time from
// tables made on first use: for every length and switch set, the same words
// as the rules read plainly, and as the window's one number at a time.
TEST(NumberSpeller, AgreesWithThePlainReadingOfTheRules) {
  // Edge cases around powers of twelve: 144 = 12^2, 1728 = 12^3, 20736 = 12^4 and 61917364224 =
  // 12^10. The list also includes 2^32, and kTwelveTo16 marks where duodecimal digits run past 16.
  std::vector<std::uint64_t> numbers = {0,    1,     11,    12,          13,          143,          144,         145,
                                        1727, 20735, 20736, 4294967295u, 4294967296u, 61917364223u, 61917364224u};
  constexpr std::uint64_t kTwelveTo16 = 184884258895036416u;  // the first number of 17 duodecimal digits
  numbers.insert(numbers.end(), {kTwelveTo16 - 1, kTwelveTo16, 18446744073709551615u});
  std::uint64_t n = 5;
  for (int i = 0; i < 20000; ++i) {
    n = n * 6364136223846793005u + 1442695040888963407u;
    // Shifting right by n % 64 gives bit lengths from 1 to 64.
    numbers.push_back(n >> (n % 64));  // every length
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const std::uint64_t number = numbers[i];
    // The switch set follows the index, so every set meets numbers of many lengths.
    const SpellOptions options = OptionsFromBits(static_cast<unsigned>(i % kSwitchSets));
    const std::string duodecimal = SpellPlainly(Base12Digits(number), tables::kDuodecimalPlaces, options);
    ASSERT_EQ(SpokenByStream(number, OutputBase::Duodecimal, options), duodecimal) << number << " " << i % kSwitchSets;
    ASSERT_EQ(SpellNumber(number, OutputBase::Duodecimal, options).words, duodecimal) << number;
    const std::string decimal =
        SpellPlainly(FoldDecimalDigits(std::to_string(number)), tables::kDecimalPlaces, options);
    ASSERT_EQ(SpokenByStream(number, OutputBase::Decimal, options), decimal) << number << " " << i % kSwitchSets;
    ASSERT_EQ(SpellNumber(number, OutputBase::Decimal, options).words, decimal) << number;
  }
}

// Threads that spell at once under switch sets not used before all get the
// tables that one of them made and kept.
TEST(NumberSpeller, TablesMadeByThreadsAtOnceAreSound) {
  // The largest 32-bit number has digits in many places, so most of each table is used.
  constexpr std::uint64_t kNumber = 4294967295u;
  std::vector<std::string> expected;
  for (unsigned bits = 0; bits < kSwitchSets; ++bits) {
    expected.push_back(SpellPlainly(Base12Digits(kNumber), tables::kDuodecimalPlaces, OptionsFromBits(bits)));
  }
  // Each thread appends only to its own vector, so the four never write to the same data.
  std::vector<std::vector<std::string>> spelled(4);
  {
    // A jthread joins when destroyed, so all four have finished when this block closes and the
    // vectors are compared.
    std::vector<std::jthread> threads;
    for (std::vector<std::string>& words : spelled) {
      threads.emplace_back([&words] {
        for (unsigned bits = 0; bits < kSwitchSets; ++bits) {
          words.push_back(SpokenByStream(kNumber, OutputBase::Duodecimal, OptionsFromBits(bits)));
        }
      });
    }
  }
  for (const std::vector<std::string>& words : spelled) EXPECT_EQ(words, expected);
}

}  // namespace
}  // namespace velkaro
