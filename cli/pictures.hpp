// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli's picture commands, draw and chart: the only ones that need
// QtGui, so they live in a module that the text commands never load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dates/dates.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "io/error.hpp"
#include "words/spell_options.hpp"

namespace velkaro {

enum class Paper { A4, Letter };

// What a calendar shows: a year of a reckoning, or one month of it.
struct CalendarRequest {
  Reckoning reckoning = Reckoning::Gregorian;
  std::int32_t year = 1;              // for Imladris the loa's number
  std::optional<std::uint8_t> month;  // its index among the reckoning's periods; none for every month
  DateConventions conventions;
  SpellOptions switches;  // of the year's words
  bool late = false;      // the year's words in the late system, in tens; its numerals keep the base
};

struct PictureRequest {
  std::string_view command;  // "draw", "chart" or "calendar"
  // The numbers as they were given: a cell shows the sign, and the digits,
  // numerals and words of the magnitude.
  std::vector<std::int64_t> cells;
  bool base12 = true;
  NumeralConventions conventions;  // the marks, the ring and the order
  double scale = 1;
  int columns = 4;
  Paper paper = Paper::A4;
  CalendarRequest calendar;
  std::string output;  // a file name as the system gives it; "-" is standard output
  std::string format;  // lower case; empty for the file's extension
  // Told of each cell a chart has painted, of how many; may be empty.
  std::function<void(std::size_t done, std::size_t total)> progress;
  // Told where the chart went when it is not the one file asked for; may be empty.
  std::function<void(const std::string& message)> note;
};

// Done, or the Error that kept it from being done: Error::Action::kRequest
// for what cannot be done as asked, a format it does not know, a chart's
// columns too narrow to read (the sentence names the most that fit) or pages
// that standard output cannot take; any other when the work failed.
// `outFd` is standard output.
Result<void> RunPictureCommand(const PictureRequest& request, int outFd);

using PictureRunner = Result<void> (*)(const PictureRequest& request, int outFd);

// The name of the module's PictureRunner, which points to RunPictureCommand:
// a variable, since a function of C linkage could not return a Result.
inline constexpr const char* kPictureRunnerSymbol = "velkaro_picture_runner";

}  // namespace velkaro
