// Duodecimal digits and number words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "spelling.hpp"

namespace velkaro {

struct QuotientRemainder {
  std::int64_t q;
  std::int64_t r;
};

// Division by twelve truncated toward zero, with r = a - 12q.
constexpr QuotientRemainder DivMod12(std::int64_t a) { return {a / 12, a % 12}; }

// Most significant digit first, "a" for ten and "b" for eleven; 0 is "0".
std::string Base12Digits(std::uint32_t n);

// The same into `out`, which has room for ten digits; returns how many.
std::size_t WriteBase12Digits(std::uint32_t n, char* out);

std::string WordsBase12(std::string_view digits, const SpellOptions& options);

}  // namespace velkaro
