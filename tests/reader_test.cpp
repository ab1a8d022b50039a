#include <gtest/gtest.h>

#include "base10.hpp"
#include "base12.hpp"
#include "reader.hpp"

namespace velkaro {
namespace {

class Reader : public testing::Test {
 protected:
  std::string Read(std::string_view text) const { return FormatReadResult(ReadQuenya(text, vocabulary_)); }
  const Vocabulary vocabulary_ = Vocabulary::BuiltIn();
};

TEST(NormaliseQuenya, SpellsKAndCwTheCommonWay) {
  const std::pair<const char*, const char*> cases[] = {
      {"kanta", "canta"},   {"Kwainë", "quainë"}, {"yunkwë", "yunquë"}, {"yuncwë", "yunquë"},
      {"*mencë", "mencë"},  {"\"tuxa\"", "tuxa"}, {"  MINË\t", "minË"}, {"k", "c"},
      {"kw", "qu"},         {"kkw", "cqu"},       {"", ""},             {"***", ""}};
  for (const auto& [typed, normal] : cases) EXPECT_EQ(NormaliseQuenya(typed), normal) << typed;
}

TEST(Vocabulary, HoldsTheBuiltInLinesInOrder) {
  const Vocabulary vocabulary = Vocabulary::BuiltIn();
  ASSERT_EQ(vocabulary.Lines().size(), 158u);
  EXPECT_EQ(vocabulary.Lines().front(), "minë=1");
  EXPECT_EQ(vocabulary.Lines()[65], "tuxa=144");
  EXPECT_EQ(vocabulary.Lines().back(), "ar=0");
}

TEST(Vocabulary, FirstLineOfAWordWinsAndBadValuesAreErrors) {
  const Vocabulary vocabulary({"Atta=2", "atta=3", "bad=x", "noequals", "=5", "ar=0"});
  EXPECT_EQ(vocabulary.ValueOf("ATTA"), 2);
  EXPECT_EQ(vocabulary.ValueOf("bad"), -1);
  EXPECT_EQ(vocabulary.ValueOf("noequals"), -1);
  EXPECT_EQ(vocabulary.ValueOf("ar"), 0);
  EXPECT_EQ(vocabulary.ValueOf("missing"), -1);
}

TEST_F(Reader, AddsUpEveryKnownWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"minë", "1"},
      {"Minë", "1"},
      {"MINË", "1"},
      {"mine", "1"},
      {"mine\xcc\x88", "1"},  // e followed by a combining diaeresis
      {"MINE\xcc\x88", "1"},
      {"attamencë tuxa nertë", "3609"},
      {"nertë tuxa attamencë", "3609"},
      {"atta, atta", "4"},
      {"atta,,atta", "4"},
      {",atta", "2"},
      {"nertë ar cainen", "19"},
      {"kanta", "4"},
      {"kwainë", "10"},
      {"*tuxa*", "144"},
      {"\"mencë\"", "1728"},
      {"nertë cainen foo bar", "19 - 2 error(s)"},
      {"carcainen atta", "2 - 1 error(s)"},
      {"ar", "not a number"},
      {"úqua", "not a number"},
      {"", "not a number"},
      {"atta-12^4", "not a number"},
      {"foo\xff\xfe", "not a number"},  // invalid UTF-8 is an unknown word, not a crash
      {"atta\xc3", "not a number"},
      {"atta\tatta\ratta\x01" "atta", "8"},
  };
  for (const auto& [typed, shown] : cases) EXPECT_EQ(Read(typed), shown) << typed;
}

TEST_F(Reader, KeepsNulInsideAToken) {
  EXPECT_EQ(ReadQuenya(std::string_view("atta\0 atta", 10), vocabulary_), (ReadResult{2, 1}));
}

TEST_F(Reader, SumsPastThe32BitRangeWithoutWrapping) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += "minquemencë ";
  const ReadResult result = ReadQuenya(text, vocabulary_);
  EXPECT_EQ(result.sum, 200000LL * 19008);
  EXPECT_EQ(Read(text), "3801600000");
}

TEST(FormatReadResult, ShowsSumErrorsOrNotANumber) {
  EXPECT_EQ(FormatReadResult({0, 3}), "not a number");
  EXPECT_EQ(FormatReadResult({13, 1}), "13 - 1 error(s)");
  EXPECT_EQ(FormatReadResult({13, 0}), "13");
}

}  // namespace
}  // namespace velkaro
