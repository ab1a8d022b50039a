// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/base10.hpp"

#include <array>

#include "words/word_tables.hpp"

namespace velkaro {
namespace {

struct Rewrite {
  std::string_view from;  // two characters
  std::string_view to;
};

// Two-digit texts of their own, and the pairs folded at the tail of longer texts.
constexpr std::array<Rewrite, 2> kWholeText = {{{"11", "B"}, {"12", "C"}}};
constexpr std::array<Rewrite, 2> kUnitsPair = {{{"11", "0B"}, {"12", "0C"}}};
constexpr std::array<Rewrite, 3> kTensPair = {{{"10", "0A"}, {"11", "0B"}, {"12", "0C"}}};

// Replaces the two characters at `at` by the first rewrite that matches them.
template <std::size_t N>
void RewritePair(std::string& text, std::size_t at, const std::array<Rewrite, N>& rewrites) {
  for (const Rewrite& rewrite : rewrites) {
    // Two characters compared as such: a call to memcmp costs more than the comparison.
    if (text[at] == rewrite.from[0] && text[at + 1] == rewrite.from[1]) {
      text.replace(at, 2, rewrite.to);
      return;
    }
  }
}

}  // namespace

std::string FoldDecimalDigits(std::string_view digits) {
  std::string text(digits);
  const std::size_t length = digits.size();
  if (length == 2) {
    RewritePair(text, 0, kWholeText);
  } else if (length > 2) {
    RewritePair(text, length - 2, kUnitsPair);
    RewritePair(text, length - 3, kTensPair);
  }
  return text;
}

std::string WordsBase10(std::string_view digits, const SpellOptions& options) {
  return SpellDigits(FoldDecimalDigits(digits), tables::kDecimal, options);
}

}  // namespace velkaro
