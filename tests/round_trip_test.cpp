// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the spelling writes, the reader reads back.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "words/reader.hpp"
#include "words/spell_number.hpp"
#include "words/switches.hpp"

namespace velkaro {
namespace {

// Every number below 3000, the first symbolic places of base 12, the
// largest input, and seeded random 32-bit numbers.
std::vector<std::uint32_t> Sample() {
  std::vector<std::uint32_t> numbers;
  for (std::uint32_t n = 0; n < 3000; ++n) numbers.push_back(n);
  numbers.insert(numbers.end(), {20736, 248832, 2147483647});
  std::mt19937 random(16);
  for (int i = 0; i < 3000; ++i) numbers.push_back(static_cast<std::uint32_t>(random()));
  return numbers;
}

TEST(RoundTrip, EveryPhraseOfTheSampleReadsBackUnderEverySwitchInBothBases) {
  const std::vector<std::uint32_t> numbers = Sample();
  for (const OutputBase base : {OutputBase::Duodecimal, OutputBase::Decimal}) {
    for (unsigned bits = 0; bits < kSwitchSets; ++bits) {
      const SpellOptions options = OptionsFromBits(bits);
      for (const std::uint32_t n : numbers) {
        const std::string words = SpellNumber(n, base, options).words;
        ASSERT_EQ(ReadQuenya(words), (ReadResult{n, 0, true})) << n << " [" << bits << "] " << words;
      }
    }
  }
}

// Every number with a word in each of its places: base 12 below 12^4, and
// base 10 up to the rewritten tail of ten to twelve tens.
TEST(RoundTrip, EveryNumberSpelledWithoutSymbolsReadsBackUnderEverySwitch) {
  for (unsigned bits = 0; bits < 64; ++bits) {
    const SpellOptions options = OptionsFromBits(bits);
    for (std::uint32_t n = 0; n < 20736; ++n) {
      const std::string words = SpellNumber(n, OutputBase::Duodecimal, options).words;
      ASSERT_EQ(ReadQuenya(words), (ReadResult{n, 0, true})) << n << " [" << bits << "] " << words;
    }
    for (std::uint32_t n = 0; n < 130; ++n) {
      const std::string words = SpellNumber(n, OutputBase::Decimal, options).words;
      ASSERT_EQ(ReadQuenya(words), (ReadResult{n, 0, true})) << n << " [" << bits << "] " << words;
    }
  }
}

}  // namespace
}  // namespace velkaro
