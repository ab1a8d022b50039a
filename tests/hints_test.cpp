// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/hints.hpp"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(PlaceValues, EachDigitTimesItsPlace) {
  const struct {
    const char* digits;
    unsigned base;
    const char* text;
  } cases[] = {
      {"0", 12, "0"},
      {"b", 12, "11"},
      {"1207", 12, "1×1728 + 2×144 + 0×12 + 7"},
      {"2023", 10, "2×1000 + 0×100 + 2×10 + 3"},
      // From the fifth place on, powers: a 32-bit number's places would be unreadable numbers.
      {"49a54", 12, "4×12⁴ + 9×12³ + 10×12² + 5×12 + 4"},
      {"4294967295", 10, "4×10⁹ + 2×10⁸ + 9×10⁷ + 4×10⁶ + 9×10⁵ + 6×10⁴ + 7×10³ + 2×10² + 9×10 + 5"},
      {"9BA461593", 12, "9×12⁸ + 11×12⁷ + 10×12⁶ + 4×12⁵ + 6×12⁴ + 1×12³ + 5×12² + 9×12 + 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceValues(c.digits, c.base), c.text) << c.digits;
}

TEST(UnknownWordsList, NamesTheFirstUnknownWords) {
  EXPECT_EQ(UnknownWordsList("nertë cainen foo bar"), "foo, bar");
  EXPECT_EQ(UnknownWordsList("attamencë tuxa nertë"), "");
  EXPECT_EQ(UnknownWordsList("a b c d e f g h"), "a, b, c, d, e, f, g, h");
  EXPECT_EQ(UnknownWordsList("a b c d e f g h i j"), "a, b, c, d, e, f, g, h, …");
  // Each word once, with its count where it comes again, counted to the end of the text.
  EXPECT_EQ(UnknownWordsList("foo bar foo nertë foo"), "foo (3), bar");
  EXPECT_EQ(UnknownWordsList("a b c d e f g h a i a"), "a (3), b, c, d, e, f, g, h, …");
  EXPECT_EQ(UnknownWordsList("a a a a a a a a a a"), "a (10)");
}

}  // namespace
}  // namespace velkaro
