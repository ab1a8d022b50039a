// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/numerals_writer.hpp"

#include "glyphs/glyph_table.hpp"

namespace velkaro {
namespace {

// Every character written is ASCII or one of the private-use block's three-byte ones.
void AppendCharacter(std::string& text, char32_t c) {
  // Code points below 0x80 are one UTF-8 byte and are written as they are; every other code point
  // is spelled out by Utf8OfPrivateUse.
  if (c < 0x80) {
    text += static_cast<char>(c);
    return;
  }
  const PrivateUseUtf8 bytes = Utf8OfPrivateUse(c);
  text.append(bytes.data(), bytes.size());
}

// One rendering: each numeral with its ring and mark.
void AppendRendering(std::string& text, const NumeralGlyphs& numerals, bool base12,
                     const NumeralConventions& conventions) {
  const char32_t mark = DigitMark(conventions.Marks(), base12);
  // Only a rendering of at least two numerals is ringed, so a lone numeral never gets a ring.
  const bool ringed = conventions.ring && numerals.size() >= 2;
  // Each numeral goes out as its glyph, then the ring if it is the units numeral (index 0), then
  // the mark; this order holds whichever way the loop runs.
  const auto append = [&](std::size_t i) {
    AppendCharacter(text, kFirstNumeral + static_cast<char32_t>(numerals[i]));
    const bool ring = ringed && i == 0;
    if (ring) AppendCharacter(text, kUnitsRing);
    // In base 12 the ring takes the place of the units dot; a line stays.
    const bool markTaken = ring && base12 && conventions.Marks() == NumeralMarks::Dots;
    if (mark != 0 && !markTaken) AppendCharacter(text, mark);
  };
  // The units numeral is first in `numerals`, so highestFirst walks it backwards: 125 in base 10
  // is {5,2,1} and comes out as 1, 2, 5.
  if (conventions.highestFirst) {
    // `i-- > 0` tests before it decrements, so the unsigned index runs from size-1 down to 0
    // without wrapping.
    for (std::size_t i = numerals.size(); i-- > 0;) append(i);
  } else {
    for (std::size_t i = 0; i < numerals.size(); ++i) append(i);
  }
}

}  // namespace

// The do-while makes 0 one digit, {0}, rather than none. For example, 17 in base 12 is {5,1},
// because 17%12 is 5 and 17/12 is 1.
std::vector<NumeralGlyphs> RenderingsOf(std::uint64_t magnitude, bool base12) {
  const std::uint64_t base = base12 ? 12 : 10;
  NumeralGlyphs digits;
  do digits.push_back(static_cast<int>(magnitude % base));
  while ((magnitude /= base) != 0);
  std::vector<NumeralGlyphs> renderings = {digits};
  // A second rendering is made only when the twelves digit is 1. 17 {5,1} gives {5, twelve}, 12
  // {0,1} gives {twelve} alone, and 156 {0,1,1} gives {twelve, 1}, since the digits from index 2
  // on follow the twelve glyph.
  if (base12 && digits.size() >= 2 && digits[1] == 1) {
    NumeralGlyphs twelve;
    if (digits[0] != 0) twelve.push_back(digits[0]);
    twelve.push_back(kTwelveGlyph);
    twelve.insert(twelve.end(), digits.begin() + 2, digits.end());
    renderings.push_back(std::move(twelve));
  }
  return renderings;
}

std::string NumeralsText(std::uint64_t magnitude, bool negative, bool base12, const NumeralConventions& conventions) {
  std::string text;
  // Zero takes no minus sign, so a negative zero reads as 0.
  if (negative && conventions.sign && magnitude != 0) AppendCharacter(text, kMinusSign);
  const std::vector<NumeralGlyphs> renderings = RenderingsOf(magnitude, base12);
  for (std::size_t i = 0; i < renderings.size(); ++i) {
    if (i > 0) text += ' ';
    AppendRendering(text, renderings[i], base12, conventions);
  }
  return text;
}

// Characters that are not digits of the base are skipped: "1x2" in base 10 reads as 12, and "b" is
// skipped in base 10 but taken in base 12 if GlyphOf maps it below 12.
std::string NumeralsText(std::string_view digits, bool base12, const NumeralConventions& conventions) {
  const std::uint64_t base = base12 ? 12 : 10;
  std::uint64_t magnitude = 0;
  for (const char c : digits) {
    const int glyph = GlyphOf(c);
    if (glyph >= 0 && static_cast<std::uint64_t>(glyph) < base)
      magnitude = magnitude * base + static_cast<std::uint64_t>(glyph);
  }
  // Digits carry no sign, so the number is never negative.
  return NumeralsText(magnitude, false, base12, conventions);
}

}  // namespace velkaro
