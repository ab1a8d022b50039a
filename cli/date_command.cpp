// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/date_command.hpp"

#include <ctime>

namespace velkaro::cli {

std::string_view DateFaultMessage(DateFault fault) {
  switch (fault) {
    case DateFault::OutOfRange:
      return "a year outside 1 to 9999";
    case DateFault::NoSuchDay:
      return "no such day";
    case DateFault::NotADate:
      // NotADate and any other value share the fallback message.
      break;
  }
  return "not a date";
}

Day LocalToday() {
  // The current time is broken into local fields; localtime_r fills the caller's `local`.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Without a local time, the date at Greenwich.
  if (localtime_r(&now, &local) == nullptr)
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
  return Day(std::chrono::year(local.tm_year + 1900) / std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)) /
             std::chrono::day(static_cast<unsigned>(local.tm_mday)));
}

}  // namespace velkaro::cli
