// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One number spelled in the chosen base: what the number field's flow shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "words/base12.hpp"
#include "words/spelling_engine.hpp"

namespace velkaro {

enum class OutputBase { Decimal, Duodecimal };

struct Spelling {
  std::string digits;
  std::string words;
};

std::string DigitsInBase(std::uint64_t n, OutputBase base);

// Word by word, as WordsBase12 and WordsBase10 spell: the window spells one
// number at a time, and its start would pay for a NumberSpeller's phrases.
Spelling SpellNumber(std::uint64_t n, OutputBase base, const SpellOptions& options);

// The same without the heap, for streams: the digits of any 64-bit number
// fit in kMaxDigits bytes, and their words in kPhraseRoom. Each returns the
// length it wrote (bytes past it may be overwritten).
inline constexpr std::size_t kMaxDigits = 20;
static_assert(kMaxDigits <= kNumberDigits);
std::size_t WriteDigits(std::uint64_t n, OutputBase base, char* out);

// The words of numbers in one base under one switch set, whose phrases it
// looks up once: a stream spells millions of numbers with one speller.
class NumberSpeller {
 public:
  NumberSpeller(OutputBase base, const SpellOptions& options);
  // Inline, so that a stream's loop calls the duodecimal words straight.
  std::size_t Write(std::uint64_t n, char* out) const {
    return base_ == OutputBase::Duodecimal ? WriteWordsBase12(n, options_, *phrases_, out) : WriteDecimal(n, out);
  }

 private:
  std::size_t WriteDecimal(std::uint64_t n, char* out) const;

  OutputBase base_;
  SpellOptions options_;
  const detail::PairPhrases* phrases_;
};

}  // namespace velkaro
