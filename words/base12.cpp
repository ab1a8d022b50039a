// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/base12.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "words/word_tables.hpp"

namespace velkaro {

namespace {

// The two digits of each value below 144, so that a number is taken apart
// two digits a division: the chain of divisions is what costs.
constexpr std::array<std::array<char, 2>, 144> kDigitPairs = [] {
  constexpr std::string_view digits = "0123456789ab";
  std::array<std::array<char, 2>, 144> pairs{};
  for (std::size_t v = 0; v < pairs.size(); ++v) pairs[v] = {digits[v / 12], digits[v % 12]};
  return pairs;
}();

}  // namespace

std::size_t WriteBase12Digits(std::uint64_t n, char* out) {
  // Filled from the units leftward in a record with room to spare, then
  // moved into place with one fixed-size copy. Past 32 bits the first pairs
  // come from 64-bit divisions, which cost more: the rest from 32-bit ones.
  constexpr std::size_t kEnd = 24;
  std::array<char, kEnd + kMaxBase12Digits> digits;  // written before it is read
  std::size_t first = kEnd;
  while (n > 0xFFFFFFFFu) {
    first -= 2;
    std::memcpy(&digits[first], kDigitPairs[n % 144].data(), 2);
    n /= 144;
  }
  auto low = static_cast<std::uint32_t>(n);
  while (low >= 144) {
    first -= 2;
    std::memcpy(&digits[first], kDigitPairs[low % 144].data(), 2);
    low /= 144;
  }
  const std::array<char, 2>& last = kDigitPairs[low];
  digits[--first] = last[1];
  if (low >= 12) digits[--first] = last[0];
  std::memcpy(out, &digits[first], kMaxBase12Digits);
  return kEnd - first;
}

std::string Base12Digits(std::uint64_t n) {
  std::array<char, kMaxBase12Digits> digits;  // written before it is read
  return std::string(digits.data(), WriteBase12Digits(n, digits.data()));
}

std::string WordsBase12(std::string_view digits, const SpellOptions& options) {
  return SpellDigits(digits, tables::kDuodecimal, options);
}

}  // namespace velkaro
