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

#include "dates/date_lines.hpp"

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
    "run from midnight (the Eldar counted from sunset, Númenor from sunrise).\n"
    "--late spells the day and year in the late words, in tens; the numerals keep\n"
    "--base.\n";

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

// "not a date", "no such day", "outside the years 1 to 9999".
std::string_view DateFaultMessage(DateFault fault);

// Today in the local time zone.
Day LocalToday();

}  // namespace velkaro::cli
