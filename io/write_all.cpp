// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/write_all.hpp"

#include <unistd.h>

#include <cerrno>

namespace velkaro {

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    // A write cut short by a signal is retried. A write that returns 0 would loop forever, so it
    // counts as EIO. After a short write, the bytes taken are dropped and the rest is written.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace velkaro
