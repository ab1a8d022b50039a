// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/hints.hpp"

#include <array>
#include <vector>

#include "words/reader.hpp"

namespace velkaro {
namespace {

constexpr std::array<std::string_view, 10> kSuperscripts = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

unsigned DigitValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  // Letters are folded to lower case by setting bit 0x20, so "a" or "A" gives 10 and "b" or "B"
  // gives 11.
  return static_cast<unsigned>((c | 0x20) - 'a') + 10;  // "a" or "b", either case
}

}  // namespace

std::string PlaceValues(std::string_view digits, unsigned base) {
  // Powers are used only for texts of five or more digits; a four-digit "1207" in base 12 stays as
  // 1×1728 + 2×144 + 0×12 + 7.
  const bool powers = digits.size() > 4;
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const std::size_t place = digits.size() - 1 - i;
    if (i > 0) text += " + ";
    text += std::to_string(DigitValue(digits[i]));
    if (place == 0) break;
    text += "×";
    // Even with powers, place 1 is written as the plain base: "12345" gives 1×10⁴ + 2×10³ + 3×10²
    // + 4×10 + 5.
    if (powers && place > 1) {
      text += std::to_string(base);
      // Each decimal digit of the place maps to its superscript, so place 10 becomes "¹⁰".
      for (char c : std::to_string(place)) text += kSuperscripts[static_cast<std::size_t>(c - '0')];
    } else {
      std::uint64_t value = 1;
      for (std::size_t p = 0; p < place; ++p) value *= base;
      text += std::to_string(value);
    }
  }
  return text;
}

std::string UnknownWordsList(std::string_view text) {
  // One word more than the hint names is asked for: its presence alone brings the trailing "…".
  const std::vector<WordCount> words = UnrecognisedWords(text, kNamedUnknownWords + 1);
  std::string list;
  for (std::size_t i = 0; i < words.size() && i < kNamedUnknownWords; ++i) {
    list += (i > 0 ? ", " : "") + words[i].word;
    if (words[i].count > 1) list += " (" + std::to_string(words[i].count) + ")";
  }
  if (words.size() > kNamedUnknownWords) list += ", …";
  return list;
}

}  // namespace velkaro
