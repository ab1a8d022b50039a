// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calendar_layout.hpp"

#include <charconv>
#include <string>

namespace velkaro {

// Keeps only the indexes of periods whose kind is Month, so they skip the other periods: for
// periods day, month, month it gives 1 and 2.
std::vector<std::uint8_t> MonthPeriods(Reckoning reckoning) {
  std::vector<std::uint8_t> months;
  const std::span<const Period> periods = RowOf(reckoning).periods;
  for (std::size_t i = 0; i < periods.size(); ++i) {
    if (periods[i].kind == PeriodKind::Month) months.push_back(static_cast<std::uint8_t>(i));
  }
  return months;
}

std::optional<std::uint8_t> MonthNamed(Reckoning reckoning, std::string_view typed) {
  const std::vector<std::uint8_t> months = MonthPeriods(reckoning);
  std::size_t number = 0;
  const auto [end, fault] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
  // Only text that is wholly a number counts as one: "3" gives the third month, "0" or a number
  // past the last month gives nothing without trying names, and "3rd" goes on to the names.
  if (fault == std::errc() && end == typed.data() + typed.size()) {
    if (number < 1 || number > months.size()) return std::nullopt;
    return months[number - 1];
  }
  // The typed text is keyed once, and the first month with a matching name wins.
  const std::string key = NameKey(typed);
  for (const std::uint8_t month : months) {
    if (NamesPeriod(reckoning, month, key)) return month;
  }
  return std::nullopt;
}

std::vector<CalendarPage> LayOutCalendar(Reckoning reckoning, std::int32_t year, const DateConventions& conventions) {
  const ReckoningRow& row = RowOf(reckoning);
  const Day start = YearStart(reckoning, year, conventions);
  const unsigned length = row.yearDays[IsLeapYear(reckoning, year) ? 1 : 0];
  std::vector<CalendarPage> pages;
  // The days before the first month wait for its page.
  std::vector<CalendarCell> waiting;
  for (unsigned offset = 0; offset < length; ++offset) {
    const Day day = start + std::chrono::days(offset);
    const DateResult<ReckonedDate> date = DateIn(reckoning, day, conventions);
    if (!date.ok()) continue;
    CalendarCell cell{day, date.value()};
    // A month day whose month is not the last page's opens a new page that takes the waiting days
    // first. clear() makes the moved-from vector surely empty. A day outside the months joins the
    // current page.
    if (!cell.OwnDay() && (pages.empty() || pages.back().month != cell.date.period)) {
      pages.push_back({cell.date.period, 0, std::move(waiting)});
      waiting.clear();
    }
    (pages.empty() ? waiting : pages.back().cells).push_back(cell);
  }
  // A new week begins wherever the weekday comes round again.
  for (CalendarPage& page : pages) {
    int week = 0;
    for (std::size_t i = 0; i < page.cells.size(); ++i) {
      // A weekday no greater than the one before starts a new week: weekdays 5, 6, 0 get rows 0,
      // 0, 1.
      if (i > 0 && page.cells[i].date.weekday <= page.cells[i - 1].date.weekday) ++week;
      page.cells[i].row = week;
    }
    page.rows = page.cells.empty() ? 0 : week + 1;
  }
  return pages;
}

}  // namespace velkaro
