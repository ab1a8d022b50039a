// Tengwar numerals as text, for fonts that follow the Free Tengwar Font
// Project's private-use mapping.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

// In base 12, when the twelves digit is 1, the number is also shown with
// the sign for twelve ("c") in its place, dropping a units digit of 0:
// "10" becomes "c", "15" becomes "c5". Nothing otherwise.
std::optional<std::string> TwelveSignDigits(std::string_view digits, bool base12);

// The digits least significant first, as the picture shows them, each
// followed by its dot when marked (above in base 10, below in base 12);
// the rendering with the sign for twelve follows after a space.
std::string NumeralsText(std::string_view digits, bool base12, bool marked);

// Each numeral is written with one move of this many bytes.
inline constexpr std::size_t kNumeralRoom = 8;

// The room WriteNumeralsText needs for a digit string of `digits` digits:
// both renderings, the space between them, and the last move's overhang.
constexpr std::size_t NumeralsTextRoom(std::size_t digits) { return 2 * digits * kNumeralRoom + 1; }

// NumeralsText into `out`, which has NumeralsTextRoom bytes; returns the
// length. For streams of millions of numbers.
std::size_t WriteNumeralsText(std::string_view digits, bool base12, bool marked, char* out);

}  // namespace velkaro
