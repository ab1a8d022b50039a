// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/numerals_writer.hpp"

#include <algorithm>
#include <array>

#include "glyphs/glyph_table.hpp"

namespace velkaro {
namespace {

// The most numerals of a rendering: 2^64 - 1 has 20 digits in base 10.
constexpr std::size_t kMostNumerals = 20;

// Every character written is ASCII or one of the private-use block's three-byte ones.
char* Put(char* at, char32_t c) {
  if (c < 0x80) {
    *at = static_cast<char>(c);
    return at + 1;
  }
  const PrivateUseUtf8 bytes = Utf8OfPrivateUse(c);
  return std::copy(bytes.begin(), bytes.end(), at);
}

// One rendering, `numerals` units first: each numeral with its ring and mark.
char* PutRendering(char* at, const int* numerals, std::size_t count, bool base12,
                   const NumeralConventions& conventions) {
  const char32_t mark = DigitMark(conventions.Marks(), base12);
  const bool ringed = conventions.ring && count >= 2;
  const auto put = [&](std::size_t i) {
    at = Put(at, kFirstNumeral + static_cast<char32_t>(numerals[i]));
    const bool ring = ringed && i == 0;
    if (ring) at = Put(at, kUnitsRing);
    // In base 12 the ring takes the place of the units dot; a line stays.
    const bool markTaken = ring && base12 && conventions.Marks() == NumeralMarks::Dots;
    if (mark != 0 && !markTaken) at = Put(at, mark);
  };
  if (conventions.highestFirst) {
    for (std::size_t i = count; i-- > 0;) put(i);
  } else {
    for (std::size_t i = 0; i < count; ++i) put(i);
  }
  return at;
}

}  // namespace

// The renderings, units first: the digits in the base and, in base 12 when
// the twelves digit is 1, the same with the sign for twelve in place of that
// digit and of a units digit of 0.
std::size_t WriteNumeralsText(std::uint64_t magnitude, bool negative, bool base12,
                              const NumeralConventions& conventions, char* out) {
  char* at = out;
  if (negative && conventions.sign && magnitude != 0) at = Put(at, kMinusSign);
  const std::uint64_t base = base12 ? 12 : 10;
  std::array<int, kMostNumerals> digits{};
  std::size_t count = 0;
  do digits[count++] = static_cast<int>(magnitude % base);
  while ((magnitude /= base) != 0);
  at = PutRendering(at, digits.data(), count, base12, conventions);
  if (base12 && count >= 2 && digits[1] == 1) {
    std::array<int, kMostNumerals> twelve{};
    std::size_t size = 0;
    if (digits[0] != 0) twelve[size++] = digits[0];
    twelve[size++] = kTwelveGlyph;
    for (std::size_t i = 2; i < count; ++i) twelve[size++] = digits[i];
    *at++ = ' ';
    at = PutRendering(at, twelve.data(), size, base12, conventions);
  }
  return static_cast<std::size_t>(at - out);
}

std::string NumeralsText(std::uint64_t magnitude, bool negative, bool base12, const NumeralConventions& conventions) {
  std::string text(kConventionsTextRoom, '\0');
  text.resize(WriteNumeralsText(magnitude, negative, base12, conventions, text.data()));
  return text;
}

std::string NumeralsText(std::string_view digits, bool base12, const NumeralConventions& conventions) {
  const std::uint64_t base = base12 ? 12 : 10;
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    const int glyph = GlyphOf(c);
    if (glyph >= 0 && static_cast<std::uint64_t>(glyph) < base)
      magnitude = magnitude * base + static_cast<std::uint64_t>(glyph);
  }
  return NumeralsText(magnitude, false, base12, conventions);
}

}  // namespace velkaro
