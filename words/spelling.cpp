#include "spelling.hpp"

#include <algorithm>

#include "text.hpp"

namespace velkaro {
namespace {

// "1"-"9" are 1-9 and "A"-"C" are 10-12; anything else has no table entry.
constexpr int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'C') return c - 'A' + 10;
  return 0;
}

std::string WordAt(char digit, std::size_t exponent, Places places, const SpellOptions& options) {
  const int value = DigitValue(digit);
  if (value == 0) return {};
  const std::size_t prefixPlace = places.size() - 1;
  const Place& place = places[std::min(exponent, prefixPlace)];
  const Column& column = IsSet(place.chooser, options) ? place.whenSet : place.whenClear;
  std::string word(column[static_cast<std::size_t>(value - 1)].Pick(options));
  if (!word.empty() && exponent >= prefixPlace) word += std::to_string(exponent);
  return word;
}

}  // namespace

std::string AssemblePhrase(const PhraseList& list, bool hiFirst) {
  std::string result;
  auto append = [&result](const std::string& word) {
    if (!result.empty()) result += ' ';
    result += word;
  };
  if (hiFirst) {
    std::for_each(list.rbegin(), list.rend(), append);
  } else {
    std::for_each(list.begin(), list.end(), append);
  }
  const std::string_view trimmed = Trim(result);
  if (trimmed.empty()) return std::string(ZeroWord);
  if (trimmed.size() != result.size()) return std::string(trimmed);
  return result;
}

std::string SpellDigits(std::string_view digits, Places places, const SpellOptions& options) {
  const std::string folded = ToUpperAscii(digits);
  PhraseList list;
  list.reserve(folded.size() + 1);
  for (std::size_t exponent = 0; exponent < folded.size(); ++exponent) {
    std::string word = WordAt(folded[folded.size() - 1 - exponent], exponent, places, options);
    if (!word.empty()) list.push_back(std::move(word));
    if (exponent == 0 && options.Ar && !list.empty() && folded.size() > 1) list.emplace_back("ar");
  }
  return AssemblePhrase(list, options.HiFirst);
}

}  // namespace velkaro
