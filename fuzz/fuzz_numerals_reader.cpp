// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numerals text from outside: the reader never fails, and whatever it
// accepts, written again in the conventions it read and read once more,
// gives the same number.
// Input: one byte for the hints and the mode, then either the text itself
// or bytes that each pick a numeral, a mark, the ring, a space, a sign or
// other text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "glyphs/numerals_reader.hpp"
#include "glyphs/numerals_writer.hpp"

namespace {

constexpr std::array<std::string_view, 26> kPieces = {
    "\uE070", "\uE071", "\uE072", "\uE073", "\uE074", "\uE075", "\uE076",   "\uE077", "\uE078",
    "\uE079", "\uE07A", "\uE07B", "\uE07C", "\uE07D", "\uE044", "\uE045",   "\uE050", "\uE051",
    " ",      "\t",     "-",      "x",      "\uE046", "\uE07E", "\xEE\x81", "\xFF"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const velkaro::NumeralsReadingHints hints{(data[0] & 1) != 0, (data[0] & 2) != 0};
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string text;
  if ((data[0] & 4) != 0) {
    text = rest;
  } else {
    for (const char c : rest) text += kPieces[static_cast<unsigned char>(c) % kPieces.size()];
  }
  const velkaro::Result<velkaro::NumeralsReading> read = velkaro::ReadNumerals(text, hints);
  if (!read.ok()) {
    if (velkaro::NumeralsFaultMessage(read.error()).empty()) __builtin_trap();
    return 0;
  }
  const velkaro::NumeralsReading& reading = read.value();
  if (reading.negative && reading.magnitude == 0) __builtin_trap();
  const std::string again =
      velkaro::NumeralsText(reading.magnitude, reading.negative, reading.base12, reading.conventions);
  const velkaro::Result<velkaro::NumeralsReading> readAgain =
      velkaro::ReadNumerals(again, {reading.base12, reading.conventions.highestFirst});
  if (!readAgain.ok()) __builtin_trap();
  const velkaro::NumeralsReading& second = readAgain.value();
  if (second.magnitude != reading.magnitude || second.negative != reading.negative || second.base12 != reading.base12) {
    __builtin_trap();
  }
  return 0;
}
