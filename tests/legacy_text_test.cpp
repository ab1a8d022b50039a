// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/legacy_text.hpp"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

// Only the first separator cuts, so "=b=c" splits into an empty head and "b=c". Without a
// separator, the whole text is the head and the tail is empty. A separator of several characters,
// such as "::", cuts only as a whole.
TEST(SplitAt, CutsAtTheFirstSeparator) {
  const struct {
    const char* text;
    const char* separator;
    bool trim;
    const char* head;
    const char* tail;
  } cases[] = {
      {"1=18,33", "=", true, "1", "18,33"},
      {" 1 = 18 ", "=", true, "1", "18"},
      {" 1 = 18 ", "=", false, " 1 ", " 18 "},
      {"18,33", ",", true, "18", "33"},
      {"33", ",", true, "33", ""},
      {"a=", "=", true, "a", ""},
      {"=b=c", "=", false, "", "b=c"},
      {"", "=", true, "", ""},
      {"a::b", "::", false, "a", "b"},
  };
  for (const auto& c : cases) {
    const Split split = SplitAt(c.text, c.separator, c.trim);
    EXPECT_EQ(split.head, c.head) << c.text;
    EXPECT_EQ(split.tail, c.tail) << c.text;
  }
}

TEST(Encoding, Windows1252BecomesUtf8) {
  EXPECT_EQ(Utf8FromWindows1252("min\xeb \xfaqua \x80").value(), "minë úqua €");
  // The string_view carries its length of 3, so the NUL inside passes through unchanged.
  EXPECT_EQ(Utf8FromWindows1252(std::string_view("a\0b", 3)).value(), std::string_view("a\0b", 3));
  EXPECT_EQ(Utf8FromWindows1252("").value(), "");
}

// Only ASCII letters fold, so "Ë" and "ë" differ. The lengths must match too.
TEST(Encoding, EqualsIgnoringAsciiCase) {
  EXPECT_TRUE(EqualsIgnoringAsciiCase("HiFirst", "hifirst"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("Ë", "ë"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("Ar", "Ar "));
}

}  // namespace
}  // namespace velkaro
