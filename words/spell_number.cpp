// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/spell_number.hpp"

#include <array>
#include <charconv>

#include "words/base10.hpp"
#include "words/base12.hpp"
#include "words/word_tables.hpp"

namespace velkaro {

// Writes the digits of n into out and returns their count: duodecimal goes through
// WriteBase12Digits, decimal through std::to_chars, which always fits because a 64-bit value has
// at most 20 decimal digits, which is kMaxDigits.
std::size_t WriteDigits(std::uint64_t n, OutputBase base, char* out) {
  if (base == OutputBase::Duodecimal) return WriteBase12Digits(n, out);
  // 32-bit conversions where they suffice: 64-bit divisions cost more.
  const char* end = n <= 0xFFFFFFFFu ? std::to_chars(out, out + kMaxDigits, static_cast<std::uint32_t>(n)).ptr
                                     : std::to_chars(out, out + kMaxDigits, n).ptr;
  return static_cast<std::size_t>(end - out);
}

// The pair phrases of the chosen base's table under these options are looked up once here, so that
// Write does no lookup per number.
NumberSpeller::NumberSpeller(OutputBase base, const SpellOptions& options)
    : base_(base),
      options_(options),
      phrases_(&PhrasesFor(base == OutputBase::Duodecimal ? tables::kDuodecimal : tables::kDecimal, options)) {}

// Write calls this only when base_ is Decimal, so WriteDigits yields plain decimal digits, which
// FoldDecimalDigits rewrites before they are spelled from the pair phrases.
std::size_t NumberSpeller::WriteDecimal(std::uint64_t n, char* out) const {
  std::array<char, kMaxDigits> digits;  // written before it is read
  const std::string_view decimal(digits.data(), WriteDigits(n, base_, digits.data()));
  return SpellNumberDigits(FoldDecimalDigits(decimal), tables::kDecimal, options_, *phrases_, out);
}

std::string DigitsInBase(std::uint64_t n, OutputBase base) {
  std::array<char, kMaxDigits> digits;  // written before it is read
  return std::string(digits.data(), WriteDigits(n, base, digits.data()));
}

// The digits are made first because both word spellers read the digit string, not n.
Spelling SpellNumber(std::uint64_t n, OutputBase base, const SpellOptions& options) {
  Spelling spelling{DigitsInBase(n, base), {}};
  spelling.words =
      base == OutputBase::Duodecimal ? WordsBase12(spelling.digits, options) : WordsBase10(spelling.digits, options);
  return spelling;
}

}  // namespace velkaro
