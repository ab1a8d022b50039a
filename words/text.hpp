// Text helpers shared by every layer: trimming, integers typed by people,
// and the plain ASCII case changes the word rules are written in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

// Removes every leading and trailing character with a code from 0 to 32.
// Inline: it ends every spelling and every field read.
constexpr std::string_view Trim(std::string_view text) {
  constexpr auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && isTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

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

// What the number field shows after reading a typed text: the magnitude of
// the trimmed text's integer, 0 when the text is not an integer.
std::uint32_t NumberFieldValue(std::string_view typed);

// With the shared helpers, not the settings file's: the vocabulary checks its words too.
bool IsValidUtf8(std::string_view text);

// Only A-Z change; accented letters are left alone.
constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string ToLowerAscii(std::string_view text);

}  // namespace velkaro
