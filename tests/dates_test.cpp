// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/dates.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/date_vectors.hpp"

namespace velkaro {
namespace {

using std::chrono::days;

// Reads an ISO text through ReadDate with default conventions and Day{} as today. A failed read
// records a non-fatal failure and yields Day{}, so the calling test keeps running.
Day Iso(const char* text) {
  const DateResult<TypedDate> read = ReadDate(text, {}, Day{});
  EXPECT_TRUE(read.ok()) << text;
  return read.ok() ? read.value().day : Day{};
}

// Fills a buffer of kIsoDateSize spaces. WriteIsoDate returns how many characters it wrote, and
// the resize trims the string to that count.
std::string IsoOf(Day day) {
  std::string text(kIsoDateSize, ' ');
  text.resize(WriteIsoDate(day, text.data()));
  return text;
}

// "2026 Ringarë 28", "2026 loëndë", "15/10 hrívë 27": the year, the period and its day.
std::string Described(const ReckonedDate& date) {
  // An Imladris loa is written as yén/loa within the yén. Loa 2026 becomes "15/10", since
  // LoaInYen(2026) is 10.
  std::string text = date.reckoning == Reckoning::Imladris
                         ? std::to_string(YenOfLoa(date.year)) + "/" + std::to_string(LoaInYen(date.year))
                         : std::to_string(date.year);
  text += " " + std::string(date.PeriodRow().name);
  // Day 0 marks a day of its own, which has no number, so nothing follows the period name: "2026
  // loëndë".
  if (date.day != 0) text += " " + std::to_string(date.day);
  return text;
}

// Gives "fault N" instead of throwing. A wrong reckoning then shows up as a string mismatch in the
// EXPECT_EQ message.
std::string Described(Reckoning reckoning, const char* iso, const DateConventions& conventions = {}) {
  const DateResult<ReckonedDate> date = DateIn(reckoning, Iso(iso), conventions);
  return date.ok() ? Described(date.value()) : "fault " + std::to_string(static_cast<int>(date.fault()));
}

// kSync23 moves the year's beginning to 23 December and keeps epoch 27. kEpoch22 starts the year
// on 21 December with loa 1 beginning on 22 March.
constexpr DateConventions kSync23{23, 27};
constexpr DateConventions kEpoch22{21, 22};

// Linear search of kReckonings by key. An unknown key records a failure and falls back to
// Gregorian, so the rest of the data file is still checked.
Reckoning ReckoningOfKey(const std::string& key) {
  for (const ReckoningRow& row : kReckonings) {
    if (row.key == key) return row.reckoning;
  }
  ADD_FAILURE() << "no reckoning " << key;
  return Reckoning::Gregorian;
}

// std::stoi throws on a non-numeric field, which ends the test. The casts assume both values fit
// in a byte.
DateConventions ConventionsOf(const DateVector& vector) {
  return {static_cast<std::uint8_t>(std::stoi(vector.sync)), static_cast<std::uint8_t>(std::stoi(vector.epoch))};
}

// Each data row is checked three ways: its description, its weekday name, and the typed form "key
// year period [day]", which must read back to the same ISO day.
TEST(Dates, KnownDatesInEveryReckoning) {
  for (const DateVector& vector : LoadDateVectors()) {
    const Reckoning reckoning = ReckoningOfKey(vector.reckoning);
    const std::string date = vector.year + " " + vector.period + (vector.day.empty() ? "" : " " + vector.day);
    EXPECT_EQ(Described(reckoning, vector.iso.c_str(), ConventionsOf(vector)), date)
        << vector.iso << " in " << vector.reckoning;
    const DateResult<ReckonedDate> reckoned = DateIn(reckoning, Iso(vector.iso.c_str()), ConventionsOf(vector));
    // On a fault this compares an empty string with the expected name, so value() is never called
    // on a failed result.
    EXPECT_EQ(reckoned.ok() ? reckoned.value().WeekdayName() : "", vector.weekday) << vector.iso;
    // And typed in the reckoning, it is read back to its day.
    const DateResult<TypedDate> typed = ReadDate(vector.reckoning + " " + date, ConventionsOf(vector), Day{});
    EXPECT_EQ(typed.ok() ? IsoOf(typed.value().day) : "not read", vector.iso) << vector.reckoning << " " << date;
  }
}

TEST(Dates, WeekdaysOfKnownDates) {
  // 2026-12-17 and 2027-03-25 are Thursdays, Eärenya; 2000-01-01 a Saturday, Elenya.
  for (const char* iso : {"2026-12-17", "2027-03-25"}) {
    // All four share our week's names, so a Thursday is Eärenya in each.
    for (const Reckoning reckoning : {Reckoning::Gregorian, Reckoning::Kings, Reckoning::Stewards, Reckoning::New}) {
      EXPECT_EQ(DateIn(reckoning, Iso(iso), {}).value().WeekdayName(), "Eärenya") << iso;
    }
  }
  EXPECT_EQ(DateIn(Reckoning::Kings, Iso("2000-01-01"), {}).value().WeekdayName(), "Elenya");
  // A yén's enquië begins on Elenya.
  EXPECT_EQ(DateIn(Reckoning::Imladris, Iso("2017-03-30"), {}).value().WeekdayName(), "Elenya");
  // The enquië runs on from Elenya; five days later it is Valanya.
  EXPECT_EQ(DateIn(Reckoning::Imladris, Iso("2017-04-04"), {}).value().WeekdayName(), "Valanya");
}

// Each case either reckons or fails. Kings 9999-12-21 would open Kings' year 10000. New year 1
// begins 0001-03-16. Loa 1 begins 0001-03-27 under the default epoch.
TEST(Dates, OutsideTheYearsOneToNineThousandNineHundredNinetyNine) {
  const struct {
    Reckoning reckoning;
    const char* iso;
    bool inRange;
  } cases[] = {
      {Reckoning::Gregorian, "0001-01-01", true}, {Reckoning::Gregorian, "9999-12-31", true},
      {Reckoning::Kings, "0001-01-01", true},     {Reckoning::Kings, "9999-12-20", true},
      {Reckoning::Kings, "9999-12-21", false},    {Reckoning::New, "0001-03-15", false},
      {Reckoning::New, "0001-03-16", true},       {Reckoning::Imladris, "0001-03-26", false},
      {Reckoning::Imladris, "0001-03-27", true},  {Reckoning::Imladris, "9999-12-31", true},
  };
  for (const auto& [reckoning, iso, inRange] : cases) {
    const DateResult<ReckonedDate> date = DateIn(reckoning, Iso(iso), {});
    EXPECT_EQ(date.ok(), inRange) << iso << " in " << RowOf(reckoning).key;
    if (!date.ok()) {
      // Out-of-range days must fail as OutOfRange, never as NoSuchDay or NotADate.
      EXPECT_EQ(date.fault(), DateFault::OutOfRange);
    }
  }
  // Days one step beyond the ISO range are still rejected by the reckoning, not only by the
  // reader.
  EXPECT_EQ(DateIn(Reckoning::Gregorian, Iso("0001-01-01") - days(1), {}).fault(), DateFault::OutOfRange);
  EXPECT_EQ(DateIn(Reckoning::Kings, Iso("9999-12-31") + days(1), {}).fault(), DateFault::OutOfRange);
  // Kings' year 1 began in our year 0, and Kings' year 10000 is none of ours.
  EXPECT_EQ(DayOf({Reckoning::Kings, 1, 0, 0}, {}).fault(), DateFault::OutOfRange);
  // Kings' year 1 has yestarë on 0000-12-21. Period 1 is numbered 1 from 22 December, so 31
  // December is day 10 and 0001-01-01 is day 11.
  EXPECT_EQ(DayOf({Reckoning::Kings, 1, 1, 11}, {}).value(), Iso("0001-01-01"));
  // Period 0, day 1 is 1 January. Gregorian years 0 and 10000 lie outside the supported years.
  EXPECT_EQ(DayOf({Reckoning::Gregorian, 10000, 0, 1}, {}).fault(), DateFault::OutOfRange);
  EXPECT_EQ(DayOf({Reckoning::Gregorian, 0, 0, 1}, {}).fault(), DateFault::OutOfRange);
}

// Every case names a period or day that this year lacks. DayOf must answer NoSuchDay, not
// OutOfRange.
TEST(Dates, DaysThatAreNotInTheirYear) {
  const ReckonedDate cases[] = {
      {Reckoning::Gregorian, 2023, 1, 29},  // 29 February of a common year
      {Reckoning::Kings, 2026, 14, 31},     // Ringarë 31
      {Reckoning::Kings, 2026, 14, 0},      // Ringarë without its day
      {Reckoning::Kings, 2024, 7, 0},       // loëndë of a leap year
      {Reckoning::Kings, 2026, 8, 1},       // enderi of a common year
      {Reckoning::Kings, 2026, 0, 1},       // yestarë with a day
      {Reckoning::New, 2023, 7, 0},         // Cormarë of a common year
      {Reckoning::New, 2024, 10, 1},        // the third enderë as the 1st
      {Reckoning::Imladris, 2026, 4, 4},    // a fourth enderë in a plain loa
      {Reckoning::Imladris, 2024, 4, 7},    // a seventh in a leap loa
      {Reckoning::Imladris, 2026, static_cast<std::uint8_t>(reckonings::kImladris.size()), 1},  // past the last season
  };
  for (const ReckonedDate& date : cases) {
    const DateResult<Day> day = DayOf(date, {});
    // ASSERT stops before fault() is read from a result that succeeded.
    ASSERT_FALSE(day.ok()) << Described(date);
    EXPECT_EQ(day.fault(), DateFault::NoSuchDay) << Described(date);
  }
}

// The reckonings and conventions the properties hold for: each reckoning under both years' beginnings, Imladris
// also under both epochs.
struct Reckoned {
  Reckoning reckoning;
  DateConventions conventions;
};
// Builds one entry per year beginning in kYestareDays, each with the first Imladris epoch.
// Imladris also gets an entry under kEpoch22.
std::vector<Reckoned> EveryReckoningAndConvention() {
  std::vector<Reckoned> all;
  for (const ReckoningRow& row : kReckonings) {
    for (const std::uint8_t sync : kYestareDays) all.push_back({row.reckoning, {sync, kImladrisEpochDays[0]}});
    if (row.reckoning == Reckoning::Imladris) all.push_back({row.reckoning, kEpoch22});
  }
  return all;
}

// The tested span, 1600-01-01 to 2600-12-31, covers the 1700, 1800 and 1900 non-leap centuries and
// the 2000 leap century.
const Day kFirstTested = Iso("1600-01-01");
const Day kLastTested = Iso("2600-12-31");

// The first day of its period (1, or its first number; 0 for a day of its own).
std::uint8_t FirstDayOf(const Period& period) { return period.kind == PeriodKind::Day ? 0 : period.firstDay; }

// A numbered period runs from firstDay to firstDay + DaysIn - 1. A 30-day period starting at 1
// ends on 30, because 30 + 1 == 1 + 30. A day of its own is always its own last day.
bool IsLastDayOfPeriod(const ReckonedDate& date) {
  const Period& period = date.PeriodRow();
  return period.kind == PeriodKind::Day ||
         date.day + 1 == period.firstDay + period.DaysIn(IsLeapYear(date.reckoning, date.year));
}

// `next` follows `date` in its reckoning: the next day of the period, or the first of the next period that is
// in that year, or yestarë (1 January) after the last day of the year.
::testing::AssertionResult Follows(const ReckonedDate& date, const ReckonedDate& next) {
  // Periods with no days this year are skipped, such as loëndë in a leap year or enderi in a
  // common one. That gives the index of the next period that exists.
  const auto periods = RowOf(date.reckoning).periods;
  const bool leap = IsLeapYear(date.reckoning, date.year);
  std::size_t following = date.period + 1u;
  while (following < periods.size() && periods[following].DaysIn(leap) == 0) ++following;
  bool follows = false;
  if (!IsLastDayOfPeriod(date)) {
    follows = next.year == date.year && next.period == date.period && next.day == date.day + 1;
  } else if (following < periods.size()) {
    follows = next.year == date.year && next.period == following && next.day == FirstDayOf(periods[following]);
  } else {
    // After the last period the next day must open the following year, in period 0.
    follows = next.year == date.year + 1 && next.period == 0 && next.day == FirstDayOf(periods[0]);
  }
  if (follows) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Described(next) << " after " << Described(date);
}

// Walks every day of the span in every reckoning and convention. Each day must convert there and
// back, follow the previous date, and advance the weekday.
TEST(Dates, EveryDayOfElevenCenturiesToItsDateAndBack) {
  for (const auto& [reckoning, conventions] : EveryReckoningAndConvention()) {
    SCOPED_TRACE(std::string(RowOf(reckoning).key) + " " + std::to_string(conventions.yestareInDecember) + " " +
                 std::to_string(conventions.imladrisEpochInMarch));
    // Seeded from 1599-12-31, so the first tested day is also checked as a successor.
    ReckonedDate previous = DateIn(reckoning, kFirstTested - days(1), conventions).value();
    for (Day day = kFirstTested; day <= kLastTested; day += days(1)) {
      const DateResult<ReckonedDate> date = DateIn(reckoning, day, conventions);
      ASSERT_TRUE(date.ok()) << IsoOf(day);
      const DateResult<Day> back = DayOf(date.value(), conventions);
      ASSERT_TRUE(back.ok() && back.value() == day) << IsoOf(day) << " as " << Described(date.value());
      ASSERT_TRUE(Follows(previous, date.value())) << IsoOf(day);
      // The week runs on through every reckoning; the enquië begins each yén anew.
      const bool yenBegins =
          reckoning == Reckoning::Imladris && date.value().period == 0 && LoaInYen(date.value().year) == 1;
      const std::size_t week = RowOf(reckoning).week.size();
      ASSERT_EQ(date.value().weekday, yenBegins ? 0u : (previous.weekday + 1u) % week) << IsoOf(day);
      // Outside Imladris the weekday index must match ours day for day.
      if (reckoning != Reckoning::Imladris) {
        ASSERT_EQ(date.value().weekday, DateIn(Reckoning::Gregorian, day, {}).value().weekday) << IsoOf(day);
      }
      previous = date.value();
    }
  }
}

// Measures each year as the gap between consecutive YearStart values and compares it with yearDays
// for a common or leap year. Stopping below 2600 keeps year + 1 inside the tested span.
TEST(Dates, EveryYearHasItsLength) {
  for (const auto& [reckoning, conventions] : EveryReckoningAndConvention()) {
    for (std::int32_t year = 1601; year < 2600; ++year) {
      const auto length =
          (YearStart(reckoning, year + 1, conventions) - YearStart(reckoning, year, conventions)).count();
      const bool leap = IsLeapYear(reckoning, year);
      ASSERT_EQ(length, RowOf(reckoning).yearDays[leap ? 1 : 0]) << RowOf(reckoning).key << " " << year;
      // Our leap rule for all but Imladris, whose rule has its own test.
      if (reckoning != Reckoning::Imladris) {
        // Our rule: 1900 is common, 2000 and 2024 are leap.
        ASSERT_EQ(leap, year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) << year;
      }
    }
  }
}

// Where the days outside the months fall in our calendar, in a common and in a leap year Y, when the year begins
// on 21 December; 23 December moves each two days on. The New Reckoning's year Y begins in our year Y, the others'
// in Y - 1 (months of the year Y - 1 are written as 13, 14 ...; only December is).
struct SpecialDay {
  Reckoning reckoning;
  const char* name;
  // {0, 0} means the day is absent that year. Month 0 stands for December of Y - 1, and 12 for
  // December of Y.
  std::array<unsigned, 2> monthDayCommon;
  std::array<unsigned, 2> monthDayLeap;
};
constexpr SpecialDay kSpecialDays[] = {
    {Reckoning::Kings, "yestarë", {0, 21}, {0, 21}},    {Reckoning::Kings, "loëndë", {6, 21}, {0, 0}},
    {Reckoning::Kings, "enderi", {0, 0}, {6, 20}},      {Reckoning::Kings, "mettarë", {12, 20}, {12, 20}},
    {Reckoning::Stewards, "yestarë", {0, 21}, {0, 21}}, {Reckoning::Stewards, "tuilérë", {3, 22}, {3, 21}},
    {Reckoning::Stewards, "loëndë", {6, 21}, {0, 0}},   {Reckoning::Stewards, "enderi", {0, 0}, {6, 20}},
    {Reckoning::Stewards, "yáviérë", {9, 20}, {9, 20}}, {Reckoning::Stewards, "mettarë", {12, 20}, {12, 20}},
    {Reckoning::New, "yestarë", {3, 16}, {3, 15}},      {Reckoning::New, "Cormarë", {0, 0}, {9, 12}},
    {Reckoning::New, "enderi", {9, 13}, {9, 13}},       {Reckoning::New, "loëndë", {9, 14}, {9, 14}},
};

// For each year beginning and year 1601–2599, looks up each special day's first day by name. An
// absent day must fail. A present one must land on the table's date shifted by sync -
// kYestareDays[0] days: a sync two above the first moves 2025-12-21 to 2025-12-23.
TEST(Dates, TheDaysOutsideTheMonthsInTheirPlaces) {
  for (const std::uint8_t sync : kYestareDays) {
    const DateConventions conventions{sync, kImladrisEpochDays[0]};
    for (std::int32_t year = 1601; year < 2600; ++year) {
      // Computed here by our own rule, so the table is not checked against the library's
      // IsLeapYear.
      const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
      for (const SpecialDay& special : kSpecialDays) {
        const auto [month, dayOfMonth] = leap ? special.monthDayLeap : special.monthDayCommon;
        const auto periods = RowOf(special.reckoning).periods;
        const std::size_t period = PeriodIndex(periods, special.name);
        // PeriodIndex yields an index at or past the end when the name is not in the reckoning.
        ASSERT_LT(period, periods.size()) << special.name;
        const ReckonedDate date{special.reckoning, year, static_cast<std::uint8_t>(period),
                                FirstDayOf(periods[period])};
        const DateResult<Day> day = DayOf(date, conventions);
        if (month == 0 && dayOfMonth == 0) {
          ASSERT_FALSE(day.ok()) << special.name << " in " << year;
          continue;
        }
        const std::chrono::year_month_day expected{std::chrono::year(month == 0 ? year - 1 : year),
                                                   std::chrono::month(month == 0 ? 12 : month),
                                                   std::chrono::day(dayOfMonth)};
        ASSERT_TRUE(day.ok()) << special.name << " in " << year;
        // Compared as ISO text so a failure prints readable dates.
        ASSERT_EQ(IsoOf(day.value()), IsoOf(Day(expected) + days(sync - kYestareDays[0])))
            << RowOf(special.reckoning).key << " " << special.name << " in " << year;
      }
    }
  }
}

// Loa lengths: every 12th loa gains three days unless it is a multiple of 432. So loa 12 has 368
// days and loa 432 has 365.
TEST(Dates, ImladrisLoarAndYenFollowTheirRule) {
  for (const std::uint8_t epoch : kImladrisEpochDays) {
    const DateConventions conventions{kYestareDays[0], epoch};
    for (std::int32_t loa = 1; loa < kLastYear; ++loa) {
      const auto length =
          (YearStart(Reckoning::Imladris, loa + 1, conventions) - YearStart(Reckoning::Imladris, loa, conventions))
              .count();
      // The test stops below kLastYear, so loa + 1 is still reckonable.
      ASSERT_EQ(length, loa % 12 == 0 && loa % 432 != 0 ? 368 : 365) << "loa " << loa;
    }
    // A yén of 144 loar has 144 × 365 + 12 × 3 = 52596 days. In every third yén the 432nd loa is
    // not lengthened, which leaves 52593.
    for (std::int32_t yen = 1; LoaNumber(yen + 1, 1) <= kLastYear; ++yen) {
      const auto length = (YearStart(Reckoning::Imladris, LoaNumber(yen + 1, 1), conventions) -
                           YearStart(Reckoning::Imladris, LoaNumber(yen, 1), conventions))
                              .count();
      // The 432nd loa, undoubled, is the last of every third yén.
      ASSERT_EQ(length, yen % 3 == 0 ? 52596 - 3 : 52596) << "yén " << yen;
    }
  }
  // 144 is the last loa of yén 1 and 145 the first of yén 2. LoaInYen counts from 1, so it gives
  // 144 rather than 0.
  EXPECT_EQ(YenOfLoa(144), 1);
  EXPECT_EQ(YenOfLoa(145), 2);
  EXPECT_EQ(LoaInYen(144), 144);
  EXPECT_EQ(LoaInYen(2026), 10);
}

// Typed dates and the day each names, or its fault.
struct TypedCase {
  // The fault is only checked when iso is empty. It defaults to NotADate.
  const char* text;
  const char* iso;  // empty for a fault
  DateFault fault = DateFault::NotADate;
};
// Names are matched regardless of case, accents, combining marks and commas. An Imladris year may
// be given as a plain loa (2026) or as yén/loa (15/10). Loa 145 of a yén and yén 0 are not dates.
// "today" resolves against the today that TypedDates passes in.
constexpr TypedCase kTypedCases[] = {
    {"2027-03-25", "2027-03-25"},
    {"  2027-03-25\t", "2027-03-25"},
    {"today", "2026-12-17"},
    {"TODAY", "2026-12-17"},
    {"kings 2026 Ringarë 28", "2026-12-17"},
    {"KINGS 2026 RINGARË 28", "2026-12-17"},
    {"kings 2026 ringare 28", "2026-12-17"},
    {"cings, 2026, Ringarë, 28", "2026-12-17"},
    {"kings 2026 Kermië 1", "2026-06-22"},
    {"kings 2026 Narkwelie 1", "2026-09-21"},
    {"stewards 2027 tuilere", "2027-03-22"},
    {"kings 2024 enderi 2", "2024-06-21"},
    {"stewards 2024 endere 1", "2024-06-20"},
    {"kings 2024 Urimë 1", "2024-07-23"},
    {"new 2024 Cormarë", "2024-09-12"},
    {"new 2024 enderi 3", "2024-09-15"},
    {"new 2024 loende", "2024-09-14"},
    {"imladris 15/10 hrívë 27", "2026-12-17"},
    {"Imladris 15/10 HRÍVË 27", "2026-12-17"},
    {"imladris 15/10 hri\xcc\x81ve\xcc\x88 27", "2026-12-17"},  // combining accents
    {"imladris 2026 hrive 27", "2026-12-17"},
    {"imladris 15/10 lasselanta 1", "2026-09-28"},
    {"gregorian 2024 february 29", "2024-02-29"},
    {"2024-02-30", "", DateFault::NoSuchDay},
    {"2023-02-29", "", DateFault::NoSuchDay},
    {"0000-12-31", "", DateFault::OutOfRange},
    {"2024-2-3", "", DateFault::NotADate},
    {"10000-01-01", "", DateFault::NotADate},
    {"", "", DateFault::NotADate},
    {"today 5", "", DateFault::NotADate},
    {"mordor 2024 Ringarë 1", "", DateFault::NotADate},
    {"kings 2026 Ringarë 28 5", "", DateFault::NotADate},
    {"kings 2026 Rohan 28", "", DateFault::NotADate},
    {"kings 2026", "", DateFault::NotADate},
    {"kings twenty Ringarë 28", "", DateFault::NotADate},
    {"kings 2026 Ringarë 31", "", DateFault::NoSuchDay},
    {"kings 2026 Ringarë", "", DateFault::NoSuchDay},
    {"kings 2026 loëndë 1", "", DateFault::NoSuchDay},
    {"kings 2024 loëndë", "", DateFault::NoSuchDay},
    {"new 2023 Cormarë", "", DateFault::NoSuchDay},
    {"new 2024 enderi 2", "", DateFault::NoSuchDay},
    {"stewards 2026 tuilérë", "2026-03-22"},
    {"kings 2026 tuilérë", "", DateFault::NotADate},  // a day of the Stewards only
    {"kings 10000 yestarë", "", DateFault::OutOfRange},
    {"kings 1 yestarë", "", DateFault::OutOfRange},
    {"imladris 15/145 tuilë 1", "", DateFault::NotADate},
    {"imladris 0/1 tuilë 1", "", DateFault::NotADate},
    {"kings 2026 \xff 28", "", DateFault::NotADate},
};

TEST(Dates, TypedDates) {
  const Day today = Iso("2026-12-17");
  for (const TypedCase& typed : kTypedCases) {
    const DateResult<TypedDate> read = ReadDate(typed.text, {}, today);
    // An empty iso marks a case that must fail.
    if (*typed.iso != '\0') {
      ASSERT_TRUE(read.ok()) << typed.text;
      EXPECT_EQ(IsoOf(read.value().day), typed.iso) << typed.text;
    } else {
      ASSERT_FALSE(read.ok()) << typed.text;
      EXPECT_EQ(read.fault(), typed.fault) << typed.text;
    }
  }
  // A plain ISO date carries no reckoning in writtenIn. A named one records the reckoning it was
  // typed in.
  EXPECT_FALSE(ReadDate("2027-03-25", {}, today).value().writtenIn);
  EXPECT_EQ(ReadDate("new 2024 Cormarë", {}, today).value().writtenIn, Reckoning::New);
  // The conventions move a reckoning's dates, not ours.
  EXPECT_EQ(IsoOf(ReadDate("kings 2000 Narvinyë 9", kSync23, today).value().day), "2000-01-01");
  // Moving the epoch to 22 March moves where the loar fall in our calendar, so 15/1 yestarë lands
  // on 2017-03-25.
  EXPECT_EQ(IsoOf(ReadDate("imladris 15/1 yestarë", kEpoch22, today).value().day), "2017-03-25");
}

// The form a date is typed in, from its date: "kings 2026 Ringarë 28", "imladris 15/10 hrívë 27".
std::string TypedForm(const ReckonedDate& date) {
  // Gives the same form the reader accepts: the key, then the year, the period and the day.
  return std::string(RowOf(date.reckoning).key) + " " + Described(date);
}

// 2023 is common and 2024 leap, so every period and day of its own that exists in either kind of
// year is read back from its own name.
TEST(Dates, EveryDayOfACommonAndALeapYearReadBackFromItsName) {
  for (const auto& [reckoning, conventions] : EveryReckoningAndConvention()) {
    for (Day day = Iso("2023-01-01"); day <= Iso("2024-12-31"); day += days(1)) {
      const std::string typed = TypedForm(DateIn(reckoning, day, conventions).value());
      const DateResult<TypedDate> read = ReadDate(typed, conventions, Day{});
      ASSERT_TRUE(read.ok()) << typed;
      ASSERT_EQ(IsoOf(read.value().day), IsoOf(day)) << typed;
    }
  }
}

TEST(Dates, NamesOfAReckoningDifferInTheirKeys) {
  for (const ReckoningRow& row : kReckonings) {
    for (const Period& period : row.periods) {
      for (const Period& other : row.periods) {
        // The New Reckoning's two enderi are one name.
        if (period.name == other.name) continue;
        // Distinct NameKeys let a typed name pick exactly one period, and also no period's name
        // may collide with another period's alias.
        EXPECT_NE(NameKey(period.name), NameKey(other.name)) << period.name << " " << other.name;
        if (!other.alias.empty()) {
          EXPECT_NE(NameKey(period.name), NameKey(other.alias)) << period.name;
        }
      }
    }
    // A reckoning's key passes through NameKey unchanged, except "kings", whose key form is
    // "cings". This is why "cings" is read as the Kings' reckoning.
    EXPECT_EQ(NameKey(row.key), row.key == "kings" ? "cings" : row.key) << "a key is typed as it is written";
  }
}

}  // namespace
}  // namespace velkaro
