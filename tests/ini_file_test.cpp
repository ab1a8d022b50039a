// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ini_file.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace velkaro {
namespace {

// The first section of a name and the first key of a name win. Spaces around keys and values are
// trimmed. One matching pair of double or single quotes is stripped, and a lone opening quote
// stays.
TEST(IniFileRead, MatchesSectionsAndKeysWithoutRegardToCase) {
  const IniFile ini(
      "top=0\n[Other]\nkey=other\n[SETTINGS]\n  Key = first  \nkey=second\nQuoted=\"minë\"\nSingle='a'\n"
      "Half=\"a\nEmpty=\n[settings]\nlater=1\n");
  EXPECT_EQ(ini.Read("settings", "KEY", "-"), "first");
  EXPECT_EQ(ini.Read("Settings", "quoted", "-"), "minë");
  EXPECT_EQ(ini.Read("Settings", "single", "-"), "a");
  EXPECT_EQ(ini.Read("Settings", "half", "-"), "\"a");
  EXPECT_EQ(ini.Read("Settings", "empty", "-"), "");
  EXPECT_EQ(ini.Read("Settings", "later", "-"), "-");  // only the first section of a name counts
  // A key above every header belongs to no section.
  EXPECT_EQ(ini.Read("Settings", "top", "-"), "-");
  EXPECT_EQ(ini.Read("Missing", "key", "-"), "-");
  // Empty text falls back to the default for any lookup.
  EXPECT_EQ(IniFile("").Read("Settings", "key", "default"), "default");
}

// A value of 6000 ASCII bytes plus a two-byte letter must come back whole.
TEST(IniFileRead, ReadsLongValuesInFull) {
  const std::string value = std::string(6000, 'a') + "ë";
  EXPECT_EQ(IniFile("[S]\nk=" + value + "\n").Read("S", "k", ""), value);
}

TEST(IniFileRead, DecodesEachLineOnItsOwn) {
  // A Windows-1252 comment must not turn the UTF-8 lines into mojibake.
  const IniFile ini("; caf\xe9\n[S]\nutf8=attamenc\xc3\xab tuxa\nansi=min\xeb\n");
  EXPECT_EQ(ini.Read("S", "utf8", ""), "attamencë tuxa");
  // The ansi line is not valid UTF-8, yet it still reads as "minë", while its UTF-8 neighbour is
  // unchanged.
  EXPECT_EQ(ini.Read("S", "ansi", ""), "minë");
}

TEST(IniFileRead, SkipsAByteOrderMark) {
  const IniFile ini("\xEF\xBB\xBF[Settings]\r\nk=v\r\n");
  EXPECT_EQ(ini.Read("Settings", "k", ""), "v");
}

// A line without '=' and an unclosed "[broken" header are both ignored, so j still reads in
// section S. The last line needs no line ending.
TEST(IniFileRead, HandlesCrLfAndOddLines) {
  const IniFile ini("[S]\r\nk=v\r\nnonsense\r\n[broken\r\nj = w");
  EXPECT_EQ(ini.Read("S", "k", ""), "v");
  EXPECT_EQ(ini.Read("S", "j", ""), "w");
}

// The name labels the test, before is the text the IniFile starts from, and after is the Text()
// expected once A and B are written.
struct WriteCase {
  const char* name;
  const char* before;
  const char* after;
};

// The case's name, not its pointers' bytes, in the ctest name.
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class IniFileWrite : public testing::TestWithParam<WriteCase> {};

// Write replaces the first key of each name in place, keeping its case. It appends missing keys
// after the section's last line and before any blank line or next header. It creates the section
// at the end when absent, and follows the file's line ending.
TEST_P(IniFileWrite, ChangesOnlyWhatItWrites) {
  IniFile ini(GetParam().before);
  const KeyValue values[] = {{"A", "1"}, {"B", "two"}};
  ini.Write("Settings", values);
  EXPECT_EQ(ini.Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniFileWrite,
    testing::Values(
        WriteCase{"empty", "", "[Settings]\nA=1\nB=two\n"},
        WriteCase{"no final newline", "; mine", "; mine\n[Settings]\nA=1\nB=two\n"},
        WriteCase{"replace in place", "[settings]\r\n a = 0 ; x\r\nb=x\r\n", "[settings]\r\na=1\r\nb=two\r\n"},
        WriteCase{"add before the next section", "; top\n[Settings]\nA=0\nprogURL=https://x\n\n[Other]\nB=keep\n",
                  "; top\n[Settings]\nA=1\nprogURL=https://x\nB=two\n\n[Other]\nB=keep\n"},
        WriteCase{"only the first of a key", "[Settings]\nA=0\nA=9\n", "[Settings]\nA=1\nA=9\nB=two\n"},
        WriteCase{"header at the end", "[Settings]", "[Settings]\nA=1\nB=two\n"},
        WriteCase{"last line without ending", "[Settings]\nA=0", "[Settings]\nA=1\nB=two\n"},
        WriteCase{"crlf file gets crlf lines", "x=1\r\n", "x=1\r\n[Settings]\r\nA=1\r\nB=two\r\n"}),
    [](const testing::TestParamInfo<WriteCase>& param) {
      // Parameter names may hold only letters, digits and '_', so "no final newline" becomes
      // "no_final_newline".
      std::string name = param.param.name;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(IniFileWrite, KeepsForeignBytesExactly) {
  // The length 27 is given explicitly because the text holds a NUL, which would end a plain C
  // string early.
  const std::string before = std::string("\x01\0\xff garbage\n[Settings]\nA=0\n", 27) + "[x]\n\n; end";
  IniFile ini(before);
  const KeyValue values[] = {{"A", "1"}};
  ini.Write("Settings", values);
  EXPECT_EQ(ini.Text(), std::string("\x01\0\xff garbage\n[Settings]\nA=1\n", 27) + "[x]\n\n; end");
}

// The byte order mark stays first. A file holding nothing else gets its new section with LF
// endings.
TEST(IniFileWrite, KeepsAByteOrderMarkAndItsSection) {
  IniFile ini("\xEF\xBB\xBF[Settings]\r\nA=0\r\n");
  const KeyValue values[] = {{"A", "1"}};
  ini.Write("Settings", values);
  EXPECT_EQ(ini.Text(), "\xEF\xBB\xBF[Settings]\r\nA=1\r\n");
  IniFile bare("\xEF\xBB\xBF");
  bare.Write("Settings", values);
  EXPECT_EQ(bare.Text(), "\xEF\xBB\xBF[Settings]\nA=1\n");
}

TEST(IniFileWrite, EveryValueReadsBackAsWritten) {
  // Write must quote where needed, so that Read's quote stripping gives each value back. For
  // example, "\"\"" must read back as two quote marks, not as an empty value.
  for (const std::string value : {"\"atta\" tuxa \"nertë\"", "\"\"", "'a'", "\"", "\" spaced \"", "'x\"", "plain"}) {
    IniFile ini;
    const KeyValue values[] = {{"k", value}};
    ini.Write("S", values);
    EXPECT_EQ(ini.Read("S", "k", "-"), value) << ini.Text();
  }
}

TEST(IniFileWrite, AValueCannotAddLines) {
  IniFile ini("[Settings]\n");
  const KeyValue values[] = {{"QuenyaNumber", "minë\r\nprogURL=file:///etc/passwd"}};
  ini.Write("Settings", values);
  // The CR and LF become two spaces, so the second key never starts a line of its own, and reading
  // it gives the default.
  EXPECT_EQ(ini.Text(), "[Settings]\nQuenyaNumber=minë  progURL=file:///etc/passwd\n");
  EXPECT_EQ(ini.Read("Settings", "progURL", "none"), "none");
}

}  // namespace
}  // namespace velkaro
