// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli: spelling and reading Quenya numbers from the command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "cli/pictures.hpp"

namespace velkaro {

// Runs one command line (arguments[0] is the program) on the given standard
// input and output and returns the exit status: 0 on success, 1 when the
// work failed, 2 on bad usage; messages go to `err`, one line each. The
// picture commands run `pictures`, or the module beside the program. Where
// `err` is a terminal, a long chart shows its progress there on one line.
int RunCli(const std::vector<std::string>& arguments, int inFd, int outFd, std::ostream& err,
           PictureRunner pictures = nullptr, bool errIsTerminal = false);

}  // namespace velkaro
