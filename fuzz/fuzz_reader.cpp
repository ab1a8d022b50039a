// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed words: normalising and reading never fail, whatever the bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "words/reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string normal = velkaro::NormaliseQuenya(text);
  if (normal.size() > text.size() + 1) __builtin_trap();  // the normaliser never grows a text
  const velkaro::ReadResult result = velkaro::ReadQuenya(text);
  if (result.sum < 0 || result.errors < 0) __builtin_trap();
  if (velkaro::ReadQuenya(normal) != result) __builtin_trap();  // normalising twice changes nothing
  if (!result.hasNumberWord && result.sum != 0) __builtin_trap();
  // Leading spaces move every byte to another place in the reader's sixteen-byte steps.
  const std::string shifted = std::string(size == 0 ? 1 : 1 + data[0] % 15, ' ') + std::string(text);
  if (velkaro::ReadQuenya(shifted) != result) __builtin_trap();
  (void)velkaro::FormatReadResult(result);
  return 0;
}
