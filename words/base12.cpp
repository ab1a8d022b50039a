#include "base12.hpp"

#include <algorithm>

#include "word_tables.hpp"

namespace velkaro {

std::string Base12Digits(std::uint32_t n) {
  static constexpr std::string_view kDigits = "0123456789ab";
  std::string result;
  std::int64_t rest = n;
  do {
    const auto [q, r] = DivMod12(rest);
    result += kDigits[static_cast<std::size_t>(r)];
    rest = q;
  } while (rest != 0);
  std::reverse(result.begin(), result.end());
  return result;
}

std::string WordsBase12(std::string_view digits, const SpellOptions& options) {
  return SpellDigits(digits, tables::kDuodecimal, options);
}

}  // namespace velkaro
