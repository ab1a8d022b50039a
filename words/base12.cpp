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

// Each value below 144 as the PairIndex of its two digits.
constexpr std::array<std::uint8_t, 144> kPairIndices = [] {
  std::array<std::uint8_t, 144> indices{};
  for (std::size_t v = 0; v < indices.size(); ++v) indices[v] = detail::PairIndex(v / 12, v % 12);
  return indices;
}();

// Five pairs hold every 32-bit number; 12^16 and up have more digits than the pair phrases take.
constexpr std::size_t kPairsOf32Bits = 5;
static_assert(144ull * 144 * 144 * 144 * 144 > 0xFFFFFFFFu && kPairsOf32Bits <= detail::kShortPairs);
constexpr std::uint64_t kPastShortDigits = [] {
  std::uint64_t power = 1;
  for (std::size_t i = 0; i < detail::kShortDigits; ++i) power *= 12;
  return power;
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

namespace {

// Past 32 bits: 64-bit divisions, and past kShortDigits the words made for high exponents.
[[gnu::noinline]] std::size_t WriteWordsPast32Bits(std::uint64_t n, const SpellOptions& options,
                                                   const detail::PairPhrases& phrases, char* out) {
  if (n >= kPastShortDigits) {
    std::array<char, kMaxBase12Digits> digits;  // written before it is read
    const std::string_view text(digits.data(), WriteBase12Digits(n, digits.data()));
    return SpellNumberDigits(text, tables::kDuodecimal, options, phrases, out);
  }
  std::array<const FixedWord*, detail::kShortPairs> list;  // written before it is read
  std::size_t pairs = 0;
  for (std::uint64_t rest = n; rest != 0; rest /= 144, ++pairs) {
    list[pairs] = &phrases.rows[pairs + 1][kPairIndices[rest % 144]];
  }
  return detail::ComposeRecords(PhraseList(list.data(), pairs), options.HiFirst, out);
}

}  // namespace

std::size_t WriteWordsBase12(std::uint64_t n, const SpellOptions& options, const detail::PairPhrases& phrases,
                             char* out) {
  if (n > 0xFFFFFFFFu) [[unlikely]]
    return WriteWordsPast32Bits(n, options, phrases, out);
  // Always five pairs, those above the number empty: no branch on its length.
  auto rest = static_cast<std::uint32_t>(n);
  std::array<const FixedWord*, kPairsOf32Bits> list;              // written before it is read
  list[0] = &phrases.rows[rest >= 12][kPairIndices[rest % 144]];  // the units of one digit take no "ar"
// Unrolled: four divisions without a loop's counting and branch.
#pragma GCC unroll 4
  for (std::size_t pair = 1; pair < list.size(); ++pair) {
    rest /= 144;
    list[pair] = &phrases.rows[pair + 1][kPairIndices[rest % 144]];
  }
  return detail::ComposeRecords(list, options.HiFirst, out);
}

}  // namespace velkaro
