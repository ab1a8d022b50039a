// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/legacy_text.hpp"

#include <unicode/ucnv.h>

#include <algorithm>
#include <cstdint>

#include "words/text.hpp"

namespace velkaro {

Split SplitAt(std::string_view text, std::string_view separator, bool trim) {
  if (trim) text = Trim(text);
  const std::size_t at = text.find(separator);
  Split split{text, {}};
  if (at != std::string_view::npos) split = {text.substr(0, at), text.substr(at + separator.size())};
  if (trim) split = {Trim(split.head), Trim(split.tail)};
  return split;
}

Result<std::string> Utf8FromWindows1252(std::string_view text) {
  // A single-byte code page converts piece by piece; pieces keep ICU's
  // 32-bit lengths in range, and are no longer than the text, so a short
  // value costs no more than itself. Every byte becomes at most three UTF-8 bytes.
  constexpr std::size_t kLongestPiece = std::size_t{1} << 24;
  const std::size_t pieceSize = std::min(text.size(), kLongestPiece);
  std::string result;
  std::string piece(pieceSize * 3, '\0');
  for (std::size_t at = 0; at < text.size(); at += pieceSize) {
    const std::string_view bytes = text.substr(at, pieceSize);
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t length =
        ucnv_convert("UTF-8", "windows-1252", piece.data(), static_cast<std::int32_t>(piece.size()), bytes.data(),
                     static_cast<std::int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) return Error{Error::Action::kDecode, "Windows-1252", u_errorName(status)};
    result.append(piece, 0, static_cast<std::size_t>(length));
  }
  return result;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ToLowerAscii(x) == ToLowerAscii(y); });
}

}  // namespace velkaro
