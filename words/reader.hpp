// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading typed Quenya number words back into a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "words/vocabulary.hpp"

namespace velkaro {

// The sum is 64-bit so that a long text of words never wraps; a word that
// would take it past 2^63 - 1 counts as an error instead.
struct ReadResult {
  std::int64_t sum = 0;
  std::int64_t errors = 0;
  bool hasNumberWord = false;  // "úqua" alone reads as 0, "ar" alone as no number
  friend bool operator==(const ReadResult&, const ReadResult&) = default;
};

// Lower-cases A-Z, spells k and c as c (kw and cw as qu), turns quotes and
// stars into spaces, and trims.
std::string NormaliseQuenya(std::string_view text);

// Adds up the words of `text`. Words are separated by commas, codes 1 to
// 32, Unicode space separators, . ; : ! ? ( ) and typographic quotes; a
// symbolic word such as "atta-12^4" is read by its form.
ReadResult ReadQuenya(std::string_view text);

// A word ReadQuenya counts as an error, in its normal form, and how often the text holds it.
struct WordCount {
  std::string word;
  std::size_t count = 0;
  friend bool operator==(const WordCount&, const WordCount&) = default;
};

// The first `limit` different words of `text` that ReadQuenya counts as
// errors, each once with its count; it stops at a further different one.
std::vector<WordCount> UnrecognisedWords(std::string_view text, std::size_t limit);

// The two sentences of a result, in the language it is shown in; %1 is the
// sum and %2 the count of unknown words.
struct ReadResultWording {
  std::string_view notANumber = "not a number";
  std::string_view withErrors = "%1 - %2 error(s)";
};

// "not a number", "13 - 1 error(s)" or the plain sum: every front end shows a
// result through this, so that they agree on what is a number.
std::string FormatReadResult(const ReadResult& result, const ReadResultWording& wording = {});

// The room WriteReadResult needs: two 64-bit numbers with their signs and the words between.
inline constexpr std::size_t kReadResultRoom = 20 + 3 + 20 + 9;

// FormatReadResult into `out`, which has kReadResultRoom bytes; returns the
// length. For streams of millions of lines.
std::size_t WriteReadResult(const ReadResult& result, char* out);

}  // namespace velkaro
