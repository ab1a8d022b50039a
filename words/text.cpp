// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/text.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

#include "words/digits.hpp"

namespace velkaro {
namespace {

constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The readers give a 64-bit value, kUnreadable for a text that is none:
// an optional built in the hot path costs a stalled load on every return.
constexpr std::int64_t kUnreadable = std::numeric_limits<std::int64_t>::min();

std::int64_t ReadHex(std::string_view digits) {
  if (digits.empty()) return kUnreadable;
  std::uint32_t value = 0;
  int significant = 0;
  for (char c : digits) {
    const int digit = HexValue(c);
    if (digit < 0) return kUnreadable;
    if (significant > 0 || digit != 0) ++significant;
    if (significant > 8) return kUnreadable;
    value = value * 16u + static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(value);  // two's complement wrap, as documented
}

// The magnitudes a decimal text may have, by sign.
struct DecimalLimits {
  std::uint64_t positive;
  std::uint64_t negative;
};
constexpr DecimalLimits kInt32Limits{std::numeric_limits<std::int32_t>::max(),
                                     std::uint64_t{std::numeric_limits<std::int32_t>::max()} + 1};
constexpr DecimalLimits kWholeNumberLimits{std::numeric_limits<std::int64_t>::max(),
                                           std::numeric_limits<std::int64_t>::max()};

std::int64_t ReadDecimal(std::string_view text, DecimalLimits limits) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return kUnreadable;
  const std::uint64_t limit = negative ? limits.negative : limits.positive;
  std::uint64_t value = 0;
  if (text.size() >= 8) {
    const std::uint64_t word = EightCharacters(text.data());
    if (!AreEightDigits(word)) return kUnreadable;
    value = ValueOfEightDigits(word);
    text.remove_prefix(8);
  }
  for (char c : text) {
    const auto digit = static_cast<unsigned char>(c - '0');
    if (digit > 9) return kUnreadable;
    // Checked at every digit, so the value never wraps.
    if (__builtin_mul_overflow(value, 10u, &value) || __builtin_add_overflow(value, digit, &value) || value > limit) {
      return kUnreadable;
    }
  }
  // Both limits are at most 2^63 - 1, or 2^31 for a negative 32-bit number.
  return negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
}

std::int64_t ReadInteger(std::string_view text, DecimalLimits limits) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // Most texts are decimal: only these first characters can start a hexadecimal prefix.
  if (text.empty() || (text.front() != '0' && text.front() != '$' && text.front() != 'x' && text.front() != 'X')) {
    return ReadDecimal(text, limits);
  }
  static constexpr std::array<std::string_view, 5> kHexPrefixes = {"0x", "0X", "$", "x", "X"};
  for (std::string_view prefix : kHexPrefixes) {
    if (text.starts_with(prefix)) return ReadHex(text.substr(prefix.size()));
  }
  return ReadDecimal(text, limits);
}

}  // namespace

std::optional<std::int32_t> IntegerOfText(std::string_view text) {
  const std::int64_t value = ReadInteger(text, kInt32Limits);
  if (value == kUnreadable) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t IntegerOfText(std::string_view text, std::int32_t fallback) {
  const std::int64_t value = ReadInteger(text, kInt32Limits);
  return value == kUnreadable ? fallback : static_cast<std::int32_t>(value);
}

std::int64_t detail::WholeNumberOfTrimmedText(std::string_view text) {
  static_assert(kUnreadable == kNotWholeNumber);
  return ReadInteger(text, kWholeNumberLimits);
}

std::uint32_t detail::NumberFieldValueOfText(std::string_view typed) {
  return Magnitude(IntegerOfText(Trim(typed), 0));
}

bool IsValidUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int64_t>(text.size());
  std::int64_t offset = 0;
  while (offset < length) {
    // Runs of ASCII, eight bytes at a time: settings files are mostly ASCII.
    while (offset + 8 <= length) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + offset, 8);
      if ((word & 0x8080808080808080u) != 0) break;
      offset += 8;
    }
    if (offset >= length) break;
    UChar32 c = 0;
    U8_NEXT(bytes, offset, length, c);
    if (c < 0) return false;
  }
  return true;
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), [](char c) { return ToLowerAscii(c); });
  return result;
}

}  // namespace velkaro
