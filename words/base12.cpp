#include "base12.hpp"

#include <algorithm>
#include <array>

#include "word_tables.hpp"

namespace velkaro {

std::size_t WriteBase12Digits(std::uint32_t n, char* out) {
  static constexpr std::string_view kDigits = "0123456789ab";
  std::size_t length = 0;
  std::int64_t rest = n;
  do {
    const auto [q, r] = DivMod12(rest);
    out[length++] = kDigits[static_cast<std::size_t>(r)];
    rest = q;
  } while (rest != 0);
  std::reverse(out, out + length);
  return length;
}

std::string Base12Digits(std::uint32_t n) {
  std::array<char, 10> digits;  // written before it is read
  return std::string(digits.data(), WriteBase12Digits(n, digits.data()));
}

std::string WordsBase12(std::string_view digits, const SpellOptions& options) {
  return SpellDigits(digits, tables::kDuodecimal, options);
}

}  // namespace velkaro
