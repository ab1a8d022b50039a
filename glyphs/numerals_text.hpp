// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tengwar numerals as text, for fonts that follow the Free Tengwar Font
// Project's private-use mapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

// In base 12, when the twelves digit is 1, the number is also shown with
// the sign for twelve ("c") in its place, dropping a units digit of 0:
// "10" becomes "c", "15" becomes "c5". Nothing otherwise.
std::optional<std::string> TwelveSignDigits(std::string_view digits, bool base12);

// The numerals of n least significant first, as the picture shows them,
// each followed by its dot when marked (above in base 10, below in base 12);
// the rendering with the sign for twelve follows after a space.
std::string NumeralsText(std::uint64_t n, bool base12, bool marked);

// The same for a number given by its digits in the base; characters that
// are no digit of it are passed over.
std::string NumeralsText(std::string_view digits, bool base12, bool marked);

// The room WriteNumeralsText needs for any 64-bit number: both renderings
// of twenty numerals with their dots, the space, and the last move's overhang.
inline constexpr std::size_t kNumeralsTextRoom = 2 * 20 * 6 + 1 + 16;

// NumeralsText into `out`, which has kNumeralsTextRoom bytes; returns the
// length. For streams of millions of numbers.
std::size_t WriteNumeralsText(std::uint64_t n, bool base12, bool marked, char* out);

// WriteNumeralsText for one base and marking, chosen once for a stream.
using NumeralsWriter = std::size_t (*)(std::uint64_t n, char* out);
NumeralsWriter NumeralsWriterFor(bool base12, bool marked);

}  // namespace velkaro
