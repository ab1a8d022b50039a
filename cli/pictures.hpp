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

#include "glyphs/numeral_conventions.hpp"

namespace velkaro {

enum class Paper { A4, Letter };

// A number to draw, or an input that is none (with --invalid=fail, warn or
// ignore), which draw leaves blank and a chart shows as it was typed.
struct PictureCell {
  std::uint64_t n = 0;
  std::optional<std::string> invalid;
};

struct PictureRequest {
  std::string_view command;  // "draw" or "chart"
  std::vector<PictureCell> cells;
  bool base12 = true;
  NumeralConventions conventions;  // the marks, the ring and the order
  double scale = 1;
  int columns = 4;
  Paper paper = Paper::A4;
  std::string output;  // a file name as the system gives it; "-" is standard output
  std::string format;  // lower case; empty for the file's extension
  // Told of each cell a chart has painted, of how many; may be empty.
  std::function<void(std::size_t done, std::size_t total)> progress;
};

// Returns 0, or with the reason in `error` 1 when the work failed or 2 for
// a format it does not know or a chart's columns too narrow to read (the
// message names the most that fit); `outFd` is standard output.
int RunPictureCommand(const PictureRequest& request, int outFd, std::string& error);

using PictureRunner = int (*)(const PictureRequest& request, int outFd, std::string& error);

// The name the module exports RunPictureCommand under.
inline constexpr const char* kPictureRunnerSymbol = "velkaro_run_picture_command";

}  // namespace velkaro
