// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dates/date_lines.hpp"

#include <charconv>
#include <cstring>
#include <stdexcept>

#include "words/text.hpp"

namespace velkaro {
namespace {

// The names of periods and weekdays zero-padded to 16 bytes, so that a line copies each in one fixed move (the
// room of a line holds the padding).
struct PaddedName {
  // Zero-initialised, so the bytes after the name are padding that Put copies along with it.
  std::array<char, 16> bytes{};
  std::size_t size = 0;
};
constexpr PaddedName PaddedOf(std::string_view name) {
  PaddedName padded;
  // In the constant evaluation of kPeriodNames and kWeekdayNames, this throw makes the build fail,
  // so no name over 16 bytes can reach a line.
  if (name.size() > padded.bytes.size()) throw std::length_error("a name longer than 16 bytes");
  std::copy(name.begin(), name.end(), padded.bytes.begin());
  padded.size = name.size();
  return padded;
}
// Each reckoning gets a row of this many slots. Slots past the row's own count stay as empty
// names.
constexpr std::size_t kMostNames = 18;
using PaddedNames = std::array<std::array<PaddedName, kMostNames>, kReckonings.size()>;
// Each reckoning's names, the `count` of its row's and each `nameAt` a place, padded.
template <typename Count, typename NameAt>
constexpr PaddedNames PaddedNamesOf(Count count, NameAt nameAt) {
  // Rows are indexed by the reckoning's position in kReckonings, and a slot by the period's or
  // weekday's index in that row.
  PaddedNames padded{};
  for (std::size_t i = 0; i < kReckonings.size(); ++i) {
    const std::size_t size = count(kReckonings[i]);
    if (size > kMostNames) throw std::length_error("more names than room for them");
    for (std::size_t at = 0; at < size; ++at) padded[i][at] = PaddedOf(nameAt(kReckonings[i], at));
  }
  return padded;
}
constexpr PaddedNames kPeriodNames =
    PaddedNamesOf([](const ReckoningRow& row) { return row.periods.size(); },
                  [](const ReckoningRow& row, std::size_t at) { return row.periods[at].name; });
constexpr PaddedNames kWeekdayNames =
    PaddedNamesOf([](const ReckoningRow& row) { return row.week.size(); },
                  [](const ReckoningRow& row, std::size_t at) { return row.week[at]; });

char* Put(char* at, const PaddedName& name) {
  // All 16 bytes are copied, but the cursor moves only by the name's size. The writes after it
  // cover the padding, and the line needs 16 bytes of room at `at` even for a short name.
  std::memcpy(at, name.bytes.data(), name.bytes.size());
  return at + name.size;
}
const PaddedName& PeriodName(const ReckonedDate& date) {
  // There is no bounds check: the date's period and weekday must be indices from its reckoning's
  // tables, as DateIn produces.
  return kPeriodNames[static_cast<std::size_t>(date.reckoning)][date.period];
}
const PaddedName& WeekdayName(const ReckonedDate& date) {
  return kWeekdayNames[static_cast<std::size_t>(date.reckoning)][date.weekday];
}

// The keys of a JSON line, in the order of the TSV's columns.
constexpr std::string_view kJsonDate = "{\"date\":\"";
// Each key closes the previous string value's quote where it has one. Numeric members (year, yen,
// loa, day) open no quote, so the key after a number starts with a comma and the key before one
// ends with a colon.
constexpr std::string_view kJsonReckoning = "\",\"reckoning\":\"";
constexpr std::string_view kJsonYear = "\",\"year\":";
constexpr std::string_view kJsonYen = ",\"yen\":";
constexpr std::string_view kJsonLoa = ",\"loa\":";
constexpr std::string_view kJsonMonth = ",\"month\":\"";
constexpr std::string_view kJsonDay = "\",\"day\":";
constexpr std::string_view kJsonWeekday = ",\"weekday\":\"";
constexpr std::string_view kJsonDayWords = "\",\"day_words\":\"";
constexpr std::string_view kJsonYearWords = "\",\"year_words\":\"";
constexpr std::string_view kJsonDayNumerals = "\",\"day_numerals\":\"";
constexpr std::string_view kJsonYearNumerals = "\",\"year_numerals\":\"";
constexpr std::string_view kJsonDateEnd = "\"}";

}  // namespace

DateLines::DateLines(const DateLineOptions& options) : options_(options), speller_(options.base, options.switches) {
  // Today's conventions have their fast writer, as numerals has.
  NumeralConventions fast;
  // The fast writer is used only when the numeral conventions equal the defaults apart from
  // `marked`. Otherwise fastNumerals_ stays null and Numerals falls back to the general writer.
  fast.marked = options.numerals.marked;
  if (options.numerals == fast) fastNumerals_ = NumeralsWriterFor(options.base == OutputBase::Duodecimal, fast.marked);
}

DateResult<DateLines::Dated> DateLines::Prepare(std::string_view input, Day today) const {
  const DateResult<TypedDate> typed = ReadDate(input, options_.conventions, today);
  // Faults from reading or converting pass through unchanged.
  if (!typed.ok()) return typed.fault();
  const DateResult<ReckonedDate> date =
      DateIn(options_.reckoning.value_or(Reckoning::Gregorian), typed.value().day, options_.conventions);
  if (!date.ok()) return date.fault();
  // A date typed in a reckoning is read back to ours: the plain line is then its ISO date.
  const bool isoOnly = !options_.reckoning && typed.value().writtenIn && options_.output == DateOutput::Plain;
  return Dated{typed.value().day, date.value(), isoOnly};
}

// A uint32_t has at most ten decimal digits, so the ten bytes always hold it.
char* DateLines::Digits(std::uint32_t n, char* out) const { return std::to_chars(out, out + 10, n).ptr; }

char* DateLines::Words(std::uint32_t n, char* out) const {
  // Late words count in tens whatever the base; digits and numerals keep options_.base.
  if (options_.late) return out + late::WriteLate(n, options_.switches.Ar, out, options_.switches.HiFirst);
  return out + speller_.Write(n, out);
}

char* DateLines::Numerals(std::uint32_t n, char* out) const {
  if (fastNumerals_) return out + fastNumerals_(n, out);
  return out + WriteNumeralsText(n, false, options_.base == OutputBase::Duodecimal, options_.numerals, out);
}

template <DateLines::NumberWriter number>
char* DateLines::Year(const ReckonedDate& date, std::string_view split, char* out) const {
  // Only Imladris splits its year: the yén, then `split`, then the loa within that yén.
  if (date.reckoning != Reckoning::Imladris) return (this->*number)(static_cast<std::uint32_t>(date.year), out);
  out = (this->*number)(static_cast<std::uint32_t>(YenOfLoa(date.year)), out);
  out = Put(out, split);
  return (this->*number)(static_cast<std::uint32_t>(LoaInYen(date.year)), out);
}

template <DateLines::NumberWriter number>
char* DateLines::Phrase(const ReckonedDate& date, char* out) const {
  // Day 0 marks a day of its own. No number is written, so the phrase starts with the period's
  // name, as in "loëndë 2026".
  if (date.day != 0) out = Put((this->*number)(date.day, out), " ");
  out = Put(out, PeriodName(date));
  // For Imladris the year reads as ", yén 15 loa 10"; every other reckoning gets a plain blank
  // before the year.
  out = Put(out, date.reckoning == Reckoning::Imladris ? ", yén " : " ");
  return Year<number>(date, " loa ", out);
}

std::size_t DateLines::WritePhrase(const ReckonedDate& date, NumberForm form, char* const start) const {
  switch (form) {
    case NumberForm::Digits:
      return static_cast<std::size_t>(Phrase<&DateLines::Digits>(date, start) - start);
    case NumberForm::Words:
      return static_cast<std::size_t>(Phrase<&DateLines::Words>(date, start) - start);
    case NumberForm::Numerals:
      // Numerals breaks out to the return after the switch, so every path returns a length.
      break;
  }
  return static_cast<std::size_t>(Phrase<&DateLines::Numerals>(date, start) - start);
}

std::size_t DateLines::Write(const Dated& dated, char* const start) const {
  if (dated.isoOnly) return WriteIsoDate(dated.day, start);
  const ReckonedDate& date = dated.date;
  // An unnumbered day leaves its day columns empty in TSV, writes null in JSON, and is skipped in
  // the phrases.
  const bool numbered = date.day != 0;
  char* at = start;
  switch (options_.output) {
    case DateOutput::Plain:
      // "Eärenya, 28 Ringarë 2026: nertë otso Ringarë <the year's words>"
      at = Put(Put(at, WeekdayName(date)), ", ");
      // The plain line gives the phrase twice: once with digits after the weekday, then with words
      // after the colon.
      at = Put(Phrase<&DateLines::Digits>(date, at), ": ");
      at = Phrase<&DateLines::Words>(date, at);
      break;
    case DateOutput::Tsv:
      // The ten columns follow kDateTsvColumns in order: ISO date, reckoning, year, month, day,
      // weekday, day words, year words, day numerals, year numerals.
      at += WriteIsoDate(dated.day, at);
      at = Put(Put(Put(at, "\t"), RowOf(date.reckoning).key), "\t");
      at = Put(Year<&DateLines::Digits>(date, "/", at), "\t");
      at = Put(Put(at, PeriodName(date)), "\t");
      if (numbered) at = Digits(date.day, at);
      at = Put(Put(Put(at, "\t"), WeekdayName(date)), "\t");
      if (numbered) at = Words(date.day, at);
      at = Put(Year<&DateLines::Words>(date, " / ", Put(at, "\t")), "\t");
      if (numbered) at = Numerals(date.day, at);
      at = Year<&DateLines::Numerals>(date, " / ", Put(at, "\t"));
      break;
    case DateOutput::Json:
      at = Put(at, kJsonDate);
      at += WriteIsoDate(dated.day, at);
      at = Put(Put(Put(at, kJsonReckoning), RowOf(date.reckoning).key), kJsonYear);
      // "year" is the whole number of the year. Imladris adds its yén and the loa within it as two
      // more members.
      at = Digits(static_cast<std::uint32_t>(date.year), at);
      if (date.reckoning == Reckoning::Imladris) {
        at = Digits(static_cast<std::uint32_t>(YenOfLoa(date.year)), Put(at, kJsonYen));
        at = Digits(static_cast<std::uint32_t>(LoaInYen(date.year)), Put(at, kJsonLoa));
      }
      at = Put(Put(Put(at, kJsonMonth), PeriodName(date)), kJsonDay);
      at = numbered ? Digits(date.day, at) : Put(at, "null");
      at = Put(Put(Put(at, kJsonWeekday), WeekdayName(date)), kJsonDayWords);
      if (numbered) at = Words(date.day, at);
      at = Year<&DateLines::Words>(date, " / ", Put(at, kJsonYearWords));
      at = Put(at, kJsonDayNumerals);
      if (numbered) at = Numerals(date.day, at);
      at = Put(Year<&DateLines::Numerals>(date, " / ", Put(at, kJsonYearNumerals)), kJsonDateEnd);
      break;
  }
  // The length written, which kRoom bounds, with the names' padding included in that room.
  return static_cast<std::size_t>(at - start);
}

}  // namespace velkaro
