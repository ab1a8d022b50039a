// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli date: each date given, in a reckoning, with its day and year in
// Quenya words and Tengwar numerals; a date typed in a reckoning read back.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "dates/dates.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"
#include "words/spell_number.hpp"

namespace velkaro::cli {

inline constexpr std::string_view kDateSummary =
    "prints each DATE, or each line of standard input, in a reckoning of The\n"
    "Lord of the Rings or of our own: weekday, day, month (or season, or a day of\n"
    "its own) and year, then the day and year in Quenya words (\"Eärenya, 28 Ringarë\n"
    "2026: ...\"). --tsv prints the ISO date, the reckoning, the year (yén/loa for\n"
    "imladris), the month, the day (empty on a day of its own), the weekday, then\n"
    "the day and the year in words and in numerals; --json the same by name (the\n"
    "year as the loa's number, with yen and loa). A DATE is an ISO date\n"
    "(2027-03-25), today, or a date in a reckoning, printed as its ISO date unless\n"
    "--reckoning is given: \"kings 2026 Ringarë 28\", \"new 2024 Cormarë\", \"stewards\n"
    "2024 enderi 2\", \"imladris 15/10 hrívë 27\" (yén/loa, or the loa's number); names\n"
    "in any case, with or without accents. Years run from 1 to 9999. The Kings' and\n"
    "Stewards' year begins on 21 December (--sync), the New Reckoning's on their\n"
    "Súlimë 25; loa 1 of Imladris on 27 March of the year 1 (--imladris-epoch). Days\n"
    "run from midnight (the Eldar counted from sunset, Númenor from sunrise).\n";

// --reckoning's values, in the order of kReckonings.
inline constexpr std::array<std::string_view, kReckonings.size()> kReckoningKeys = [] {
  std::array<std::string_view, kReckonings.size()> keys{};
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kReckonings[i].key;
  return keys;
}();

// --sync's and --imladris-epoch's values, in the order of kYestareDays and kImladrisEpochDays.
inline constexpr std::array<std::string_view, 2> kSyncValues = {"21", "23"};
inline constexpr std::array<std::string_view, 2> kImladrisEpochValues = {"27", "22"};
constexpr bool NamesTheDays(const std::array<std::string_view, 2>& values, const std::array<std::uint8_t, 2>& days) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i].size() != 2 || (values[i][0] - '0') * 10 + (values[i][1] - '0') != days[i]) return false;
  }
  return true;
}
static_assert(NamesTheDays(kSyncValues, kYestareDays) && NamesTheDays(kImladrisEpochValues, kImladrisEpochDays));

enum class DateOutput { Plain, Tsv, Json };

// The fields of a --tsv line: the ISO date, the reckoning, the year, the month (season or day of its
// own), the day, the weekday, the day and the year in words, the day and the year in numerals.
inline constexpr std::size_t kDateTsvColumns = 10;

struct DateCommandOptions {
  // None: the Gregorian calendar, and a date typed in a reckoning is printed as its ISO date.
  std::optional<Reckoning> reckoning;
  DateConventions conventions;
  OutputBase base = OutputBase::Duodecimal;
  SpellOptions switches;
  NumeralConventions numerals;
  DateOutput output = DateOutput::Plain;
};

// "not a date", "no such day", "outside the years 1 to 9999".
std::string_view DateFaultMessage(DateFault fault);

// Today in the local time zone.
Day LocalToday();

// The lines of `date`, one for each input, written without the heap.
class DateLines {
 public:
  explicit DateLines(const DateCommandOptions& options);

  // What a line shows: the day, its date in the reckoning, and whether it is the ISO date alone.
  struct Dated {
    Day day;
    ReckonedDate date;
    bool isoOnly = false;
  };
  DateResult<Dated> Prepare(std::string_view input, Day today) const;

  // The most a line takes: names, digits and labels, and the words and numerals of three numbers.
  static constexpr std::size_t kRoom = 512 + 3 * kPhraseRoom + 3 * std::max(kNumeralsTextRoom, kConventionsTextRoom);
  std::size_t Write(const Dated& dated, char* out) const;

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

  DateCommandOptions options_;
  NumberSpeller speller_;
  NumeralsWriter fastNumerals_ = nullptr;  // for the conventions it writes; else the general writer
};

}  // namespace velkaro::cli
