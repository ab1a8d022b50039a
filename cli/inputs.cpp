// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/inputs.hpp"

namespace velkaro::cli {

std::string Quoted(std::string_view text) {
  const bool utf8 = IsValidUtf8(text);
  std::string quoted = "'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    constexpr std::string_view kControls = "\a\b\t\n\v\f\r";
    constexpr std::string_view kNames = "abtnvfr";
    if (const std::size_t control = kControls.find(c); control != std::string_view::npos) {
      quoted += {'\\', kNames[control]};
    } else if (c == '\\' || c == '\'') {
      quoted += {'\\', c};
    } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !utf8)) {
      quoted += {'\\', static_cast<char>('0' + byte / 64), static_cast<char>('0' + byte / 8 % 8),
                 static_cast<char>('0' + byte % 8)};
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace velkaro::cli
