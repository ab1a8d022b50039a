// One number spelled in the chosen base: what the number field's flow shows.
#pragma once

#include <cstdint>
#include <string>

#include "spelling.hpp"

namespace velkaro {

enum class OutputBase { Decimal, Duodecimal };

struct Spelling {
  std::string digits;
  std::string words;
};

std::string DigitsInBase(std::uint32_t n, OutputBase base);

Spelling SpellNumber(std::uint32_t n, OutputBase base, const SpellOptions& options);

}  // namespace velkaro
