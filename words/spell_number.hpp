// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One number spelled in the chosen base: what the number field's flow shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "words/spelling_engine.hpp"

namespace velkaro {

enum class OutputBase { Decimal, Duodecimal };

struct Spelling {
  std::string digits;
  std::string words;
};

std::string DigitsInBase(std::uint64_t n, OutputBase base);

Spelling SpellNumber(std::uint64_t n, OutputBase base, const SpellOptions& options);

// The same without the heap, for streams: the digits of any 64-bit number
// fit in kMaxDigits bytes, and their words in kPhraseRoom. Each returns the
// length it wrote.
inline constexpr std::size_t kMaxDigits = 20;
static_assert(kMaxDigits <= kNumberDigits);
std::size_t WriteDigits(std::uint64_t n, OutputBase base, char* out);
std::size_t WriteWords(std::string_view digits, OutputBase base, const SpellOptions& options, char* out);

}  // namespace velkaro
