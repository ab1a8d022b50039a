// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/json.hpp"

#include <nlohmann/json.hpp>

#include "words/word_tables.hpp"

namespace velkaro::cli {
namespace {

// The words, numerals and digits go into JSON strings as they are: nothing in them needs escaping.
constexpr bool NeedsNoEscape(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}
constexpr bool NeedsNoEscape(const CountingSystem& system) {
  for (const ResolvedPlaces& places : system.resolved) {
    for (const auto& exponent : places.words) {
      for (const FixedWord& word : exponent) {
        if (!NeedsNoEscape(word.View())) return false;
      }
    }
  }
  return NeedsNoEscape(kZeroWord);
}
static_assert(NeedsNoEscape(tables::kDuodecimal) && NeedsNoEscape(tables::kDecimal));

}  // namespace

std::string JsonString(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An invalid input's line in JSON: the input as it was.
void AppendInvalidJson(OutputStream& out, std::string_view text) {
  out.AppendLine("{\"invalid\":" + JsonString(text) + "}");
}

}  // namespace velkaro::cli
