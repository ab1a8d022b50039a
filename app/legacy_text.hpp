// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text as the settings file has it since the Windows program: "key = value"
// lines, names in any ASCII case, values in Windows-1252 where not UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "io/error.hpp"

namespace velkaro {

struct Split {
  std::string_view head;
  std::string_view tail;
};

// Cuts `text` at the first `separator`: head before it, tail after it (all
// of it in head when there is none); trims text, head and tail if asked.
Split SplitAt(std::string_view text, std::string_view separator, bool trim);

// Text in the Windows-1252 code page, as UTF-8; an Error only when ICU
// cannot convert at all (its converter missing), since every byte has a character.
Result<std::string> Utf8FromWindows1252(std::string_view text);

// Equality with A-Z and a-z taken as the same letters.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace velkaro
