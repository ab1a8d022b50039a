// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Eight ASCII characters read as one little-endian word: whether all are
// decimal digits, and their value, in a word's arithmetic instead of a
// chain of eight steps.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace velkaro {

inline std::uint64_t EightCharacters(const char* text) {
  std::uint64_t word = 0;
  std::memcpy(&word, text, 8);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

constexpr bool AreEightDigits(std::uint64_t word) {
  // Each byte is 0x30 to 0x39: its high half is 3, and adding 6 keeps it 3.
  constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0u;
  return ((word & kHighHalves) | (((word + 0x0606060606060606u) & kHighHalves) >> 4)) == 0x3333333333333333u;
}

// The value of eight digits, the first character the most significant.
constexpr std::uint32_t ValueOfEightDigits(std::uint64_t word) {
  word -= 0x3030303030303030u;
  word = word * 10 + (word >> 8);  // pairs of digits in every other byte
  constexpr std::uint64_t kPairs = 0x000000FF000000FFu;
  return static_cast<std::uint32_t>(
      ((word & kPairs) * (100 + (1000000ull << 32)) + ((word >> 16) & kPairs) * (1 + (10000ull << 32))) >> 32);
}

// For a text of 8 + k characters read as two overlapping words, the first
// eight and the last eight: the bytes of the second word that are its last
// k characters, and the scale of the first word's value.
inline constexpr std::array<std::uint64_t, 9> kLastCharacters = [] {
  std::array<std::uint64_t, 9> masks{};
  for (std::size_t k = 1; k < masks.size(); ++k) masks[k] = ~std::uint64_t{0} << (8 * (8 - k));
  return masks;
}();
inline constexpr std::array<std::uint64_t, 9> kPowersOfTen = [] {
  std::array<std::uint64_t, 9> powers{1};
  for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 10;
  return powers;
}();
static_assert(kLastCharacters[2] == 0xFFFF000000000000u && kLastCharacters[8] == ~std::uint64_t{0});

inline constexpr std::uint64_t kNotPlainDigits = ~std::uint64_t{0};

// The value of a text of 8 to 16 decimal digits and nothing else, read as
// two overlapping words, the first eight and the last eight (whose first
// characters count as zeros); kNotPlainDigits for any other text.
inline std::uint64_t ValueOfPlainDigits(std::string_view text) {
  if (text.size() < 8 || text.size() > 16) return kNotPlainDigits;
  const std::size_t extra = text.size() - 8;
  const std::uint64_t head = EightCharacters(text.data());
  const std::uint64_t tail =
      (EightCharacters(text.data() + extra) & kLastCharacters[extra]) | (0x3030303030303030u & ~kLastCharacters[extra]);
  if (!AreEightDigits(head) || !AreEightDigits(tail)) return kNotPlainDigits;
  return std::uint64_t{ValueOfEightDigits(head)} * kPowersOfTen[extra] + ValueOfEightDigits(tail);
}

static_assert(AreEightDigits(0x3930313233343536u) && !AreEightDigits(0x3A30313233343536u) &&
              !AreEightDigits(0x2F30313233343536u));
static_assert(ValueOfEightDigits(0x3837363534333231u) == 12345678u);  // "12345678" in memory order

}  // namespace velkaro
