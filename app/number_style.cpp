// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/number_style.hpp"

#include "words/late_numbers.hpp"

namespace velkaro {

Spelling SpellInStyle(std::uint32_t n, const NumberStyle& style) {
  if (!style.late) return SpellNumber(n, style.Base(), style.switches);
  return {DigitsInBase(n, style.Base()), late::SpellLate(n, style.switches.Ar, style.switches.HiFirst)};
}

}  // namespace velkaro
