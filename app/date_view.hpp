// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Dates window shows of a day, as one value: its date in a
// reckoning, and each number of it in the window's words and numerals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/date_choices.hpp"
#include "app/number_style.hpp"
#include "dates/dates.hpp"

namespace velkaro {

// Which number of a date: the day of the month, season or enderi; the year; or the yén and the loa in it.
enum class DateNumberRole : std::uint8_t { MonthDay, Year, Yen, Loa };

struct DateNumber {
  DateNumberRole role = DateNumberRole::MonthDay;
  std::uint32_t value = 0;
  std::string digits;  // in the style's base, as the numerals draw them
  std::string words;   // in the style's words
};

struct DatesView {
  ReckonedDate date;
  std::string_view weekday;  // for Imladris, the day of the enquië
  std::string_view period;   // the month, season, or day of its own
  // The day (none on a day of its own), then the year, or the yén and the loa in it.
  std::vector<DateNumber> numbers;

  const DateNumber* Find(DateNumberRole role) const;
};

DateResult<DatesView> DescribeDate(Day day, const DateChoices& choices, const NumberStyle& style);

// The view as Copy as text copies it, three lines: "Eärenya, 4 Víressë 2027", then the same in
// the style's words and numerals; for Imladris "Valanya, 53 coirë, yén 15 loa 10". The first two,
// joined by ": ", are velkaro-cli date's line: the same writer writes them.
std::string DateText(const DatesView& view, const NumberStyle& style);

}  // namespace velkaro
