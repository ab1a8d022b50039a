// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/date_view.hpp"

#include "glyphs/numerals_writer.hpp"

namespace velkaro {
namespace {

DateNumber NumberOf(DateNumberRole role, std::int32_t value, const NumberStyle& style) {
  const auto n = static_cast<std::uint32_t>(value);
  Spelling spelling = SpellInStyle(n, style);
  std::string numerals = NumeralsText(n, false, style.base12, style.numerals);
  return {role, n, std::move(spelling.digits), std::move(spelling.words), std::move(numerals)};
}

// "4 Víressë 2027", "loëndë 2026", "53 coirë, yén 15 loa 10", each number as `form` writes it.
template <typename Form>
std::string Phrase(const DatesView& view, Form form) {
  std::string phrase;
  if (const DateNumber* day = view.Find(DateNumberRole::MonthDay)) phrase += form(*day) + " ";
  phrase += view.period;
  if (const DateNumber* year = view.Find(DateNumberRole::Year)) return phrase + " " + form(*year);
  return phrase + ", yén " + form(*view.Find(DateNumberRole::Yen)) + " loa " + form(*view.Find(DateNumberRole::Loa));
}

}  // namespace

const DateNumber* DatesView::Find(DateNumberRole role) const {
  for (const DateNumber& number : numbers) {
    if (number.role == role) return &number;
  }
  return nullptr;
}

DateResult<DatesView> DescribeDate(Day day, const DateChoices& choices, const NumberStyle& style) {
  const DateResult<ReckonedDate> reckoned = DateIn(choices.reckoning, day, choices.conventions);
  if (!reckoned.ok()) return reckoned.fault();
  const ReckonedDate& date = reckoned.value();
  DatesView view{date, date.WeekdayName(), date.PeriodRow().name, {}};
  if (date.day != 0) view.numbers.push_back(NumberOf(DateNumberRole::MonthDay, date.day, style));
  if (date.reckoning == Reckoning::Imladris) {
    view.numbers.push_back(NumberOf(DateNumberRole::Yen, YenOfLoa(date.year), style));
    view.numbers.push_back(NumberOf(DateNumberRole::Loa, LoaInYen(date.year), style));
  } else {
    view.numbers.push_back(NumberOf(DateNumberRole::Year, date.year, style));
  }
  return view;
}

std::string DateText(const DatesView& view) {
  const std::string digits =
      std::string(view.weekday) + ", " + Phrase(view, [](const DateNumber& n) { return std::to_string(n.value); });
  return digits + "\n" + Phrase(view, [](const DateNumber& n) { return n.words; }) + "\n" +
         Phrase(view, [](const DateNumber& n) { return n.numerals; });
}

}  // namespace velkaro
