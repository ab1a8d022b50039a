// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing a whole file so that nothing is lost on the way.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace velkaro {

// The file a write to `path` replaces: the target of a symbolic link, else
// `path` itself.
QString OutputTarget(const QString& path);

// Writes `bytes` to `path`. A regular file (or a new one) is replaced in one
// step, keeping its permissions; through a symbolic link the link stays and
// its target is replaced. A character device, FIFO or socket is written
// directly, never replaced. Anything else is refused. Returns the reason
// of a failure ("No space left on device"), nothing on success.
std::optional<QString> WriteOutputFile(const QString& path, QByteArrayView bytes);

// WriteAll with the reason of a failure, as WriteOutputFile gives it.
std::optional<QString> WriteToDescriptor(int fd, QByteArrayView bytes);

}  // namespace velkaro
