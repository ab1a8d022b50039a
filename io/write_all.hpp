// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing to an open descriptor until every byte is taken. No Qt: the
// command line's text commands use it too.
#pragma once

#include <string_view>

namespace velkaro {

// Writes all of `bytes` to the open `fd`, again after a signal or a short
// write. Returns 0, or the error number (EIO for a write that takes nothing).
int WriteAll(int fd, std::string_view bytes);

}  // namespace velkaro
