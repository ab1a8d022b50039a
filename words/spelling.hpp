// Spelling options, the word tables' cell type, and the walk over a digit
// string that both the duodecimal and the decimal spelling share.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

struct SpellOptions {
  bool Ar = false;
  bool Short34 = false;
  bool Toldo = false;
  bool Quaine = false;
  bool Yunque = false;
  bool HiFirst = false;
};

// The switch that picks a table cell's variant, or a place's column.
enum class Switch : std::uint8_t { None, Short34, Toldo, Quaine, Yunque };

constexpr bool IsSet(Switch which, const SpellOptions& options) {
  switch (which) {
    case Switch::None: return false;
    case Switch::Short34: return options.Short34;
    case Switch::Toldo: return options.Toldo;
    case Switch::Quaine: return options.Quaine;
    case Switch::Yunque: return options.Yunque;
  }
  return false;
}

// One table cell: its word, and the variant that replaces it when the
// named switch is set. An empty word means the digit has no entry here.
struct Cell {
  std::string_view word;
  Switch variantSwitch = Switch::None;
  std::string_view variant = {};

  constexpr Cell() = default;
  constexpr Cell(const char* plain) : word(plain) {}  // NOLINT: tables read best unadorned
  constexpr Cell(std::string_view plain, Switch which, std::string_view alternative)
      : word(plain), variantSwitch(which), variant(alternative) {}

  constexpr std::string_view Pick(const SpellOptions& options) const {
    return IsSet(variantSwitch, options) ? variant : word;
  }
};

// Digit values 1 to 12 ("1"-"9", "A", "B", "C"); index = value - 1.
inline constexpr std::size_t kDigitValues = 12;
using Column = std::array<Cell, kDigitValues>;

// The words of one position; `chooser` set selects `whenSet` over `whenClear`.
struct Place {
  Column whenClear;
  Switch chooser = Switch::None;
  Column whenSet = {};
};

// A counting system: places[e] spells exponent e; the last place holds
// prefixes that serve every higher exponent, followed by the exponent.
using Places = std::span<const Place>;

using PhraseList = std::vector<std::string>;

inline constexpr std::string_view ZeroWord = "úqua";

// Joins the words with single spaces, highest position first when asked.
std::string AssemblePhrase(const PhraseList& list, bool hiFirst);

// Spells a digit string (already rewritten by its base) from the units up.
std::string SpellDigits(std::string_view digits, Places places, const SpellOptions& options);

}  // namespace velkaro
