// Tengwar numerals as text, for fonts that follow the Free Tengwar Font
// Project's private-use mapping.
#pragma once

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

// The same, appended to `text`: a stream of numbers reuses one string.
void AppendNumeralsText(std::string_view digits, bool base12, bool marked, std::string& text);

}  // namespace velkaro
