// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/date_view.hpp"

#include "dates/date_lines.hpp"

namespace velkaro {
namespace {

DateNumber NumberOf(DateNumberRole role, std::int32_t value, const NumberStyle& style) {
  // The signed value is taken as unsigned as it stands, and the spelling's digits and words are
  // then moved into the number.
  const auto n = static_cast<std::uint32_t>(value);
  Spelling spelling = SpellInStyle(n, style);
  return {role, n, std::move(spelling.digits), std::move(spelling.words)};
}

}  // namespace

const DateNumber* DatesView::Find(DateNumberRole role) const {
  // Returns the first number of the role, or null when the view has none: Year under Imladris, or
  // MonthDay on a day of its own.
  for (const DateNumber& number : numbers) {
    if (number.role == role) return &number;
  }
  return nullptr;
}

DateResult<DatesView> DescribeDate(Day day, const DateChoices& choices, const NumberStyle& style) {
  const DateResult<ReckonedDate> reckoned = DateIn(choices.reckoning, day, choices.conventions);
  // A reckoning's fault passes through unchanged, and nothing is spelled.
  if (!reckoned.ok()) return reckoned.fault();
  const ReckonedDate& date = reckoned.value();
  DatesView view{date, date.WeekdayName(), date.PeriodRow().name, {}};
  // A day of its own has day 0, so it gets no day number.
  if (date.day != 0) view.numbers.push_back(NumberOf(DateNumberRole::MonthDay, date.day, style));
  if (date.reckoning == Reckoning::Imladris) {
    // Imladris splits its year into the yén and the loa within it.
    view.numbers.push_back(NumberOf(DateNumberRole::Yen, YenOfLoa(date.year), style));
    view.numbers.push_back(NumberOf(DateNumberRole::Loa, LoaInYen(date.year), style));
  } else {
    view.numbers.push_back(NumberOf(DateNumberRole::Year, date.year, style));
  }
  return view;
}

std::string DateText(const DatesView& view, const NumberStyle& style) {
  DateLineOptions options;
  options.base = style.Base();
  options.switches = style.switches;
  options.numerals = style.numerals;
  options.late = style.late;
  const DateLines lines(options);
  // One buffer of kRoom bytes serves all three phrases. Each phrase is cut at the end WritePhrase
  // returns, so what a longer earlier phrase left behind never shows.
  std::string phrase(DateLines::kRoom, '\0');
  const auto written = [&](DateLines::NumberForm form) {
    return std::string(phrase.data(), lines.WritePhrase(view.date, form, phrase.data()));
  };
  return std::string(view.weekday) + ", " + written(DateLines::NumberForm::Digits) + "\n" +
         written(DateLines::NumberForm::Words) + "\n" + written(DateLines::NumberForm::Numerals);
}

}  // namespace velkaro
