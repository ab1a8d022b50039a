// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Integer of a text": agrees with std::from_chars on plain decimal texts.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "words/text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = velkaro::IntegerOfText(text);
  // The in-line reading of plain digits agrees with the general reader.
  if (velkaro::NumberFieldValue(text) != velkaro::detail::NumberFieldValueOfText(text)) __builtin_trap();
  const std::int64_t whole64 = velkaro::WholeNumberOfText(text);
  if (whole64 != velkaro::detail::WholeNumberOfTrimmedText(velkaro::Trim(text))) __builtin_trap();

  // Plain decimal: optional spaces, one optional sign, digits.
  const std::string_view number = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  const std::string_view body = number.starts_with('+') || number.starts_with('-') ? number.substr(1) : number;
  const bool decimal =
      !body.empty() && std::all_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (decimal) {
    const std::string_view signedBody = number.starts_with('+') ? body : number;  // from_chars takes "-" only
    std::int32_t expected = 0;
    const auto [end, error] = std::from_chars(signedBody.data(), signedBody.data() + signedBody.size(), expected);
    const bool whole = error == std::errc() && end == signedBody.data() + signedBody.size();
    if (whole != value.has_value() || (whole && *value != expected)) __builtin_trap();
    // The command line's reader: every 64-bit value but the lowest, whose magnitude has none.
    std::int64_t wide = 0;
    const auto [wideEnd, wideError] = std::from_chars(signedBody.data(), signedBody.data() + signedBody.size(), wide);
    const bool inRange = wideError == std::errc() && wideEnd == signedBody.data() + signedBody.size() &&
                         wide != velkaro::kNotWholeNumber;
    if (inRange ? whole64 != wide : whole64 != velkaro::kNotWholeNumber) __builtin_trap();
  }
  return 0;
}
