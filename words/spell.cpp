/*
 * Turns a 32-bit number into its digit string, duodecimal through Base12Digits or decimal through
 * std::to_string, then spells that string with the same base's word speller; SpellNumber returns
 * both.
 */
#include "spell.hpp"

#include "base10.hpp"
#include "base12.hpp"

namespace velkaro {

std::string DigitsInBase(std::uint32_t n, OutputBase base) {
  return base == OutputBase::Duodecimal ? Base12Digits(n) : std::to_string(n);
}

Spelling SpellNumber(std::uint32_t n, OutputBase base, const SpellOptions& options) {
  Spelling spelling{DigitsInBase(n, base), {}};
  spelling.words = base == OutputBase::Duodecimal ? WordsBase12(spelling.digits, options)
                                                  : WordsBase10(spelling.digits, options);
  return spelling;
}

}  // namespace velkaro
