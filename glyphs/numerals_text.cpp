#include "numerals_text.hpp"

#include <array>

namespace velkaro {
namespace {

// U+E070 to U+E07C: the digits 0 to 9, ten, eleven and the sign for twelve.
constexpr std::array<std::string_view, 13> kNumerals = {
    "\uE070", "\uE071", "\uE072", "\uE073", "\uE074", "\uE075", "\uE076",
    "\uE077", "\uE078", "\uE079", "\uE07A", "\uE07B", "\uE07C"};
constexpr std::string_view kDotAbove = "\uE044";
constexpr std::string_view kDotBelow = "\uE045";

int NumeralOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'c') return c - 'a' + 10;
  if (c >= 'A' && c <= 'C') return c - 'A' + 10;
  return -1;
}

void AppendRendering(std::string_view digits, bool base12, bool marked, std::string& text) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int numeral = NumeralOf(*it);
    if (numeral < 0) continue;
    text += kNumerals[static_cast<std::size_t>(numeral)];
    if (marked) text += base12 ? kDotBelow : kDotAbove;
  }
}

}  // namespace

std::optional<std::string> TwelveSignDigits(std::string_view digits, bool base12) {
  if (!base12 || digits.size() < 2 || digits[digits.size() - 2] != '1') return std::nullopt;
  std::string twelve(digits);
  twelve[twelve.size() - 2] = 'c';
  if (twelve.back() == '0') twelve.pop_back();
  return twelve;
}

void AppendNumeralsText(std::string_view digits, bool base12, bool marked, std::string& text) {
  AppendRendering(digits, base12, marked, text);
  if (const auto twelve = TwelveSignDigits(digits, base12)) {
    text += ' ';
    AppendRendering(*twelve, base12, marked, text);
  }
}

std::string NumeralsText(std::string_view digits, bool base12, bool marked) {
  std::string text;
  // Each numeral and dot is three bytes, and a second rendering may follow.
  text.reserve(digits.size() * 12 + 1);
  AppendNumeralsText(digits, base12, marked, text);
  return text;
}

}  // namespace velkaro
