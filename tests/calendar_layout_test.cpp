// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calendar_layout.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/date_vectors.hpp"

namespace velkaro {
namespace {

using std::chrono::days;

// One year to lay out: its reckoning and number, whether it is a leap year there (the first test
// asserts this against IsLeapYear), and the conventions.
struct YearCase {
  Reckoning reckoning;
  std::int32_t year;
  bool leap;
  DateConventions conventions;
};

// A common and a leap year of each reckoning, in the default conventions and the other ones.
std::vector<YearCase> YearCases() {
  std::vector<YearCase> cases;
  for (const ReckoningRow& row : kReckonings) {
    const bool imladris = row.reckoning == Reckoning::Imladris;
    // Where prints the second conventions' fields as "sync 23, epoch 22".
    for (const DateConventions conventions : {DateConventions{}, DateConventions{23, 22}}) {
      cases.push_back({row.reckoning, 2026, false, conventions});
      // Imladris takes 2028 as its leap year, and the other reckonings take 2024.
      cases.push_back({row.reckoning, imladris ? 2028 : 2024, true, conventions});
    }
  }
  return cases;
}

// This labels a failure with the reckoning's key, the year and both conventions, e.g. "… 2026
// (sync 23, epoch 22)".
std::string Where(const YearCase& c) {
  return std::string(RowOf(c.reckoning).key) + " " + std::to_string(c.year) + " (sync " +
         std::to_string(c.conventions.yestareInDecember) + ", epoch " +
         std::to_string(c.conventions.imladrisEpochInMarch) + ")";
}

TEST(CalendarLayout, EveryDayOfTheYearIsInOneCellInItsWeekdaysColumn) {
  for (const YearCase& c : YearCases()) {
    ASSERT_EQ(IsLeapYear(c.reckoning, c.year), c.leap) << Where(c);
    const std::vector<CalendarPage> pages = LayOutCalendar(c.reckoning, c.year, c.conventions);
    // Day after day from yestarë (1 January) to the year's last, each once, across the pages in order.
    Day expected = YearStart(c.reckoning, c.year, c.conventions);
    std::size_t count = 0;
    for (const CalendarPage& page : pages) {
      for (const CalendarCell& cell : page.cells) {
        ASSERT_EQ(cell.day, expected) << Where(c) << ", day " << count;
        // Each cell's date must be what DateIn gives for its day, and must belong to the case's
        // year.
        const DateResult<ReckonedDate> date = DateIn(c.reckoning, cell.day, c.conventions);
        ASSERT_TRUE(date.ok());
        EXPECT_EQ(cell.date, date.value()) << Where(c) << ", day " << count;
        EXPECT_EQ(cell.date.year, c.year);
        expected += days(1);
        ++count;
      }
    }
    EXPECT_EQ(count, RowOf(c.reckoning).yearDays[c.leap ? 1 : 0]) << Where(c);
  }
}

TEST(CalendarLayout, AMonthToAPageInOrderItsWeeksOneAfterAnother) {
  for (const YearCase& c : YearCases()) {
    const std::vector<CalendarPage> pages = LayOutCalendar(c.reckoning, c.year, c.conventions);
    // There is one page per month period, in the order MonthPeriods gives.
    const std::vector<std::uint8_t> months = MonthPeriods(c.reckoning);
    ASSERT_EQ(pages.size(), months.size()) << Where(c);
    const int week = static_cast<int>(RowOf(c.reckoning).week.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const CalendarPage& page = pages[p];
      EXPECT_EQ(page.month, months[p]) << Where(c);
      ASSERT_FALSE(page.cells.empty());
      // The first week is the page's first row; each day takes the next place of the grid.
      EXPECT_EQ(page.cells.front().row, 0);
      for (std::size_t i = 1; i < page.cells.size(); ++i) {
        const CalendarCell& before = page.cells[i - 1];
        const CalendarCell& cell = page.cells[i];
        // A cell's place in the grid is row times the week's length plus its weekday, and each
        // cell must sit one place after the one before. With a 7-day week, row 0 weekday 6 (place
        // 6) must be followed by row 1 weekday 0 (place 7).
        EXPECT_EQ(cell.row * week + cell.date.weekday, before.row * week + before.date.weekday + 1)
            << Where(c) << ", page " << p << ", cell " << i;
      }
      // `rows` counts the rows used: the last cell's row plus one.
      EXPECT_EQ(page.rows, page.cells.back().row + 1);
      EXPECT_LE(page.rows, c.reckoning == Reckoning::Imladris ? 14 : 6) << Where(c) << ", page " << p;
      // Every day of the month is on the month's page.
      for (const CalendarCell& cell : page.cells) {
        // Cells that are not OwnDay are month days and must belong to the page's month; the days
        // of no month are checked by the next test.
        if (!cell.OwnDay()) {
          EXPECT_EQ(cell.date.period, page.month) << Where(c);
        }
      }
    }
  }
}

// The page each day outside the months is on, by the month it follows (yestarë: the one it precedes).
TEST(CalendarLayout, TheDaysOfNoMonthAreOnThePageOfTheMonthBefore) {
  struct Expected {
    Reckoning reckoning;
    std::int32_t year;
    // Each day of no month is listed once for every time it appears. Kings 2024 has two enderi,
    // both on Nárië's page, and Imladris 2028 has six on yávië's.
    std::map<std::string, std::vector<std::string>> pagesOf;  // a day's name and the months of its pages
  };
  const std::vector<Expected> table = {
      {Reckoning::Kings, 2026, {{"yestarë", {"Narvinyë"}}, {"loëndë", {"Nárië"}}, {"mettarë", {"Ringarë"}}}},
      {Reckoning::Kings, 2024, {{"yestarë", {"Narvinyë"}}, {"enderi", {"Nárië", "Nárië"}}, {"mettarë", {"Ringarë"}}}},
      {Reckoning::Stewards,
       2026,
       {{"yestarë", {"Narvinyë"}},
        {"tuilérë", {"Súlimë"}},
        {"loëndë", {"Nárië"}},
        {"yáviérë", {"Yavannië"}},
        {"mettarë", {"Ringarë"}}}},
      {Reckoning::New,
       2024,
       {{"yestarë", {"Víressë"}},
        {"Cormarë", {"Yavannië"}},
        {"enderi", {"Yavannië", "Yavannië"}},
        {"loëndë", {"Yavannië"}},
        {"mettarë", {"Súlimë"}}}},
      {Reckoning::New,
       2026,
       {{"yestarë", {"Víressë"}},
        {"enderi", {"Yavannië", "Yavannië"}},
        {"loëndë", {"Yavannië"}},
        {"mettarë", {"Súlimë"}}}},
      {Reckoning::Imladris,
       2026,
       {{"yestarë", {"tuilë"}}, {"enderi", {"yávië", "yávië", "yávië"}}, {"mettarë", {"coirë"}}}},
      {Reckoning::Imladris,
       2028,
       {{"yestarë", {"tuilë"}}, {"enderi", std::vector<std::string>(6, "yávië")}, {"mettarë", {"coirë"}}}},
      {Reckoning::Gregorian, 2024, {}},
  };
  for (const Expected& expected : table) {
    std::map<std::string, std::vector<std::string>> found;
    const std::vector<CalendarPage> pages = LayOutCalendar(expected.reckoning, expected.year, {});
    for (const CalendarPage& page : pages) {
      for (const CalendarCell& cell : page.cells) {
        if (cell.OwnDay()) {
          // Only OwnDay cells are gathered, each under its period's name, with the name of the
          // month whose page holds it.
          found[std::string(cell.date.PeriodRow().name)].emplace_back(
              RowOf(expected.reckoning).periods[page.month].name);
        }
      }
    }
    // Comparing whole maps also fails on a day the table does not list and on a listed day that is
    // absent.
    EXPECT_EQ(found, expected.pagesOf) << RowOf(expected.reckoning).key << " " << expected.year;
  }
  // yestarë opens its page, mettarë closes its.
  for (const Reckoning reckoning : {Reckoning::Kings, Reckoning::New, Reckoning::Imladris}) {
    // Checked for Kings, New and Imladris in 2024: the first page's first cell is yestarë and the
    // last page's last cell is mettarë.
    const std::vector<CalendarPage> pages = LayOutCalendar(reckoning, 2024, {});
    EXPECT_EQ(pages.front().cells.front().date.PeriodRow().name, "yestarë");
    EXPECT_EQ(pages.back().cells.back().date.PeriodRow().name, "mettarë");
  }
}

TEST(CalendarLayout, KnownDatesAreInTheirCells) {
  for (const DateVector& vector : LoadDateVectors()) {
    // The vector names its reckoning by key; a key that matches no row leaves Gregorian.
    Reckoning reckoning = Reckoning::Gregorian;
    for (const ReckoningRow& row : kReckonings) {
      if (row.key == vector.reckoning) reckoning = row.reckoning;
    }
    // The vector holds sync and epoch as text, and they are read into the two conventions numbers.
    const DateConventions conventions{static_cast<std::uint8_t>(std::stoi(vector.sync)),
                                      static_cast<std::uint8_t>(std::stoi(vector.epoch))};
    const std::optional<std::int32_t> year = ReadYear(reckoning, vector.year);
    ASSERT_TRUE(year) << vector.year;
    int found = 0;
    for (const CalendarPage& page : LayOutCalendar(reckoning, *year, conventions)) {
      for (const CalendarCell& cell : page.cells) {
        // The string is given kIsoDateSize bytes of room, then cut to the length WriteIsoDate
        // returns, so it compares exactly with the vector's date.
        std::string iso(kIsoDateSize, ' ');
        iso.resize(WriteIsoDate(cell.day, iso.data()));
        if (iso != vector.iso) continue;
        ++found;
        EXPECT_EQ(cell.date.PeriodRow().name, vector.period) << vector.iso << " " << vector.reckoning;
        // A day of 0 compares as the empty string, which is how the vector writes a date with no
        // day number.
        EXPECT_EQ(cell.date.day == 0 ? std::string() : std::to_string(cell.date.day), vector.day) << vector.iso;
        EXPECT_EQ(cell.date.WeekdayName(), vector.weekday) << vector.iso << " " << vector.reckoning;
        // A month day must also lie on its own month's page.
        if (!cell.OwnDay()) {
          EXPECT_EQ(RowOf(reckoning).periods[page.month].name, vector.period) << vector.iso;
        }
      }
    }
    // Each known date must be in exactly one cell of the year's layout.
    EXPECT_EQ(found, 1) << vector.iso << " " << vector.reckoning << " " << vector.year;
  }
}

// The first and last years reach past our years 1 to 9999: those days have no cell, the others theirs.
TEST(CalendarLayout, TheEdgesOfTheYearsKeepTheDaysInsideThem) {
  const std::vector<CalendarPage> first = LayOutCalendar(Reckoning::Kings, 1, {});
  // Year 1 still has twelve pages, but the first cell is the first day inside year 1: Narvinyë 11,
  // on 1 January 1.
  ASSERT_EQ(first.size(), 12u);
  // Yestarë and Narvinyë 1 to 10 fall in December of the year 0.
  EXPECT_EQ(first.front().cells.front().date.PeriodRow().name, "Narvinyë");
  EXPECT_EQ(first.front().cells.front().date.day, 11);
  EXPECT_EQ(std::chrono::year_month_day(first.front().cells.front().day), std::chrono::year(1) / 1 / 1);
  // New 9999 is cut off at 31 December 9999: its last page is Narvinyë's, and its last cell falls
  // on that day.
  const std::vector<CalendarPage> last = LayOutCalendar(Reckoning::New, 9999, {});
  // Narquelië, Hísimë and Ringarë end by 31 December 9999; Narvinyë begins in it.
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(RowOf(Reckoning::New).periods[last.back().month].name, "Narvinyë");
  const CalendarCell& end = last.back().cells.back();
  EXPECT_EQ(std::chrono::year_month_day(end.day), std::chrono::year(9999) / 12 / 31);
}

TEST(CalendarLayout, AMonthIsNamedByItsNumberOrItsName) {
  // `named` returns the month's name from the reckoning's table, or "none" when MonthNamed finds
  // nothing, so every outcome compares as a string.
  const auto named = [](Reckoning reckoning, std::string_view typed) -> std::string {
    const std::optional<std::uint8_t> month = MonthNamed(reckoning, typed);
    return month ? std::string(RowOf(reckoning).periods[*month].name) : "none";
  };
  EXPECT_EQ(named(Reckoning::Kings, "1"), "Narvinyë");
  EXPECT_EQ(named(Reckoning::Kings, "4"), "Víressë");
  EXPECT_EQ(named(Reckoning::Kings, "12"), "Ringarë");
  // Names match regardless of case and accents: "viresse" and "VÍRESSË" both name Víressë.
  EXPECT_EQ(named(Reckoning::Kings, "viresse"), "Víressë");
  EXPECT_EQ(named(Reckoning::Kings, "VÍRESSË"), "Víressë");
  EXPECT_EQ(named(Reckoning::Kings, "Urime"), "Úrimë");
  // New counts its months from Víressë, so 12 there is Súlimë.
  EXPECT_EQ(named(Reckoning::New, "1"), "Víressë");
  EXPECT_EQ(named(Reckoning::New, "12"), "Súlimë");
  EXPECT_EQ(named(Reckoning::Stewards, "7"), "Cermië");
  EXPECT_EQ(named(Reckoning::Imladris, "4"), "quellë");
  // Imladris also takes "lasselanta" as a name for quellë.
  EXPECT_EQ(named(Reckoning::Imladris, "lasselanta"), "quellë");
  EXPECT_EQ(named(Reckoning::Imladris, "Hrive"), "hrívë");
  EXPECT_EQ(named(Reckoning::Gregorian, "march"), "March");
  EXPECT_EQ(named(Reckoning::Gregorian, "12"), "December");
  // None of these name a month: numbers out of range, days of no month, another reckoning's month
  // names, 7 in Imladris, empty text, and a number with trailing characters.
  for (const auto& [reckoning, typed] : std::vector<std::pair<Reckoning, std::string_view>>{
           {Reckoning::Kings, "0"},
           {Reckoning::Kings, "13"},
           {Reckoning::Kings, "-1"},
           {Reckoning::Kings, "loëndë"},
           {Reckoning::Kings, "March"},
           {Reckoning::Imladris, "7"},
           {Reckoning::Imladris, "enderi"},
           {Reckoning::Gregorian, "Víressë"},
           {Reckoning::Kings, ""},
           {Reckoning::Kings, "4x"},
       }) {
    EXPECT_EQ(named(reckoning, typed), "none") << typed;
  }
}

}  // namespace
}  // namespace velkaro
