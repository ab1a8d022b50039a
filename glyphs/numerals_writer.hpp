// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Tengwar numerals as text in any of the conventions, for fonts that follow
// the Free Tengwar Font Project's private-use mapping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs/numeral_conventions.hpp"

namespace velkaro {

// The numerals of one rendering, units first: the glyph of each (0 to 11,
// or kTwelveGlyph).
using NumeralGlyphs = std::vector<int>;

// A number's renderings, units first: its digits in the base and, in base
// 12 when its twelves digit is 1, the same with the sign for twelve in place
// of that digit and of a units digit of 0.
std::vector<NumeralGlyphs> RenderingsOf(std::uint64_t magnitude, bool base12);

// The whole text: "-" first for a negative number when the conventions sign
// it, then the renderings separated by a space, each numeral with its ring
// and mark, in the conventions' order; the ring on the units end of a
// rendering of two or more numerals. The default conventions write what
// NumeralsText(n, base12, true) does.
std::string NumeralsText(std::uint64_t magnitude, bool negative, bool base12, const NumeralConventions& conventions);

// The same for a number given by its digits in the base, as the picture
// is; characters that are no digit of it are passed over.
std::string NumeralsText(std::string_view digits, bool base12, const NumeralConventions& conventions);

}  // namespace velkaro
