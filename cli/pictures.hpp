// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli's picture commands, draw and chart: the only ones that need
// QtGui, so they live in a module that the text commands never load.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

enum class Paper { A4, Letter };

struct PictureRequest {
  std::string_view command;  // "draw" or "chart"
  std::vector<std::uint32_t> numbers;
  bool base12 = true;
  bool marked = true;
  double scale = 1;
  int columns = 4;
  Paper paper = Paper::A4;
  std::string output;  // a file name as the system gives it; "-" is standard output
};

// Returns 0, or 1 with the reason in `error`; `outFd` is standard output.
int RunPictureCommand(const PictureRequest& request, int outFd, std::string& error);

using PictureRunner = int (*)(const PictureRequest& request, int outFd, std::string& error);

// The name the module exports RunPictureCommand under.
inline constexpr const char* kPictureRunnerSymbol = "velkaro_run_picture_command";

}  // namespace velkaro
