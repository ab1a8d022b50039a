// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The JSON lines of spell and read: laid out in place, as the plain lines
// are, since nothing the commands write needs escaping but an invalid input.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "cli/streams.hpp"
#include "glyphs/numerals_text.hpp"
#include "words/spell_number.hpp"
#include "words/text.hpp"

namespace velkaro::cli {

// "text" as a JSON string; bytes that are no UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);

// An invalid input's line in JSON: the input as it was.
void AppendInvalidJson(OutputStream& out, std::string_view text);

// A JSON line of spell, in the order of the documentation: the number, then what it becomes.
inline constexpr std::string_view kJsonN = "{\"n\":";
inline constexpr std::string_view kJsonBase12 = ",\"base\":12,\"digits\":\"";
inline constexpr std::string_view kJsonBase10 = ",\"base\":10,\"digits\":\"";
inline constexpr std::string_view kJsonWords = "\",\"words\":\"";
inline constexpr std::string_view kJsonNumerals = "\",\"numerals\":\"";
inline constexpr std::string_view kJsonEnd = "\"}";
inline constexpr std::size_t kSpellJsonRoom = kJsonN.size() + kMaxDigits + kJsonBase12.size() + kMaxDigits +
                                              kJsonWords.size() + kPhraseRoom + kJsonNumerals.size() +
                                              kNumeralsTextRoom + kJsonEnd.size();

// A JSON line of read.
inline constexpr std::string_view kJsonErrors = ",\"errors\":";
inline constexpr std::size_t kReadJsonRoom = kJsonN.size() + 20 + kJsonErrors.size() + 20 + 1;

}  // namespace velkaro::cli
