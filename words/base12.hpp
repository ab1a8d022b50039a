// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Duodecimal digits and number words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "words/spelling_engine.hpp"

namespace velkaro {

// Most significant digit first, "a" for ten and "b" for eleven; 0 is "0".
std::string Base12Digits(std::uint64_t n);

// Any 64-bit number has at most 18 duodecimal digits.
inline constexpr std::size_t kMaxBase12Digits = 18;

// The same into `out`, which has room for kMaxBase12Digits bytes (bytes
// past the digits may be overwritten); returns how many digits.
std::size_t WriteBase12Digits(std::uint64_t n, char* out);

std::string WordsBase12(std::string_view digits, const SpellOptions& options);

// The words of `n` into `out`, which has kPhraseRoom bytes (bytes past
// the words may be overwritten); returns their length. `phrases` are the
// duodecimal PhrasesFor `options`. For streams: taken from the number's
// pairs of digits, without writing the digits.
std::size_t WriteWordsBase12(std::uint64_t n, const SpellOptions& options, const detail::PairPhrases& phrases,
                             char* out);

}  // namespace velkaro
