// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed dates: reading never fails whatever the bytes, and a date read is a
// day of the years 1 to 9999 whose date in every reckoning leads back to it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dates/dates.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkaro;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The first byte chooses the conventions, so that both of each are read.
  const DateConventions conventions{kYestareDays[size > 0 && (data[0] & 1)],
                                    kImladrisEpochDays[size > 0 && (data[0] & 2)]};
  const DateResult<TypedDate> read = ReadDate(text, conventions, Day(std::chrono::days(20804)));
  if (!read.ok()) return 0;
  char iso[kIsoDateSize];
  if (WriteIsoDate(read.value().day, iso) != kIsoDateSize) __builtin_trap();
  for (const ReckoningRow& row : kReckonings) {
    const DateResult<ReckonedDate> date = DateIn(row.reckoning, read.value().day, conventions);
    if (!date.ok()) {
      // Only a reckoning's year past the range keeps a day of ours from it.
      if (date.fault() != DateFault::OutOfRange) __builtin_trap();
      continue;
    }
    const DateResult<Day> back = DayOf(date.value(), conventions);
    if (!back.ok() || back.value() != read.value().day) __builtin_trap();
  }
  return 0;
}
