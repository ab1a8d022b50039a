// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which day of a reckoning's year goes in which cell of which page of a wall
// calendar: a page for each month (season), its days in weeks under the
// reckoning's weekdays. Plain values from the date library, no Qt, so that
// the grid can be checked without drawing it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "dates/dates.hpp"

namespace velkaro {

struct CalendarCell {
  Day day;
  ReckonedDate date;  // its weekday is the cell's column
  int row = 0;        // the week on its page, from 0
  bool OwnDay() const { return date.PeriodRow().kind != PeriodKind::Month; }
};

// One month's page. A day outside the months is on the page of the month
// before it; yestarë, before the first month, on the first month's page.
struct CalendarPage {
  std::uint8_t month = 0;  // the month's index among the reckoning's periods
  int rows = 0;
  std::vector<CalendarCell> cells;  // day by day
};

// The reckoning's months in order, by their index among its periods.
std::vector<std::uint8_t> MonthPeriods(Reckoning reckoning);

// The index among its periods of the month that `typed` names: its number
// (1 for the first month) or its name, matched as dates match names.
std::optional<std::uint8_t> MonthNamed(Reckoning reckoning, std::string_view typed);

// Every page of the reckoning's year `year` (for Imladris the loa's number),
// in order. A day that falls outside the years 1 to 9999 of our calendar has
// no date and no cell: the first and the last years of some reckonings reach
// past them.
std::vector<CalendarPage> LayOutCalendar(Reckoning reckoning, std::int32_t year, const DateConventions& conventions);

}  // namespace velkaro
