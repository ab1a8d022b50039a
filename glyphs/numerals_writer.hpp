// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tengwar numerals as text in any of the conventions, for fonts that follow
// the Free Tengwar Font Project's private-use mapping.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "glyphs/numerals_conventions.hpp"

namespace velkaro {

// The whole text: "-" first for a negative number when the conventions sign
// it, then the renderings separated by a space, each numeral with its ring
// and mark, in the conventions' order; the ring on the units end of a
// rendering of two or more numerals. The default conventions write what
// NumeralsText(n, base12, true) does.
std::string NumeralsText(std::uint64_t magnitude, bool negative, bool base12, const NumeralConventions& conventions);

// The room the whole text of any 64-bit number takes: the sign, then two
// renderings of at most 20 numerals, each numeral with a mark and each
// rendering with a ring, of three bytes each, and the space between them.
inline constexpr std::size_t kConventionsTextRoom = 1 + 2 * (20 * 6 + 3) + 1;

// NumeralsText into `out`, which has kConventionsTextRoom bytes; returns
// the bytes written. Allocates nothing, for streams of numbers.
std::size_t WriteNumeralsText(std::uint64_t magnitude, bool negative, bool base12,
                              const NumeralConventions& conventions, char* out);

// The same for a number given by its digits in the base, as the picture
// is; characters that are no digit of it are passed over.
std::string NumeralsText(std::string_view digits, bool base12, const NumeralConventions& conventions);

}  // namespace velkaro
