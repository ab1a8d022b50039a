// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A day of the proleptic Gregorian calendar, and its date in each of the
// reckonings: to a date and back, and dates as people type them.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "dates/reckonings.hpp"
#include "io/error.hpp"

namespace velkaro {

// A count of days, day 0 being 1970-01-01.
using Day = std::chrono::sys_days;

// The years a date may have, in our calendar and in every reckoning.
inline constexpr std::int32_t kFirstYear = 1;
inline constexpr std::int32_t kLastYear = 9999;

// How the reckonings are tied to our calendar: the December day on which
// the Kings' and Stewards' year begins (and so the New Reckoning's), and the
// March day of the year 1 on which loa 1 of Imladris began.
struct DateConventions {
  std::uint8_t yestareInDecember = 21;
  std::uint8_t imladrisEpochInMarch = 27;
  friend bool operator==(const DateConventions&, const DateConventions&) = default;
};

// The choices of each, the default first.
inline constexpr std::array<std::uint8_t, 2> kYestareDays = {21, 23};
inline constexpr std::array<std::uint8_t, 2> kImladrisEpochDays = {27, 22};

enum class DateFault : std::uint8_t {
  OutOfRange,  // a year before 1 or after 9999, in our calendar or the reckoning
  NotADate,    // text that is no date in any form
  NoSuchDay,   // a form of a date, but that day is not in that year, month or season
};

// A value, or the Error that kept it from being made: a kReadDate whose code is the DateFault.
template <typename T>
class [[nodiscard]] DateResult : public Result<T> {
 public:
  using Result<T>::Result;
  DateResult(DateFault fault)  // NOLINT: a failure converts as it would be returned
      : Result<T>(Error{Error::Action::kReadDate, {}, {}, static_cast<std::uint8_t>(fault)}) {}
  DateFault fault() const { return static_cast<DateFault>(this->error().code); }
};

// A date in a reckoning. For Imladris the year is the loa's number.
struct ReckonedDate {
  Reckoning reckoning = Reckoning::Gregorian;
  std::int32_t year = 1;
  std::uint8_t period = 0;   // its index among the reckoning's periods
  std::uint8_t day = 0;      // of the month, season or enderi; 0 on a day of its own
  std::uint8_t weekday = 0;  // its index in the reckoning's week
  friend bool operator==(const ReckonedDate&, const ReckonedDate&) = default;

  const Period& PeriodRow() const { return RowOf(reckoning).periods[period]; }
  std::string_view WeekdayName() const { return RowOf(reckoning).week[weekday]; }
};

// The yén of loa `year`, and the loa's place in it (1 to 144).
inline constexpr std::int32_t kLoarInYen = 144;
constexpr std::int32_t YenOfLoa(std::int32_t loa) { return (loa + kLoarInYen - 1) / kLoarInYen; }
constexpr std::int32_t LoaInYen(std::int32_t loa) { return (loa - 1) % kLoarInYen + 1; }
constexpr std::int32_t LoaNumber(std::int32_t yen, std::int32_t loaInYen) { return (yen - 1) * kLoarInYen + loaInYen; }

// Whether the reckoning's year (loa) `year` is a leap year.
bool IsLeapYear(Reckoning reckoning, std::int32_t year);

// The first day of the reckoning's year `year` (yestarë, or 1 January).
Day YearStart(Reckoning reckoning, std::int32_t year, const DateConventions& conventions);

DateResult<ReckonedDate> DateIn(Reckoning reckoning, Day day, const DateConventions& conventions);

// The day of `date` (its weekday is not looked at).
DateResult<Day> DayOf(const ReckonedDate& date, const DateConventions& conventions);

// "2027-03-25", or 0 when the day is outside the years 1 to 9999.
std::size_t WriteIsoDate(Day day, char* out);  // 10 bytes
inline constexpr std::size_t kIsoDateSize = 10;

// A date as typed: an ISO date "2027-03-25", "today", or a date in a
// reckoning: its key, the year, the name of the month, season or day, and
// the day number when there is one ("kings 2026 Ringarë 28", "new 2024
// Cormarë", "kings 2024 enderi 2"); an Imladris year is "YÉN/LOA" or the loa's
// number ("imladris 15/10 hrívë 27"). Names are matched as the reader matches
// words: in any case, with or without their accents, k for c.
struct TypedDate {
  Day day;
  std::optional<Reckoning> writtenIn;  // none for an ISO date or today
};
DateResult<TypedDate> ReadDate(std::string_view text, const DateConventions& conventions, Day today);

// The year of a date typed in `reckoning`, as ReadDate reads it: a number of
// at most five digits, or for Imladris also "YÉN/LOA" (the loa's number).
std::optional<std::int32_t> ReadYear(Reckoning reckoning, std::string_view text);

// Whether `key`, a name in NameKey's form, is the name or the other name of the reckoning's period `period`.
bool NamesPeriod(Reckoning reckoning, std::size_t period, const std::string& key);

// The form a name is matched in: `typed` in the reader's normal form, case
// folded, without its accents. Two names match when their keys are equal.
std::string NameKey(std::string_view typed);

}  // namespace velkaro
