// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/dates.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <variant>
#include <vector>

#include "words/reader.hpp"
#include "words/text.hpp"
#include "words/vocabulary.hpp"

namespace velkaro {
namespace {

using std::chrono::days;
using std::chrono::year_month_day;

// The New Reckoning's year begins on the day that is Súlimë 25 of the Kings'
// year of the same number; the Kings' leap day comes later in the year.
constexpr std::size_t kSulime = PeriodIndex(reckonings::kKings, "Súlimë");
constexpr unsigned kNewYearInKings = DaysBefore(reckonings::kKings, kSulime, false) + 25 - 1;
static_assert(kNewYearInKings == DaysBefore(reckonings::kKings, kSulime, true) + 24 && kNewYearInKings == 85);

// Where each day of a year falls: its period, and its number there (0 on a day of its own).
struct DayPlace {
  std::uint8_t period = 0;
  std::uint8_t day = 0;
};
constexpr std::size_t kLongestYear = 368;

// The one walk through a year's periods, for every reckoning, made once at compile time.
constexpr std::array<DayPlace, kLongestYear> PlacesOf(std::span<const Period> periods, bool leap) {
  std::array<DayPlace, kLongestYear> places{};
  std::size_t offset = 0;
  for (std::size_t period = 0; period < periods.size(); ++period) {
    const Period& row = periods[period];
    for (unsigned index = 0; index < row.DaysIn(leap); ++index, ++offset) {
      places[offset] = {static_cast<std::uint8_t>(period),
                        static_cast<std::uint8_t>(row.kind == PeriodKind::Day ? 0 : row.firstDay + index)};
    }
  }
  return places;
}
constexpr auto kPlaces = [] {
  std::array<std::array<std::array<DayPlace, kLongestYear>, 2>, kReckonings.size()> places{};
  for (std::size_t i = 0; i < kReckonings.size(); ++i) {
    for (const bool leap : {false, true}) places[i][leap ? 1 : 0] = PlacesOf(kReckonings[i].periods, leap);
  }
  return places;
}();
static_assert(std::ranges::all_of(kReckonings,
                                  [](const ReckoningRow& row) { return row.yearDays[1] <= kLongestYear; }));

// Every twelfth loa is a leap loa, but not the last of every third yén.
constexpr std::int32_t kLeapLoaEvery = 12;
constexpr std::int32_t kUndoubledLoaEvery = 3 * kLoarInYen;
constexpr std::int32_t kLoaDays = RowOf(Reckoning::Imladris).yearDays[0];
constexpr std::int32_t kLeapLoaExtraDays = RowOf(Reckoning::Imladris).yearDays[1] - kLoaDays;

constexpr bool IsGregorianLeapYear(std::int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int32_t GregorianYearOf(Day day) { return static_cast<int>(year_month_day(day).year()); }

bool InYears(std::int32_t year) { return year >= kFirstYear && year <= kLastYear; }

// The weekday's index in the reckoning's week: the Númenórean week runs on
// from our own (its first day is our Saturday), the enquië of Imladris
// begins each yén anew.
std::uint8_t WeekdayOf(Reckoning reckoning, Day day, std::int32_t year, const DateConventions& conventions) {
  if (reckoning == Reckoning::Imladris) {
    const Day yenStart = YearStart(reckoning, LoaNumber(YenOfLoa(year), 1), conventions);
    return static_cast<std::uint8_t>(static_cast<std::size_t>((day - yenStart).count()) % reckonings::kEnquie.size());
  }
  // Day 0, 1 January 1970, was a Thursday: index 5. Days before it are made positive by whole weeks.
  constexpr std::int64_t kWeeksBeforeYearOne = 7 * 200000;
  static_assert(kWeeksBeforeYearOne > 719162,
                "the weeks reach back past 1 January of the year 1, 719162 days before 1970");
  return static_cast<std::uint8_t>(
      static_cast<std::uint64_t>(day.time_since_epoch().count() + 5 + kWeeksBeforeYearOne) %
      reckonings::kNumenoreanWeek.size());
}

// The keys of each reckoning's names and aliases (empty where there is none), in the order of its periods.
struct PeriodKeys {
  std::string name;
  std::string alias;
};
const std::vector<PeriodKeys>& KeysOf(Reckoning reckoning) {
  static const std::array<std::vector<PeriodKeys>, kReckonings.size()> keys = [] {
    std::array<std::vector<PeriodKeys>, kReckonings.size()> all;
    for (const ReckoningRow& row : kReckonings) {
      for (const Period& period : row.periods) {
        all[static_cast<std::size_t>(row.reckoning)].push_back(
            {NameKey(period.name), period.alias.empty() ? std::string() : NameKey(period.alias)});
      }
    }
    return all;
  }();
  return keys[static_cast<std::size_t>(reckoning)];
}

// The whole of `text` as a number of at most five decimal digits.
std::optional<std::int32_t> SmallNumber(std::string_view text) {
  std::int32_t value = 0;
  if (text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// "2027-03-25": its day, or why it is none; nothing when the text has not
// that shape. Nearly every line of a stream of dates, so read digit by digit
// in line, and no Error made on the way.
std::optional<std::variant<Day, DateFault>> IsoDay(std::string_view text) {
  if (text.size() != kIsoDateSize || text[4] != '-' || text[7] != '-') return std::nullopt;
  unsigned notDigits = 0;
  const auto number = [&text, &notDigits](std::size_t from, std::size_t size) {
    unsigned value = 0;
    for (std::size_t at = from; at < from + size; ++at) {
      const unsigned digit = static_cast<unsigned char>(text[at]) - unsigned{'0'};
      notDigits |= digit >= 10 ? 1u : 0u;
      value = value * 10 + digit;
    }
    return value;
  };
  const unsigned year = number(0, 4);
  const unsigned month = number(5, 2);
  const unsigned dayOfMonth = number(8, 2);
  if (notDigits != 0) return std::nullopt;
  if (year < kFirstYear) return DateFault::OutOfRange;
  const year_month_day date{std::chrono::year(static_cast<int>(year)), std::chrono::month(month),
                            std::chrono::day(dayOfMonth)};
  if (!date.ok()) return DateFault::NoSuchDay;
  return Day(date);
}

// The words of a typed date, split at blanks and commas.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  const auto isBreak = [](char c) { return static_cast<unsigned char>(c) <= 32 || c == ','; };
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && isBreak(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !isBreak(text[end])) ++end;
    if (end > at) tokens.push_back(text.substr(at, end - at));
    at = end;
  }
  return tokens;
}

DateResult<Day> ReckonedDay(Reckoning reckoning, std::span<const std::string_view> tokens,
                            const DateConventions& conventions) {
  if (tokens.size() < 2 || tokens.size() > 3) return DateFault::NotADate;
  const std::optional<std::int32_t> year = ReadYear(reckoning, tokens[0]);
  std::optional<std::int32_t> day = 0;
  if (tokens.size() == 3) day = SmallNumber(tokens[2]);
  if (!year || !day) return DateFault::NotADate;
  const std::string key = NameKey(tokens[1]);
  std::optional<DateFault> fault;
  // A name may stand for more than one period (the New Reckoning's enderi): the one that holds the day.
  for (std::size_t period = 0; period < RowOf(reckoning).periods.size(); ++period) {
    if (!NamesPeriod(reckoning, period, key)) continue;
    const ReckonedDate date{reckoning, *year, static_cast<std::uint8_t>(period),
                            static_cast<std::uint8_t>(std::min(*day, 255))};
    const DateResult<Day> found = DayOf(date, conventions);
    if (found.ok()) return found;
    fault = found.fault();
  }
  return fault.value_or(DateFault::NotADate);
}

// A name's text without the marks that NFD takes apart from its letters: ë, é, ú and their kind.
std::string WithoutMarks(const std::string& text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 128; })) return text;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return text;
  const icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString::fromUTF8(text), status);
  if (U_FAILURE(status)) return text;
  icu::UnicodeString plain;
  for (std::int32_t at = 0; at < decomposed.length();) {
    const UChar32 c = decomposed.char32At(at);
    if (u_charType(c) != U_NON_SPACING_MARK) plain.append(c);
    at += U16_LENGTH(c);
  }
  std::string result;
  plain.toUTF8String(result);
  return result;
}

}  // namespace

bool NamesPeriod(Reckoning reckoning, std::size_t period, const std::string& key) {
  const PeriodKeys& keys = KeysOf(reckoning)[period];
  return !key.empty() && (key == keys.name || key == keys.alias);
}

std::optional<std::int32_t> ReadYear(Reckoning reckoning, std::string_view text) {
  const std::size_t slash = text.find('/');
  if (reckoning != Reckoning::Imladris || slash == std::string_view::npos) return SmallNumber(text);
  const auto yen = SmallNumber(text.substr(0, slash));
  const auto loa = SmallNumber(text.substr(slash + 1));
  if (!yen || !loa || *yen < 1 || *loa < 1 || *loa > kLoarInYen) return std::nullopt;
  return LoaNumber(*yen, *loa);
}

bool IsLeapYear(Reckoning reckoning, std::int32_t year) {
  if (reckoning == Reckoning::Imladris) return year % kLeapLoaEvery == 0 && year % kUndoubledLoaEvery != 0;
  return IsGregorianLeapYear(year);
}

Day YearStart(Reckoning reckoning, std::int32_t year, const DateConventions& conventions) {
  using std::chrono::December;
  using std::chrono::January;
  using std::chrono::March;
  switch (reckoning) {
    case Reckoning::Gregorian:
      return Day(std::chrono::year(year) / January / 1);
    case Reckoning::Kings:
    case Reckoning::Stewards:
      return Day(std::chrono::year(year - 1) / December / std::chrono::day(conventions.yestareInDecember));
    case Reckoning::New:
      return YearStart(Reckoning::Kings, year, conventions) + days(kNewYearInKings);
    case Reckoning::Imladris:
      break;
  }
  const std::int32_t before = year - 1;
  const std::int32_t leapLoar = before / kLeapLoaEvery - before / kUndoubledLoaEvery;
  return Day(std::chrono::year(1) / March / std::chrono::day(conventions.imladrisEpochInMarch)) +
         days(kLoaDays * before + kLeapLoaExtraDays * leapLoar);
}

DateResult<ReckonedDate> DateIn(Reckoning reckoning, Day day, const DateConventions& conventions) {
  const std::int32_t ours = GregorianYearOf(day);
  if (!InYears(ours)) return DateFault::OutOfRange;
  // Every reckoning's year begins within a few months of our own year's beginning.
  // Counted back from the next one by the years' lengths.
  std::int32_t year = ours + 1;
  Day start = YearStart(reckoning, year, conventions);
  bool leap = IsLeapYear(reckoning, year);
  while (start > day) {
    leap = IsLeapYear(reckoning, --year);
    start -= days(RowOf(reckoning).yearDays[leap ? 1 : 0]);
  }
  if (!InYears(year)) return DateFault::OutOfRange;
  auto offset = static_cast<unsigned>((day - start).count());
  const DayPlace place = kPlaces[static_cast<std::size_t>(reckoning)][leap ? 1 : 0][offset];
  return ReckonedDate{reckoning, year, place.period, place.day, WeekdayOf(reckoning, day, year, conventions)};
}

DateResult<Day> DayOf(const ReckonedDate& date, const DateConventions& conventions) {
  if (!InYears(date.year)) return DateFault::OutOfRange;
  const std::span<const Period> periods = RowOf(date.reckoning).periods;
  if (date.period >= periods.size()) return DateFault::NoSuchDay;
  const Period& row = periods[date.period];
  const bool leap = IsLeapYear(date.reckoning, date.year);
  // A day of its own is given without a number.
  const int index = row.kind == PeriodKind::Day ? (date.day == 0 ? 0 : -1) : date.day - row.firstDay;
  if (index < 0 || index >= row.DaysIn(leap)) return DateFault::NoSuchDay;
  const Day day = YearStart(date.reckoning, date.year, conventions) +
                  days(DaysBefore(periods, date.period, leap) + static_cast<unsigned>(index));
  if (!InYears(GregorianYearOf(day))) return DateFault::OutOfRange;
  return day;
}

std::size_t WriteIsoDate(Day day, char* out) {
  const year_month_day date(day);
  const int year = static_cast<int>(date.year());
  if (!InYears(year)) return 0;
  const auto put = [&out](unsigned value, int digits) {
    for (int at = digits - 1; at >= 0; --at, value /= 10) out[at] = static_cast<char>('0' + value % 10);
    out += digits;
  };
  put(static_cast<unsigned>(year), 4);
  *out++ = '-';
  put(static_cast<unsigned>(date.month()), 2);
  *out++ = '-';
  put(static_cast<unsigned>(date.day()), 2);
  return kIsoDateSize;
}

std::string NameKey(std::string_view typed) {
  const std::optional<std::string> folded = FoldForMatching(NormaliseQuenya(typed));
  return folded ? WithoutMarks(*folded) : std::string();
}

DateResult<TypedDate> ReadDate(std::string_view text, const DateConventions& conventions, Day today) {
  const std::string_view trimmed = Trim(text);
  if (const std::optional<std::variant<Day, DateFault>> iso = IsoDay(trimmed)) {
    if (const DateFault* fault = std::get_if<DateFault>(&*iso)) return *fault;
    return TypedDate{std::get<Day>(*iso), std::nullopt};
  }
  const std::vector<std::string_view> tokens = Tokens(trimmed);
  if (tokens.empty()) return DateFault::NotADate;
  const std::string first = NameKey(tokens.front());
  if (first == "today" && tokens.size() == 1) {
    if (!InYears(GregorianYearOf(today))) return DateFault::OutOfRange;
    return TypedDate{today, std::nullopt};
  }
  for (const ReckoningRow& row : kReckonings) {
    if (first != NameKey(row.key)) continue;
    const DateResult<Day> day = ReckonedDay(row.reckoning, std::span(tokens).subspan(1), conventions);
    if (!day.ok()) return day.fault();
    return TypedDate{day.value(), row.reckoning};
  }
  return DateFault::NotADate;
}

}  // namespace velkaro
