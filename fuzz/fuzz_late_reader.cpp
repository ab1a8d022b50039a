// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The late reader on any bytes: what it reads without an error, spelled in
// the late words and read again, is the same number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "words/late_numbers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const velkaro::ReadResult result = velkaro::late::ReadLate(text);
  if (result.sum < 0 || result.errors < 0) __builtin_trap();
  if (!result.hasNumberWord && result.sum != 0) __builtin_trap();
  if (result.errors == 0 && result.hasNumberWord) {
    const std::string words = velkaro::late::SpellLate(static_cast<std::uint64_t>(result.sum));
    const velkaro::ReadResult again = velkaro::late::ReadLate(words);
    if (again.sum != result.sum || again.errors != 0) __builtin_trap();
    if (velkaro::late::SpellLate(static_cast<std::uint64_t>(again.sum)) != words) __builtin_trap();
  }
  return 0;
}
