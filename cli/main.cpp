// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli: spelling and reading Quenya numbers from the command line.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.hpp"

int main(int argc, char* argv[]) {
  // No Qt at all: each run of a text command is one process of a script,
  // and loading QtCore would be most of a short run.
  return velkaro::RunCli(std::vector<std::string>(argv, argv + argc), STDIN_FILENO, STDOUT_FILENO, std::cerr, nullptr,
                         isatty(STDERR_FILENO) == 1);
}
