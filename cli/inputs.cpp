// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/inputs.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace velkaro::cli {
namespace {

// What a terminal shows as nothing, or as another character: controls,
// format characters (U+FEFF, U+200B, ...) and every space but U+0020.
bool IsInvisible(UChar32 c) {
  if (c == ' ') return false;
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return false;
  }
}

// Calls `shown` with each character of `text` that can be seen as itself and
// `hidden` with each one that cannot (or each byte that is no UTF-8), in
// order, up to `most` characters; returns whether the text went further.
template <typename Shown, typename Hidden>
bool ForEachCharacter(std::string_view text, std::size_t most, const Shown& shown, const Hidden& hidden) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::int32_t offset = 0;
  for (std::size_t count = 0; offset < length; ++count) {
    if (count == most) return true;
    const std::int32_t start = offset;
    UChar32 c = 0;
    U8_NEXT(bytes, offset, length, c);
    const std::string_view character =
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(offset - start));
    if (c < 0) {
      for (const char byte : character) hidden(std::string_view(&byte, 1));
    } else if (IsInvisible(c)) {
      hidden(character);
    } else {
      shown(character);
    }
  }
  return false;
}

// "\n", or "\357\273\277": C's escapes of the bytes of one character.
std::string Escapes(std::string_view character) {
  constexpr std::string_view kControls = "\a\b\t\n\v\f\r";
  constexpr std::string_view kNames = "abtnvfr";
  if (const std::size_t control = kControls.find(character.front());
      character.size() == 1 && control != std::string_view::npos) {
    return {'\\', kNames[control]};
  }
  std::string escapes;
  for (const char c : character) {
    const auto byte = static_cast<unsigned char>(c);
    escapes += {'\\', static_cast<char>('0' + byte / 64), static_cast<char>('0' + byte / 8 % 8),
                static_cast<char>('0' + byte % 8)};
  }
  return escapes;
}

constexpr std::size_t kMostQuoted = 64;

}  // namespace

std::string Quoted(std::string_view text, std::size_t length) {
  std::string quoted = "'";
  bool escaping = false;  // within $'...'
  const bool cut = ForEachCharacter(
      text, kMostQuoted,
      [&](std::string_view character) {
        if (escaping) quoted += "''";  // out of $'...', into '...'
        escaping = false;
        quoted += character == "'" ? "'\\''" : character;
      },
      [&](std::string_view character) {
        if (!escaping) quoted += "'$'";
        escaping = true;
        quoted += Escapes(character);
      });
  quoted += "'";
  if (cut || length > text.size()) quoted += "… (" + std::to_string(length) + " bytes)";
  return quoted;
}

std::string TableField(std::string_view text) {
  std::string field;
  ForEachCharacter(
      text, text.size(), [&](std::string_view character) { field += character == "\\" ? "\\\\" : character; },
      [&](std::string_view character) { field += Escapes(character); });
  return field;
}

std::int64_t NumberOfInput(std::string_view text) {
  const std::int64_t n = WholeNumberOfText(text);
  constexpr std::string_view kMinusSign = "\u2212";
  const std::string_view trimmed = Trim(text);
  if (n != kNotWholeNumber || !trimmed.starts_with(kMinusSign)) return n;
  return WholeNumberOfText("-" + std::string(trimmed.substr(kMinusSign.size())));
}

std::string AtLine(std::size_t line) { return line == 0 ? std::string() : "line " + std::to_string(line) + ": "; }

std::string InvalidInputMessage(std::string_view what, std::string_view text, std::size_t line, std::size_t length) {
  return AtLine(line) + std::string(what) + ": " + Quoted(text, length);
}

}  // namespace velkaro::cli
