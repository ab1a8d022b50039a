// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a whole file so that nothing is lost on the way.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <string_view>

#include "io/error.hpp"

namespace velkaro {

// The file a write to `path` replaces: the target of a symbolic link, else
// `path` itself.
QString OutputTarget(const QString& path);

// Writes `bytes` to `path`. A regular file (or a new one) is replaced in one
// step, keeping its permissions; through a symbolic link the link stays and
// its target is replaced. A character device, FIFO or socket is written
// directly, never replaced. Anything else is refused. A failure is a
// kWrite of `path`, with the system's reason ("No space left on device").
Result<void> WriteOutputFile(const QString& path, QByteArrayView bytes);

// As WriteOutputFile, with the bytes that `write` gives to the descriptor it
// is handed, in as many pieces as it likes, so that a large file is never held
// whole; `write` returns 0, or the errno of the write that failed.
Result<void> WriteOutputFile(const QString& path, const std::function<int(int fd)>& write);

// WriteAll to an open descriptor, a failure reported as a kWrite of `name`.
Result<void> WriteToDescriptor(int fd, std::string_view name, QByteArrayView bytes);

}  // namespace velkaro
