// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text helpers shared by every layer: trimming, integers typed by people,
// and the plain ASCII case changes the word rules are written in.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "words/digits.hpp"

namespace velkaro {

// Removes every leading and trailing character with a code from 0 to 32.
// Inline: it ends every spelling and every field read.
constexpr std::string_view Trim(std::string_view text) {
  constexpr auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && isTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

// Copies `text` to `at` and returns the end of it: for lines laid out in place.
inline char* Put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// Reads a 32-bit signed integer the way the settings file and the number
// field expect: leading spaces skipped, then an optional sign and decimal
// digits, or hexadecimal after "$", "x", "X", "0x" or "0X" (at most eight
// significant digits, wrapping past 7FFFFFFF). Anything else is unreadable.
std::optional<std::int32_t> IntegerOfText(std::string_view text);

std::int32_t IntegerOfText(std::string_view text, std::int32_t fallback);

// The magnitude of a 32-bit integer; unsigned so that -2147483648 has one.
constexpr std::uint32_t Magnitude(std::int32_t n) {
  return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

namespace detail {
std::uint32_t NumberFieldValueOfText(std::string_view typed);
}

// What the number field shows after reading a typed text: the magnitude of
// the trimmed text's integer, 0 when the text is not an integer. Eight to
// sixteen plain digits, nearly every line of a stream of numbers, are read
// here in line, without the general reader's steps.
inline std::uint32_t NumberFieldValue(std::string_view typed) {
  if (const std::uint64_t value = ValueOfPlainDigits(typed); value != kNotPlainDigits) {
    return value <= std::numeric_limits<std::int32_t>::max() ? static_cast<std::uint32_t>(value) : 0;
  }
  return detail::NumberFieldValueOfText(typed);
}

// The command line's numbers, which `spell` and `read` carry across the
// reader's whole range: a trimmed text read as IntegerOfText reads it, but
// with decimal numbers from -(2^63 - 1) to 2^63 - 1 (hexadecimal keeps the
// field's 32-bit rule). kNotWholeNumber for any other text: the one value
// outside that range.
inline constexpr std::int64_t kNotWholeNumber = std::numeric_limits<std::int64_t>::min();

namespace detail {
std::int64_t WholeNumberOfTrimmedText(std::string_view text);
}

// Eight to sixteen plain digits, nearly every line of a stream, are read
// here in line.
inline std::int64_t WholeNumberOfText(std::string_view typed) {
  if (const std::uint64_t value = ValueOfPlainDigits(typed); value != kNotPlainDigits) {
    return static_cast<std::int64_t>(value);
  }
  return detail::WholeNumberOfTrimmedText(Trim(typed));
}

// The magnitude of a number of that range.
constexpr std::uint64_t Magnitude(std::int64_t n) {
  return n < 0 ? 0u - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
}

// With the shared helpers, not the settings file's: the vocabulary checks its words too.
bool IsValidUtf8(std::string_view text);

// Only A-Z change; accented letters are left alone.
constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string ToLowerAscii(std::string_view text);

}  // namespace velkaro
