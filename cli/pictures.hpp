// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli's picture commands, draw and chart: the only ones that need
// QtGui, so they live in a module that the text commands never load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs/numeral_conventions.hpp"

namespace velkaro {

enum class Paper { A4, Letter };

struct PictureRequest {
  std::string_view command;  // "draw" or "chart"
  // The numbers as they were given: a cell shows the sign, and the digits,
  // numerals and words of the magnitude.
  std::vector<std::int64_t> cells;
  bool base12 = true;
  NumeralConventions conventions;  // the marks, the ring and the order
  double scale = 1;
  int columns = 4;
  Paper paper = Paper::A4;
  std::string output;  // a file name as the system gives it; "-" is standard output
  std::string format;  // lower case; empty for the file's extension
  // Told of each cell a chart has painted, of how many; may be empty.
  std::function<void(std::size_t done, std::size_t total)> progress;
  // Told where the chart went when it is not the one file asked for; may be empty.
  std::function<void(const std::string& message)> note;
};

// Returns 0, or with the reason in `error` 1 when the work failed or 2 for
// a format it does not know or a chart's columns too narrow to read (the
// message names the most that fit); `outFd` is standard output.
int RunPictureCommand(const PictureRequest& request, int outFd, std::string& error);

using PictureRunner = int (*)(const PictureRequest& request, int outFd, std::string& error);

// The name the module exports RunPictureCommand under.
inline constexpr const char* kPictureRunnerSymbol = "velkaro_run_picture_command";

}  // namespace velkaro
