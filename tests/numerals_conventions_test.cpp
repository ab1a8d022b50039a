// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "glyphs/numerals_reader.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"

namespace velkaro {
namespace {

// Builds a convention set from its four settings. The marks go through SetMarks rather than a
// field. Order and sign default to off, so most cases below give only marks and ring.
NumeralConventions With(NumeralMarks marks, bool ring, bool highestFirst = false, bool sign = false) {
  NumeralConventions conventions;
  conventions.SetMarks(marks);
  conventions.ring = ring;
  conventions.highestFirst = highestFirst;
  conventions.sign = sign;
  return conventions;
}

// Each case writes one signed number in one base under one convention set, and compares the result
// byte for byte with the expected text.
TEST(NumeralConventions, WriteTheExamples) {
  using enum NumeralMarks;
  const struct {
    std::int64_t n;
    bool base12;
    NumeralConventions conventions;
    const char* text;
  } cases[] = {
      // The ring takes the units dot's place in base 12, and comes before it in base 10.
      {12, true, With(Dots, true), "\uE070\uE07D\uE071\uE045 \uE07C\uE045"},
      {22, false, With(Dots, true), "\uE072\uE07D\uE044\uE072\uE044"},
      {5, true, With(Dots, true), "\uE075\uE045"},  // one digit, no ring
      {17, true, With(Dots, true), "\uE075\uE07D\uE071\uE045 \uE075\uE07D\uE07C\uE045"},
      {12, true, With(Lines, false), "\uE070\uE051\uE071\uE051 \uE07C\uE051"},
      {12, true, With(Lines, true), "\uE070\uE07D\uE051\uE071\uE051 \uE07C\uE051"},
      {22, false, With(Lines, true), "\uE072\uE07D\uE050\uE072\uE050"},
      {12, true, With(Dots, true, true), "\uE071\uE045\uE070\uE07D \uE07C\uE045"},
      {156, true, With(None, true, true), "\uE071\uE071\uE070\uE07D \uE071\uE07C\uE07D"},
      {2023, true, With(None, false, true), "\uE071\uE072\uE070\uE077"},  // 1207 in base 12
      {-5, true, With(Dots, false, false, true), "-\uE075\uE045"},
      {-5, true, With(Dots, false), "\uE075\uE045"},  // without --sign, the magnitude
      {-13, true, With(None, false, false, true), "-\uE071\uE071 \uE071\uE07C"},
      {0, false, With(Dots, true, false, true), "\uE070\uE044"},
  };
  for (const auto& c : cases) {
    // Negating in unsigned arithmetic gives the magnitude for any int64_t, even the minimum. For
    // -5: 0 - (2^64 - 5) wraps to 5.
    const std::uint64_t magnitude = c.n < 0 ? 0 - static_cast<std::uint64_t>(c.n) : static_cast<std::uint64_t>(c.n);
    // The writer takes the magnitude and the sign separately. The sign is written only when
    // conventions.sign is set, as the -5 case without it shows.
    EXPECT_EQ(NumeralsText(magnitude, c.n < 0, c.base12, c.conventions), c.text) << c.n;
  }
}

// The general writer against the fast one, which writes the default.
TEST(NumeralConventions, TheDefaultIsTheFastWritersText) {
  // The fixed numbers sit on each side of the powers of twelve (12, 144, 1728) and at the 31-bit
  // and 32-bit maxima.
  std::vector<std::uint32_t> numbers = {0,   11,  12,  13,   23,   24,          143,
                                        144, 156, 167, 1727, 1728, 2147483647u, 4294967295u};
  // Every number below 3000 is added, then 20000 pseudo-random 32-bit values from a fixed seed, so
  // a failure repeats on every run.
  for (std::uint32_t n = 0; n < 3000; ++n) numbers.push_back(n);
  std::mt19937 random(31);
  for (int i = 0; i < 20000; ++i) numbers.push_back(static_cast<std::uint32_t>(random()));
  NumeralConventions plain;
  plain.SetMarks(NumeralMarks::None);
  for (const std::uint32_t n : numbers) {
    for (const bool base12 : {true, false}) {
      // Default-constructed conventions must give the fast writer's text with its last argument
      // true. Conventions without marks must give its text with that argument false.
      ASSERT_EQ(NumeralsText(n, false, base12, {}), NumeralsText(n, base12, true)) << n;
      ASSERT_EQ(NumeralsText(n, false, base12, plain), NumeralsText(n, base12, false)) << n;
    }
  }
}

// The longest texts there are: 2^64 - 1 has 20 digits in base 10, and in base
// 12 (839365134A2A240713) its twelves digit is 1, so it has both renderings.
// A room too small overwrites the guard after it.
TEST(NumeralConventions, TheLongestTextsFitTheirRoom) {
  // kLargest gives the longest digit strings in both bases. The guard byte fills the buffer past
  // the room so that any overrun shows.
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
  constexpr char kGuard = '\x5A';
  std::size_t longest = 0;
  for (unsigned set = 0; set < kNumeralConventionSets; ++set) {
    for (const bool base12 : {true, false}) {
      // The buffer is the room plus 16 guard bytes, all preset to the guard.
      std::string room(kConventionsTextRoom + 16, kGuard);
      // The number is written as negative, so sets with the sign include it and the longest text
      // is measured.
      const std::size_t size = WriteNumeralsText(kLargest, true, base12, ConventionsOfIndex(set), room.data());
      ASSERT_LE(size, kConventionsTextRoom) << set;
      // Unchanged guard bytes mean the writer stayed inside kConventionsTextRoom.
      EXPECT_EQ(room.substr(kConventionsTextRoom), std::string(16, kGuard)) << set;
      // Reading the text back, with the base and order the text may not state, shows the longest
      // text is also a valid one.
      EXPECT_EQ(ReadNumerals(room.substr(0, size), {base12, ConventionsOfIndex(set).highestFirst}).value().magnitude,
                kLargest);
      longest = std::max(longest, size);
    }
  }
  // Base 12 has 18 digits where base 10 has 20: two numerals less in each of its renderings.
  EXPECT_EQ(longest + 2 * 2 * 6, kConventionsTextRoom) << "the room is larger than any text";
}

// The string overload takes digit characters in the given base and skips any other character; a
// string with none gives 0.
TEST(NumeralConventions, ADigitStringIsWrittenAsItsNumber) {
  const NumeralConventions ringed = With(NumeralMarks::Dots, true);
  // 1207 in base 12 is 1*1728 + 2*144 + 0*12 + 7 = 2023.
  EXPECT_EQ(NumeralsText("1207", true, ringed), NumeralsText(2023, false, true, ringed));
  EXPECT_EQ(NumeralsText("2023", false, ringed), NumeralsText(2023, false, false, ringed));
  // Only "1" and "0" count, giving "10" in base 12, which is 12.
  EXPECT_EQ(NumeralsText("1?d0", true, ringed), NumeralsText(12, false, true, ringed));  // "?" and "d" are no digits
  EXPECT_EQ(NumeralsText("ab", false, ringed), NumeralsText(0, false, false, ringed));
}

// Hints are {base12, highestFirst}. They settle only what the text leaves open, as the unmarked
// cases read under different hints show.
TEST(NumeralsReader, ReadsTheExamples) {
  const struct {
    const char* text;
    NumeralsReadingHints hints;
    std::int64_t n;
    bool base12;
  } cases[] = {
      {"\uE071\uE045\uE07C\uE045", {}, 13, true},   // a units digit before the sign
      {"\uE07C\uE045\uE071\uE045", {}, 156, true},  // the 144s after it
      {"\uE07C", {}, 12, true},
      {"\uE070\uE045\uE071\uE045 \uE07C\uE045", {}, 12, true},
      {"\uE073\uE044\uE072\uE044\uE070\uE044\uE072\uE044", {}, 2023, false},
      {"\uE073\uE050\uE072\uE050\uE070\uE050\uE072\uE050", {}, 2023, false},
      {"\uE077\uE070\uE072\uE071", {}, 7 + 2 * 144 + 1728, true},
      {"\uE077\uE070\uE072\uE071", {false, false}, 1207, false},
      {"\uE071\uE072\uE070\uE077", {true, true}, 2023, true},  // highest first, as told
      // The ring marks the units end, whatever the order and the hint.
      {"\uE070\uE07D\uE071\uE045", {}, 12, true},
      {"\uE071\uE045\uE070\uE07D", {}, 12, true},
      {"\uE071\uE045\uE070\uE07D", {true, true}, 12, true},
      {"\uE070\uE07D\uE071\uE045", {true, true}, 12, true},
      {"\uE072\uE07D\uE044\uE072\uE044", {}, 22, false},
      {"\uE072\uE044\uE07D\uE072\uE044", {}, 22, false},  // ring and mark in either order
      {"\uE071\uE071\uE070\uE07D \uE071\uE07C\uE07D", {}, 156, true},
      {"-\uE075\uE045", {}, -5, true},
      {"  -\uE071\uE071 \uE071\uE07C\t", {}, -13, true},
      {"-\uE070", {}, 0, true},
      {"\uE075", {false, false}, 5, false},
  };
  for (const auto& c : cases) {
    // Reading uses the case's hints. On failure, the fault message is printed with the text.
    const Result<NumeralsReading> read = ReadNumerals(c.text, c.hints);
    ASSERT_TRUE(read.ok()) << c.text << ": " << NumeralsFaultMessage(read.error());
    const NumeralsReading& reading = read.value();
    // The magnitude is cast to signed before negating. That holds for these small examples, not
    // for magnitudes above the int64_t maximum.
    const std::int64_t n = static_cast<std::int64_t>(reading.magnitude);
    EXPECT_EQ(reading.negative ? -n : n, c.n) << c.text;
    EXPECT_EQ(reading.base12, c.base12) << c.text;
  }
}

// Each malformed text must fail, with both the expected fault code and its formatted message.
TEST(NumeralsReader, SaysWhatIsWrong) {
  const struct {
    const char* text;
    NumeralsFault fault;
    const char* message;
  } cases[] = {
      {"", NumeralsFault::NoNumerals, "no numerals"},
      {" - ", NumeralsFault::NoNumerals, "no numerals"},
      {"\uE071x", NumeralsFault::NotANumeral, "not a numeral: 'x'"},
      {"\uE071\uE046", NumeralsFault::NotANumeral, "not a numeral: '\uE046'"},
      {"\uE071\xFF", NumeralsFault::NotANumeral, "not a numeral: '\xFF'"},
      {"\uE071-\uE072", NumeralsFault::SignInside, "a sign '-' after the start"},
      {"\uE071 -\uE071", NumeralsFault::SignInside, "a sign '-' after the start"},
      {"\uE045\uE071", NumeralsFault::MarkWithoutDigit, "a mark with no digit"},
      {"\uE071 \uE07D", NumeralsFault::MarkWithoutDigit, "a mark with no digit"},
      {"\uE071\uE045\uE045", NumeralsFault::MarkWithoutDigit, "a mark with no digit"},
      {"\uE071\uE07D\uE07D", NumeralsFault::MarkWithoutDigit, "a mark with no digit"},
      {"\uE071\uE044\uE072\uE045", NumeralsFault::BothBases, "marks of both bases, above (10) and below (12)"},
      {"\uE071\uE050 \uE071\uE051", NumeralsFault::BothBases, "marks of both bases, above (10) and below (12)"},
      {"\uE071\uE07D\uE072\uE07D", NumeralsFault::TwoRings, "two rings in one rendering"},
      {"\uE071\uE072\uE07D\uE073", NumeralsFault::RingInside, "a ring on neither end of its rendering"},
      {"\uE07A\uE044", NumeralsFault::NotADecimalDigit, "ten, eleven or the sign for twelve in base 10"},
      {"\uE07C\uE044", NumeralsFault::NotADecimalDigit, "ten, eleven or the sign for twelve in base 10"},
      {"\uE07C\uE07C", NumeralsFault::TwoTwelveSigns, "two signs for twelve in one rendering"},
      {"\uE071\uE071\uE07C", NumeralsFault::TwelveSignOutOfPlace,
       "the sign for twelve neither first nor second from the units"},
      {"\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070\uE070"
       "\uE070\uE072\uE044",
       NumeralsFault::TooLarge, "too large for 64 bits"},
      {"\uE071\uE045\uE071\uE045 \uE072\uE07C", NumeralsFault::RenderingsDisagree,
       "renderings that disagree: 13 and 14"},
  };
  for (const auto& c : cases) {
    // No hints are given, so each fault must come from the text alone.
    const Result<NumeralsReading> read = ReadNumerals(c.text);
    ASSERT_FALSE(read.ok()) << c.text;
    // The error carries its fault as a uint8_t code, so the enum is cast to compare.
    EXPECT_EQ(read.error().code, static_cast<std::uint8_t>(c.fault)) << c.text;
    EXPECT_EQ(NumeralsFaultMessage(read.error()), c.message) << c.text;
  }
}

// The uint64_t maximum, written with default conventions in each base, must read back whole. This
// shows accumulation does not overflow at the top of the range.
TEST(NumeralsReader, ReadsUpTo64Bits) {
  const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  for (const bool base12 : {true, false}) {
    const Result<NumeralsReading> read = ReadNumerals(NumeralsText(most, false, base12, {}));
    ASSERT_TRUE(read.ok()) << NumeralsFaultMessage(read.error());
    const NumeralsReading& reading = read.value();
    EXPECT_EQ(reading.magnitude, most);
  }
}

// HoldsNumerals is true when a text has any numeral, mark, ring or twelve sign, even among words.
// It is false for an empty text, words alone and neighbouring code points outside the set.
TEST(NumeralsReader, TellsNumeralsFromWords) {
  for (const char* text : {"\uE070", "nertë \uE07D", "\uE045", "\uE051", "\uE07C"})
    EXPECT_TRUE(HoldsNumerals(text)) << text;
  for (const char* text : {"", "nertë cainen", "\uE046", "\uE07E", "\uE06F", "\xEE\x81"}) {
    EXPECT_FALSE(HoldsNumerals(text)) << text;
  }
}

// Every convention and base: written, then read with what the text cannot
// say (the base of unmarked digits, the order without a ring), gives the
// number, its base and the conventions back.
TEST(NumeralsReader, ReadsBackWhatEveryConventionWrites) {
  // Numbers are 0 to 3000, then 3000 random int32_t values, which may be negative.
  std::vector<std::int64_t> numbers;
  for (std::int64_t n = 0; n <= 3000; ++n) numbers.push_back(n);
  std::mt19937 random(2026);
  for (int i = 0; i < 3000; ++i) numbers.push_back(static_cast<std::int32_t>(random()));
  // The extremes include the int64_t minimum, whose magnitude 2^63 fits only in the unsigned type.
  for (const std::int64_t n :
       {std::int64_t{2147483647}, std::int64_t{-2147483647} - 1, std::int64_t{-1}, std::int64_t{-12},
        std::int64_t{-156}, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
    numbers.push_back(n);
  }
  for (unsigned set = 0; set < kNumeralConventionSets; ++set) {
    const NumeralConventions conventions = ConventionsOfIndex(set);
    for (const bool base12 : {true, false}) {
      // The hints carry the base and order the set was written with, standing in for what an
      // unmarked or unringed text cannot say.
      const NumeralsReadingHints hints{base12, conventions.highestFirst};
      for (const std::int64_t n : numbers) {
        const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        const std::string text = NumeralsText(magnitude, n < 0, base12, conventions);
        const Result<NumeralsReading> read = ReadNumerals(text, hints);
        ASSERT_TRUE(read.ok()) << text << ": " << NumeralsFaultMessage(read.error());
        const NumeralsReading& reading = read.value();
        ASSERT_EQ(reading.magnitude, magnitude) << text << " set " << set;
        // A negative number reads back negative only when its set writes the sign; otherwise the
        // text holds only the magnitude.
        ASSERT_EQ(reading.negative, n < 0 && conventions.sign) << text;
        ASSERT_EQ(reading.base12, base12) << text;
        // The reader recovers the marks and the order from the text, so a round trip must return
        // them unchanged.
        ASSERT_EQ(reading.conventions.Marks(), conventions.Marks()) << text;
        ASSERT_EQ(reading.conventions.highestFirst, conventions.highestFirst) << text;
        // A number of one digit carries no ring.
        ASSERT_EQ(reading.conventions.ring, conventions.ring && magnitude >= (base12 ? 12u : 10u)) << text;
      }
    }
  }
}

// The ring alone says the order: a ringed text reads right whatever the hint.
TEST(NumeralsReader, ARingedTextNeedsNoHintOfTheOrder) {
  // Each n is at least 12, so in base 12 it has two or more digits and always carries a ring.
  std::mt19937 random(12);
  for (const bool highestFirst : {false, true}) {
    for (int i = 0; i < 2000; ++i) {
      const std::uint64_t n = 12 + random() % 1000000;
      const std::string text = NumeralsText(n, false, true, With(NumeralMarks::Dots, true, highestFirst));
      // Both order hints must give n, since the ring alone fixes which end holds the units.
      for (const bool hint : {false, true}) ASSERT_EQ(ReadNumerals(text, {true, hint}).value().magnitude, n) << text;
    }
  }
}

}  // namespace
}  // namespace velkaro
