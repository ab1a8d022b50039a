// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/text.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace velkaro {
namespace {

TEST(Trim, RemovesSpacesAndControlCharactersAtBothEnds) {
  // Trim is expected to remove tab, carriage return, line feed, spaces and the control bytes from
  // both ends, while the space inside "minë" and its two-byte letter stay.
  EXPECT_EQ(Trim(std::string_view("\t\r\n  minë \x01\x1f", 12)), "minë");
  // The explicit lengths keep embedded NUL bytes inside the view, which a view built from a bare
  // const char* would stop at. Here the NULs at both ends must count as space, while the inner
  // space of "a b" is kept.
  EXPECT_EQ(Trim(std::string_view("\0a b\0", 5)), "a b");
  // A text made only of spaces and tabs trims to empty, so callers must handle an empty result.
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(Trim("ë"), "ë");  // bytes above 127 are text, not space
}

// One reading case: the text handed to IntegerOfText and the int32 it must give, with nullopt
// meaning the text must be refused.
struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> value;
};

// Names the ctest cases after their text: without it they carry raw pointer bytes.
void PrintTo(const IntegerCase& c, std::ostream* out) {
  *out << '"' << c.text << "\" -> ";
  // An unreadable case prints as "unreadable", so a failing case's name shows what was expected as
  // well as the text.
  if (c.value)
    *out << *c.value;
  else
    *out << "unreadable";
}

// A value-parameterised fixture with no state of its own. ReadsOrRefuses runs once for each
// IntegerCase listed in the instantiation below.
class IntegerOfTextTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerOfTextTest, ReadsOrRefuses) {
  // The quoted text is streamed after the comparison, so a failure names the exact input, spaces
  // and all.
  EXPECT_EQ(IntegerOfText(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// The cases pin the reader's rules. Decimal text takes an optional sign and leading spaces, but no
// trailing space or leading tab. Hexadecimal follows "$", "x", "X", "0x" or "0X", takes no sign,
// and is read as a 32-bit pattern: "$80000000" gives INT32_MIN and "$FFFFFFFF" gives -1. Anything
// that does not fit int32 is refused, for example "2147483648", one above INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerOfTextTest,
    testing::Values(IntegerCase{"0", 0}, IntegerCase{"007", 7}, IntegerCase{"  42", 42}, IntegerCase{"+5", 5},
                    IntegerCase{"-25", -25}, IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"-2147483648", INT32_MIN}, IntegerCase{"2147483648", std::nullopt},
                    IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999", std::nullopt},
                    IntegerCase{"$1F", 31}, IntegerCase{"x1f", 31}, IntegerCase{"X10", 16}, IntegerCase{"0x0", 0},
                    IntegerCase{"0XfF", 255}, IntegerCase{"$7FFFFFFF", 2147483647}, IntegerCase{"$80000000", INT32_MIN},
                    IntegerCase{"$FFFFFFFF", -1}, IntegerCase{"$000000001", 1},  // leading zeros are not significant
                    IntegerCase{"$100000000", std::nullopt}, IntegerCase{"$", std::nullopt},
                    IntegerCase{"0x", std::nullopt}, IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt},
                    IntegerCase{"-", std::nullopt}, IntegerCase{"5 ", std::nullopt}, IntegerCase{"\t5", std::nullopt},
                    IntegerCase{"abc", std::nullopt}, IntegerCase{"yes", std::nullopt},
                    IntegerCase{"1.5", std::nullopt}, IntegerCase{"-$10", std::nullopt},
                    IntegerCase{"$1G", std::nullopt},
                    // Eight digits and more are read a word at a time: a non-digit anywhere in it, or
                    // characters just below "0" and above "9", must still refuse.
                    IntegerCase{"12345678", 12345678}, IntegerCase{"99999999", 99999999}, IntegerCase{"-00000001", -1},
                    IntegerCase{"1234567890", 1234567890}, IntegerCase{"1234567/", std::nullopt},
                    IntegerCase{"1234567:", std::nullopt}, IntegerCase{"/2345678", std::nullopt},
                    IntegerCase{"123 5678", std::nullopt}, IntegerCase{"1234ë678", std::nullopt},
                    IntegerCase{"12345678x", std::nullopt}, IntegerCase{"4294967295", std::nullopt},
                    IntegerCase{"00000000002147483647", 2147483647}));

// The second argument is returned only when the text cannot be read. A readable "0" gives 0, not
// the default 1.
TEST(IntegerOfText, FallsBackToTheDefault) {
  EXPECT_EQ(IntegerOfText("yes", 1), 1);
  EXPECT_EQ(IntegerOfText("0", 1), 0);
}

// NumberFieldValue gives the unsigned value the number field shows. Surrounding spaces are
// allowed, unreadable text gives 0, and a negative number gives its magnitude, so "-5" gives 5.
TEST(NumberFieldValue, NormalisesTheWayTheFieldShowsIt) {
  EXPECT_EQ(NumberFieldValue(" 007 "), 7u);
  EXPECT_EQ(NumberFieldValue("abc"), 0u);
  EXPECT_EQ(NumberFieldValue("-5"), 5u);
  EXPECT_EQ(NumberFieldValue("$1F"), 31u);
  // A value beyond int32 is not clamped to the largest value: it counts as unreadable and gives 0.
  EXPECT_EQ(NumberFieldValue("99999999999"), 0u);
  EXPECT_EQ(NumberFieldValue("-2147483648"), 2147483648u);  // no overflow: the true magnitude
}

// Texts of eight to ten characters take an in-line reading path. Each fixed case, and each random
// text below, must give what the general reader gives.
TEST(NumberFieldValue, ReadsEightToTenDigitsInLineAsTheGeneralReaderDoes) {
  const struct {
    const char* text;
    std::uint32_t value;
  } cases[] = {
      {"12345678", 12345678u}, {"123456789", 123456789u},  {"2147483647", 2147483647u},
      {"2147483648", 0u},      {"4294967295", 0u},         {"0000000012", 12u},
      {"1234567/", 0u},        {"12345:78", 0u},           {"123456789:", 0u},  // just below "0", just above "9"
      {"$1234567", 19088743u}, {"-1234567", 1234567u},     {"1234567 ", 1234567u},
      {"99999999", 99999999u}, {"1000000000", 1000000000u}};
  // "1234567 " reads as 1234567 because trailing space is accepted here, unlike IntegerOfText,
  // which refuses "5 ". "$1234567" is hexadecimal: 0x1234567 = 19088743.
  for (const auto& c : cases) EXPECT_EQ(NumberFieldValue(c.text), c.value) << c.text;

  // Random digits of the three lengths, each with one character swapped for
  // a non-digit or not, against the reader of every other text.
  std::mt19937 random(3);
  // The fixed seed 3 makes the 20000 texts the same on every run, so a failing text can be
  // reproduced.
  for (int i = 0; i < 20000; ++i) {
    // 8 + random() % 3 gives lengths 8, 9 or 10, the three lengths of the in-line path.
    std::string text(8 + random() % 3, '0');
    for (char& c : text) c = static_cast<char>('0' + random() % 10);
    // On odd rounds one random position is overwritten. The literal has eight visible characters
    // plus its terminating NUL, so random() % 9 can also pick index 8 and put a NUL byte into the
    // text.
    if (i % 2 == 1) text[random() % text.size()] = "/:a -+x\xc3"[random() % 9];
    // detail::NumberFieldValueOfText is the general reader, used here as the reference the in-line
    // path must match.
    EXPECT_EQ(NumberFieldValue(text), detail::NumberFieldValueOfText(text)) << text;
  }
}

// WholeNumberOfText reads decimal over the int64 range, but it refuses INT64_MIN, so every
// accepted value has a magnitude that fits int64. Hexadecimal is still a 32-bit pattern:
// "$FFFFFFFF" gives -1 and "$100000000" is refused. kNotWholeNumber marks every refusal.
TEST(WholeNumberOfText, ReadsTheReadersRangeInDecimalAndTheFieldsInHexadecimal) {
  const struct {
    const char* text;
    std::int64_t value;
  } cases[] = {{"0", 0},
               {" 12\t", 12},
               {"-5", -5},
               {"+5", 5},
               {"007", 7},
               {"9223372036854775807", INT64_MAX},
               {"-9223372036854775807", -INT64_MAX},
               {"9223372036854775808", kNotWholeNumber},
               {"-9223372036854775808", kNotWholeNumber},
               {"18446744073709551616", kNotWholeNumber},
               {"99999999999999999999", kNotWholeNumber},
               {"000000000000000000000000012", 12},  // leading zeros are not significant
               {"1234567890123456", 1234567890123456},
               {"12345678901234567", 12345678901234567},
               {"$FFFFFFFF", -1},
               {"$80000000", INT32_MIN},
               {"$100000000", kNotWholeNumber},
               {"", kNotWholeNumber},
               {"1e3", kNotWholeNumber},
               {"5abc", kNotWholeNumber},
               {"5 6", kNotWholeNumber},
               {"-", kNotWholeNumber},
               {"1..2", kNotWholeNumber},
               {"12345678 ", 12345678},
               {"1234567812345678x", kNotWholeNumber}};
  // The input is quoted in the failure message, so spaces around it stay visible.
  for (const auto& c : cases) EXPECT_EQ(WholeNumberOfText(c.text), c.value) << '"' << c.text << '"';
  // The magnitude of -INT64_MAX must come out as the unsigned INT64_MAX, with no sign loss or
  // overflow.
  EXPECT_EQ(Magnitude(-INT64_MAX), std::uint64_t{INT64_MAX});

  // Eight to sixteen random digits, each with one character swapped for a
  // non-digit or not: the in-line reading agrees with the general reader.
  std::mt19937 random(4);
  // Seed 4 and lengths 8 to 16 cover the in-line path's longer reads. The reference is
  // WholeNumberOfTrimmedText applied to Trim(text), so the in-line path must trim exactly as Trim
  // does.
  for (int i = 0; i < 20000; ++i) {
    std::string text(8 + random() % 9, '0');
    for (char& c : text) c = static_cast<char>('0' + random() % 10);
    if (i % 2 == 1) text[random() % text.size()] = "/:a -+x\xc3"[random() % 9];
    EXPECT_EQ(WholeNumberOfText(text), detail::WholeNumberOfTrimmedText(Trim(text))) << text;
  }
}

// Only the letters A to Z are lowered. "Ë" is two bytes above 127, so it passes through unchanged.
TEST(AsciiCase, LowersOnlyAsciiLetters) { EXPECT_EQ(ToLowerAscii("MINË Ab"), "minË ab"); }

// "\xeb" and "\xc3" are each a lead byte with no continuation byte after it, so both must be
// rejected as not well-formed.
TEST(Utf8, TellsWellFormedTextFromOtherBytes) {
  EXPECT_TRUE(IsValidUtf8("minë"));
  EXPECT_FALSE(IsValidUtf8("min\xeb"));
  EXPECT_FALSE(IsValidUtf8("\xc3"));
  EXPECT_FALSE(IsValidUtf8("\xed\xa0\x80"));  // a surrogate
}

}  // namespace
}  // namespace velkaro
