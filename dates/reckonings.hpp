// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reckonings of the Lord of the Rings' calendars and our own, as data:
// the months, seasons and days outside them in the order a year runs, with
// their lengths in a common and in a leap year, and the names of the week.
// Every front end and the tests take them from these tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velkaro {

enum class Reckoning : std::uint8_t { Gregorian, Kings, Stewards, New, Imladris };

enum class PeriodKind : std::uint8_t {
  Month,   // a month or season: its days are numbered
  Day,     // a day of its own, named and not numbered
  Enderi,  // the middle-days: named, and numbered among themselves
};

// One stretch of a year. A stretch of 0 days that year is not in it.
struct Period {
  std::string_view name;
  PeriodKind kind = PeriodKind::Month;
  std::array<std::uint8_t, 2> days{};  // in a common year, in a leap year
  std::uint8_t firstDay = 1;           // the New Reckoning's third enderë is the 3rd
  std::string_view alias = {};         // another name it is known by, read as well as its own

  constexpr std::uint8_t DaysIn(bool leap) const { return days[leap ? 1 : 0]; }
};

namespace reckonings {

constexpr std::array<std::uint8_t, 2> kEvery(std::uint8_t days) { return {days, days}; }
constexpr std::array<std::uint8_t, 2> kThirty = kEvery(30);
constexpr std::array<std::uint8_t, 2> kOne = kEvery(1);
constexpr std::array<std::uint8_t, 2> kCommonOnly = {1, 0};
constexpr std::array<std::uint8_t, 2> kLeapOnly = {0, 1};
constexpr PeriodKind M = PeriodKind::Month;
constexpr PeriodKind D = PeriodKind::Day;
constexpr PeriodKind E = PeriodKind::Enderi;

// Our months; the names are those of the English the command line speaks.
inline constexpr std::array<Period, 12> kGregorian = {{
    {"January", M, kEvery(31)},
    {"February", M, {28, 29}},
    {"March", M, kEvery(31)},
    {"April", M, kThirty},
    {"May", M, kEvery(31)},
    {"June", M, kThirty},
    {"July", M, kEvery(31)},
    {"August", M, kEvery(31)},
    {"September", M, kThirty},
    {"October", M, kEvery(31)},
    {"November", M, kThirty},
    {"December", M, kEvery(31)},
}};

// Númenor's reckoning: Nárië and Cermië of 31 days around loëndë, which a
// leap year replaces by two enderi.
inline constexpr std::array<Period, 16> kKings = {{
    {"yestarë", D, kOne},
    {"Narvinyë", M, kThirty},
    {"Nénimë", M, kThirty},
    {"Súlimë", M, kThirty},
    {"Víressë", M, kThirty},
    {"Lótessë", M, kThirty},
    {"Nárië", M, kEvery(31)},
    {"loëndë", D, kCommonOnly},
    {"enderi", E, {0, 2}, 1, "enderë"},
    {"Cermië", M, kEvery(31)},
    {"Úrimë", M, kThirty},
    {"Yavannië", M, kThirty},
    {"Narquelië", M, kThirty},
    {"Hísimë", M, kThirty},
    {"Ringarë", M, kThirty},
    {"mettarë", D, kOne},
}};

// Mardil's reform of the Kings': every month of 30 days, and two more
// holidays, tuilérë after Súlimë and yáviérë after Yavannië.
constexpr std::array<Period, kKings.size() + 2> StewardsOf(const std::array<Period, kKings.size()>& kings) {
  std::array<Period, kKings.size() + 2> stewards{};
  std::size_t size = 0;
  for (const Period& period : kings) {
    stewards[size] = period;
    if (period.kind == M) stewards[size].days = kThirty;
    ++size;
    if (period.name == "Súlimë") stewards[size++] = {"tuilérë", D, kOne};
    if (period.name == "Yavannië") stewards[size++] = {"yáviérë", D, kOne};
  }
  return stewards;
}
inline constexpr std::array<Period, 18> kStewards = StewardsOf(kKings);

// The Reunited Kingdom's, from spring: three enderi of which the middle one
// is loëndë, and Cormarë after Yavannië in a leap year.
inline constexpr std::array<Period, 18> kNew = {{
    {"yestarë", D, kOne},
    {"Víressë", M, kThirty},
    {"Lótessë", M, kThirty},
    {"Nárië", M, kThirty},
    {"Cermië", M, kThirty},
    {"Úrimë", M, kThirty},
    {"Yavannië", M, kThirty},
    {"Cormarë", D, kLeapOnly},
    {"enderi", E, kOne, 1, "enderë"},
    {"loëndë", D, kOne},
    {"enderi", E, kOne, 3, "enderë"},
    {"Narquelië", M, kThirty},
    {"Hísimë", M, kThirty},
    {"Ringarë", M, kThirty},
    {"Narvinyë", M, kThirty},
    {"Nénimë", M, kThirty},
    {"Súlimë", M, kThirty},
    {"mettarë", D, kOne},
}};

// The Eldar's loa: six seasons, the enderi doubled in a leap loa.
inline constexpr std::array<Period, 9> kImladris = {{
    {"yestarë", D, kOne},
    {"tuilë", M, kEvery(54)},
    {"lairë", M, kEvery(72)},
    {"yávië", M, kEvery(54)},
    {"enderi", E, {3, 6}, 1, "enderë"},
    {"quellë", M, kEvery(54), 1, "lasselanta"},
    {"hrívë", M, kEvery(72)},
    {"coirë", M, kEvery(54)},
    {"mettarë", D, kOne},
}};

// The Númenórean week, from the day Tolkien gives as our Saturday.
inline constexpr std::array<std::string_view, 7> kNumenoreanWeek = {"Elenya",  "Anarya",  "Isilya", "Aldëa",
                                                                    "Menelya", "Eärenya", "Valanya"};
// The Eldarin enquië of six days.
inline constexpr std::array<std::string_view, 6> kEnquie = {"Elenya", "Anarya",  "Isilya",
                                                            "Aldúya", "Menelya", "Valanya"};

}  // namespace reckonings

struct ReckoningRow {
  Reckoning reckoning;
  std::string_view key;   // velkaro-cli's --reckoning value and the word a date in it begins with
  std::string_view name;  // in the help and the documentation
  std::span<const Period> periods;
  std::span<const std::string_view> week;
  std::array<std::uint16_t, 2> yearDays;  // common and leap
};

inline constexpr std::array<ReckoningRow, 5> kReckonings = {{
    {Reckoning::Gregorian,
     "gregorian",
     "Gregorian calendar",
     reckonings::kGregorian,
     reckonings::kNumenoreanWeek,
     {365, 366}},
    {Reckoning::Kings, "kings", "Kings' Reckoning", reckonings::kKings, reckonings::kNumenoreanWeek, {365, 366}},
    {Reckoning::Stewards,
     "stewards",
     "Stewards' Reckoning",
     reckonings::kStewards,
     reckonings::kNumenoreanWeek,
     {365, 366}},
    {Reckoning::New, "new", "New Reckoning", reckonings::kNew, reckonings::kNumenoreanWeek, {365, 366}},
    {Reckoning::Imladris, "imladris", "Calendar of Imladris", reckonings::kImladris, reckonings::kEnquie, {365, 368}},
}};

constexpr const ReckoningRow& RowOf(Reckoning reckoning) { return kReckonings[static_cast<std::size_t>(reckoning)]; }

// The days of a year up to `period` (not counting it).
constexpr unsigned DaysBefore(std::span<const Period> periods, std::size_t period, bool leap) {
  unsigned days = 0;
  for (std::size_t i = 0; i < period; ++i) days += periods[i].DaysIn(leap);
  return days;
}

constexpr std::size_t PeriodIndex(std::span<const Period> periods, std::string_view name) {
  std::size_t i = 0;
  while (i < periods.size() && periods[i].name != name) ++i;
  return i;
}

static_assert(
    [] {
      for (std::size_t i = 0; i < kReckonings.size(); ++i) {
        const ReckoningRow& row = kReckonings[i];
        if (static_cast<std::size_t>(row.reckoning) != i) return false;
        for (const bool leap : {false, true}) {
          if (DaysBefore(row.periods, row.periods.size(), leap) != row.yearDays[leap ? 1 : 0]) return false;
        }
      }
      return true;
    }(),
    "each reckoning's row is in its place, and each year adds up to its length");
static_assert(
    [] {
      for (const ReckoningRow& row : kReckonings) {
        for (const Period& period : row.periods) {
          const bool single = period.kind == PeriodKind::Day;
          if (single && (period.days[0] > 1 || period.days[1] > 1 || period.days == std::array<std::uint8_t, 2>{})) {
            return false;
          }
        }
      }
      return true;
    }(),
    "a day of its own is one day, in some year");

// The days outside the months where the calendars put them.
static_assert(DaysBefore(reckonings::kKings, PeriodIndex(reckonings::kKings, "loëndë"), false) + 1 == 183);
static_assert(DaysBefore(reckonings::kStewards, PeriodIndex(reckonings::kStewards, "tuilérë"), false) + 1 == 92);
static_assert(DaysBefore(reckonings::kStewards, PeriodIndex(reckonings::kStewards, "loëndë"), false) + 1 == 183);
static_assert(DaysBefore(reckonings::kStewards, PeriodIndex(reckonings::kStewards, "yáviérë"), false) + 1 == 274);
static_assert(DaysBefore(reckonings::kNew, PeriodIndex(reckonings::kNew, "loëndë"), true) + 1 == 184);

}  // namespace velkaro
