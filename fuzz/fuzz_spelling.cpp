// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Spelling arbitrary texts as digit strings: always some words, never an empty word.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "words/base10.hpp"
#include "words/base12.hpp"
#include "words/switches.hpp"

namespace {

void Check(const std::string& words) {
  if (words.empty() || words.find("  ") != std::string::npos || words.front() == ' ' || words.back() == ' ') {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned bits = data[0];
  const velkaro::SpellOptions options = velkaro::OptionsFromBits(bits % velkaro::kSwitchSets);
  const std::string_view digits(reinterpret_cast<const char*>(data + 1), size - 1);
  Check(velkaro::WordsBase12(digits, options));
  Check(velkaro::WordsBase10(digits, options));
  if (velkaro::FoldDecimalDigits(digits).size() > digits.size()) __builtin_trap();
  return 0;
}
