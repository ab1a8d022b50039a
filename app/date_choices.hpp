// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Dates window's choices, described once: the reckoning and the two
// conventions that tie the reckonings to our calendar. The settings file
// and the window take their keys, values and captions from these tables.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <string_view>

#include "dates/dates.hpp"
#include "dates/reckonings.hpp"

namespace velkaro {

struct DateChoices {
  Reckoning reckoning = Reckoning::Gregorian;
  DateConventions conventions;
  friend bool operator==(const DateChoices&, const DateChoices&) = default;
};

// The settings key of the reckoning; its values are kReckonings' keys.
inline constexpr std::string_view kReckoningSettingsKey = "Reckoning";

// The reckonings' names as the window shows them, in kReckonings' order, marked for translation.
inline constexpr std::array<const char*, kReckonings.size()> kReckoningCaptions = {
    QT_TRANSLATE_NOOP("velkaro::DatesDialog", "Gregorian calendar"),
    QT_TRANSLATE_NOOP("velkaro::DatesDialog", "Kings' Reckoning"),
    QT_TRANSLATE_NOOP("velkaro::DatesDialog", "Stewards' Reckoning"),
    QT_TRANSLATE_NOOP("velkaro::DatesDialog", "New Reckoning"),
    QT_TRANSLATE_NOOP("velkaro::DatesDialog", "Calendar of Imladris"),
};
static_assert(
    [] {
      for (std::size_t i = 0; i < kReckonings.size(); ++i) {
        if (kReckonings[i].name != std::string_view(kReckoningCaptions[i])) return false;
      }
      return true;
    }(),
    "the window names each reckoning as the help and the documentation do");

// One convention: its member, the days it may be (the default first), its settings key, and how the
// window asks for it and names each day.
struct DateConventionRow {
  std::uint8_t DateConventions::*member;
  const std::array<std::uint8_t, 2>* days;
  std::string_view settingsKey;
  const char* objectName;
  const char* caption;  // the label, with its access key
  const char* dayName;  // "%1 December"
  bool (*appliesTo)(Reckoning);
};

inline constexpr std::array<DateConventionRow, 2> kDateConventionRows = {{
    {&DateConventions::yestareInDecember, &kYestareDays, "YestareInDecember", "cbYestare",
     QT_TRANSLATE_NOOP("velkaro::DatesDialog", "The &Kings' year begins on"),
     QT_TRANSLATE_NOOP("velkaro::DatesDialog", "%1 December"),
     [](Reckoning r) { return r == Reckoning::Kings || r == Reckoning::Stewards || r == Reckoning::New; }},
    {&DateConventions::imladrisEpochInMarch, &kImladrisEpochDays, "ImladrisEpochInMarch", "cbImladrisEpoch",
     QT_TRANSLATE_NOOP("velkaro::DatesDialog", "&Loa 1 of Imladris began on"),
     QT_TRANSLATE_NOOP("velkaro::DatesDialog", "%1 March of the year 1"),
     [](Reckoning r) { return r == Reckoning::Imladris; }},
}};

static_assert(
    [] {
      const DateConventions defaults;
      for (const DateConventionRow& row : kDateConventionRows) {
        if ((*row.days)[0] != defaults.*row.member) return false;
      }
      return true;
    }(),
    "each convention's first day is its default");

}  // namespace velkaro
