// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/number_style.hpp"

#include "words/late_numbers.hpp"

namespace velkaro {

Spelling SpellInStyle(std::uint32_t n, const NumberStyle& style) {
  return SpellChosenWords(n, style.Base(), style.switches, style.late);
}

}  // namespace velkaro
