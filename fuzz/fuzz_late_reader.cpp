// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The late reader on any bytes, in either order: what it reads without an
// error, spelled in the late words and read again, is the same number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "words/late_numbers.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte's lowest bit chooses the order, the rest is the text.
  const bool hiFirst = size > 0 && (data[0] & 1u) != 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + (size > 0), size - (size > 0));
  const velkaro::ReadResult result = velkaro::late::ReadLate(text, hiFirst);
  if (result.sum < 0 || result.errors < 0) __builtin_trap();
  if (!result.hasNumberWord && result.sum != 0) __builtin_trap();
  if (result.errors == 0 && result.hasNumberWord) {
    const auto n = static_cast<std::uint64_t>(result.sum);
    const std::string words = velkaro::late::SpellLate(n, false, hiFirst);
    const velkaro::ReadResult again = velkaro::late::ReadLate(words, hiFirst);
    if (again.sum != result.sum || again.errors != 0) __builtin_trap();
    if (velkaro::late::SpellLate(static_cast<std::uint64_t>(again.sum), false, hiFirst) != words) __builtin_trap();
    // Either order is the other's words in reverse.
    if (velkaro::late::ReadLate(velkaro::late::SpellLate(n, true, !hiFirst), !hiFirst).sum != result.sum) {
      __builtin_trap();
    }
  }
  return 0;
}
