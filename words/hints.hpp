// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts behind the learning hints, shared by the window and the web page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "words/vocabulary.hpp"

namespace velkaro {

// "1×1728 + 2×144 + 0×12 + 7": each digit of `digits` (in base 10 or 12)
// times the value of its place; from the fifth place on, the values are
// written as powers (3×12⁴).
std::string PlaceValues(std::string_view digits, unsigned base);

// How many unknown words a hint names before it ends in "…".
inline constexpr std::size_t kNamedUnknownWords = 8;

// "foo (3), bar": the words of `text` that the reader does not know, each
// once with its count where it comes again, the first kNamedUnknownWords of
// them, then "…" when there are more; empty when all are known.
std::string UnknownWordsList(std::string_view text);

}  // namespace velkaro
