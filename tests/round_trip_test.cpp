// What the spelling writes, the reader reads back.
#include <gtest/gtest.h>

#include "base10.hpp"
#include "base12.hpp"
#include "reader.hpp"

namespace velkaro {
namespace {

SpellOptions Combination(unsigned bits) {
  return {(bits & 1u) != 0, (bits & 2u) != 0, (bits & 4u) != 0, (bits & 8u) != 0, (bits & 16u) != 0, (bits & 32u) != 0};
}

TEST(RoundTrip, EveryDuodecimalSpellingBelow12To4ReadsBack) {
  const Vocabulary vocabulary = Vocabulary::BuiltIn();
  for (unsigned bits = 0; bits < 64; ++bits) {
    const SpellOptions options = Combination(bits);
    for (std::uint32_t n = 1; n < 20736; ++n) {
      const std::string words = WordsBase12(Base12Digits(n), options);
      ASSERT_EQ(ReadQuenya(words, vocabulary), (ReadResult{n, 0})) << n << " [" << bits << "] " << words;
    }
  }
}

TEST(RoundTrip, EveryDecimalSpellingBelow130ReadsBackButShortForty) {
  const Vocabulary vocabulary = Vocabulary::BuiltIn();
  for (unsigned bits = 0; bits < 64; ++bits) {
    const SpellOptions options = Combination(bits);
    for (std::uint32_t n = 1; n < 130; ++n) {
      const std::string words = WordsBase10(std::to_string(n), options);
      // Short forty ("carcainen") is not a word the reader knows.
      const bool shortForty = words.find("carcainen") != std::string::npos;
      const ReadResult expected = shortForty ? ReadResult{n - 40, 1} : ReadResult{n, 0};
      if (expected.sum == 0) {
        EXPECT_EQ(FormatReadResult(ReadQuenya(words, vocabulary)), "not a number") << words;
        continue;
      }
      ASSERT_EQ(ReadQuenya(words, vocabulary), expected) << n << " [" << bits << "] " << words;
    }
  }
}

}  // namespace
}  // namespace velkaro
