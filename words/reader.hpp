// Reading typed Quenya number words back into a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vocabulary.hpp"

namespace velkaro {

// The sum is 64-bit so that a long text of words never wraps.
struct ReadResult {
  std::int64_t sum = 0;
  std::int64_t errors = 0;
  friend bool operator==(const ReadResult&, const ReadResult&) = default;
};

// Lower-cases A-Z, spells k and c as c (kw and cw as qu), turns quotes and
// stars into spaces, and trims.
std::string NormaliseQuenya(std::string_view text);

ReadResult ReadQuenya(std::string_view text, const Vocabulary& vocabulary);

// The first `limit` words that ReadQuenya counts as errors, in their normal form.
std::vector<std::string> UnrecognisedWords(std::string_view text, const Vocabulary& vocabulary, std::size_t limit);

// "not a number", "13 - 1 error(s)" or the plain sum.
std::string FormatReadResult(const ReadResult& result);

}  // namespace velkaro
