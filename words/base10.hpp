// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Decimal number words.
#pragma once

#include <string>
#include <string_view>

#include "words/spelling_engine.hpp"

namespace velkaro {

// Rewrites the last three digits so that eleven, twelve and ten to twelve
// tens each take a single position ("11" -> "B", "111" -> "0AB").
std::string FoldDecimalDigits(std::string_view digits);

std::string WordsBase10(std::string_view digits, const SpellOptions& options);

}  // namespace velkaro
