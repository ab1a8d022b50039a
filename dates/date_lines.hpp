// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A date's line in a reckoning, with its day and year in Quenya words and
// Tengwar numerals: plain, as TSV or as JSON. velkaro-cli date prints them,
// and the web page shows the JSON's fields.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "dates/dates.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"
#include "words/late_numbers.hpp"
#include "words/spell_number.hpp"

namespace velkaro {

enum class DateOutput { Plain, Tsv, Json };

// The fields of a TSV line: the ISO date, the reckoning, the year, the month (season or day of its
// own), the day, the weekday, the day and the year in words, the day and the year in numerals.
inline constexpr std::size_t kDateTsvColumns = 10;

struct DateLineOptions {
  // None: the Gregorian calendar, and a date typed in a reckoning is printed as its ISO date.
  std::optional<Reckoning> reckoning;
  DateConventions conventions;
  OutputBase base = OutputBase::Duodecimal;
  SpellOptions switches;
  NumeralConventions numerals;
  DateOutput output = DateOutput::Plain;
  // The late (1960s) words, which count in tens; the digits and numerals keep the base.
  bool late = false;
};

// The lines of dates, one for each input, written without the heap.
class DateLines {
 public:
  explicit DateLines(const DateLineOptions& options);

  // What a line shows: the day, its date in the reckoning, and whether it is the ISO date alone.
  struct Dated {
    Day day;
    ReckonedDate date;
    bool isoOnly = false;
  };
  DateResult<Dated> Prepare(std::string_view input, Day today) const;

  // The most a line takes: names, digits and labels, and the words and numerals of three numbers.
  static constexpr std::size_t kRoom =
      512 + 3 * std::max(kPhraseRoom, late::kLateRoom) + 3 * std::max(kNumeralsTextRoom, kConventionsTextRoom);
  std::size_t Write(const Dated& dated, char* out) const;

  // "28 Ringarë 2026", "loëndë 2026", "27 hrívë, yén 15 loa 10": the date's phrase, its numbers written
  // as digits, words or numerals, as a line writes it; into kRoom bytes at `out`, returning the length.
  enum class NumberForm { Digits, Words, Numerals };
  std::size_t WritePhrase(const ReckonedDate& date, NumberForm form, char* out) const;

 private:
  // Each writes a number at `out` and returns the end of what it wrote; chosen at compile time, so inlined.
  using NumberWriter = char* (DateLines::*)(std::uint32_t n, char* out) const;
  char* Digits(std::uint32_t n, char* out) const;
  char* Words(std::uint32_t n, char* out) const;
  char* Numerals(std::uint32_t n, char* out) const;
  // The year (for Imladris the yén and the loa in it, split by `split`) in the writer's form.
  template <NumberWriter number>
  char* Year(const ReckonedDate& date, std::string_view split, char* out) const;
  // "28 Ringarë 2026", "loëndë 2026", "27 hrívë, yén 15 loa 10", in the writer's form.
  template <NumberWriter number>
  char* Phrase(const ReckonedDate& date, char* out) const;

  DateLineOptions options_;
  NumberSpeller speller_;
  NumeralsWriter fastNumerals_ = nullptr;  // for the conventions it writes; else the general writer
};

}  // namespace velkaro
