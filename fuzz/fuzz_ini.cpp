// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The INI module: writing a key changes that key's line and nothing else.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ini_file.hpp"
#include "app/legacy_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string before(reinterpret_cast<const char*>(data), size);
  velkaro::IniFile ini(before);
  const velkaro::KeyValue value[] = {{"Velkaro", "1"}};
  ini.Write("Settings", value);
  const std::string after = ini.Text();
  if (ini.Read("Settings", "velkaro", "missing") != "1") __builtin_trap();

  // What changed is one stretch: an insertion, or the content of one Velkaro= line.
  const std::size_t prefix = static_cast<std::size_t>(
      std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin());
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::string_view removed = std::string_view(before).substr(prefix, before.size() - prefix - suffix);
  if (removed.find('\n') != std::string_view::npos) __builtin_trap();
  if (!removed.empty()) {
    const std::size_t lineStart = before.rfind('\n', prefix == 0 ? 0 : prefix - 1);
    const std::size_t from = lineStart == std::string::npos || prefix == 0 ? 0 : lineStart + 1;
    const std::string_view line = std::string_view(before).substr(from, before.find('\n', from) - from);
    if (!velkaro::EqualsIgnoringAsciiCase(velkaro::SplitAt(line, "=", true).head, "Velkaro")) __builtin_trap();
  }

  // Writing the same again changes nothing.
  ini.Write("Settings", value);
  if (ini.Text() != after) __builtin_trap();
  return 0;
}
