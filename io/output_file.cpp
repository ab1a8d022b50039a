// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "io/write_all.hpp"

namespace velkaro {
namespace {

std::string_view AsView(QByteArrayView bytes) { return {bytes.data(), static_cast<std::size_t>(bytes.size())}; }

std::string Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)).toStdString(); }

// Devices and pipes take the bytes as they come: a rename onto one would replace it by a file.
// Returns the reason of a failure, empty on success.
std::string WriteDirectly(const QString& path, const std::function<int(int fd)>& write) {
  const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return Reason(errno);
  if (const int error = write(fd)) {
    close(fd);
    return Reason(error);
  }
  if (close(fd) != 0) return Reason(errno);
  return {};
}

// The reason WriteOutputFile fails, empty on success.
std::string WriteFileReason(const QString& path, const std::function<int(int fd)>& write) {
  const QString target = OutputTarget(path);
  const QByteArray name = QFile::encodeName(target);
  struct stat status {};
  const bool exists = stat(name.constData(), &status) == 0;
  if (exists && !S_ISREG(status.st_mode)) {
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
      return WriteDirectly(target, write);
    }
    return S_ISDIR(status.st_mode) ? Reason(EISDIR) : "not a file, device or pipe";
  }
  // A file its user may not write is kept, though its folder would let a rename replace it; the
  // system's reason ("Permission denied") rather than QSaveFile's sentence, which names the path again.
  if (exists && faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) return Reason(errno);
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString().toStdString();
  // Every byte through our own loop, with its reason: a buffered QSaveFile
  // writes a small file only at commit, and a write that fails there (a full
  // disk, the largest file allowed) still commits, leaving the file cut short.
  if (const int error = write(file.handle())) return Reason(error);  // discarded, not committed
  if (!file.commit()) return file.errorString().toStdString();
  return {};
}

}  // namespace

QString OutputTarget(const QString& path) {
  const QFileInfo info(path);
  return info.isSymLink() ? info.symLinkTarget() : path;
}

Result<void> WriteOutputFile(const QString& path, QByteArrayView bytes) {
  return WriteOutputFile(path, [bytes](int fd) { return WriteAll(fd, AsView(bytes)); });
}

Result<void> WriteOutputFile(const QString& path, const std::function<int(int fd)>& write) {
  std::string reason = WriteFileReason(path, write);
  if (reason.empty()) return {};
  return Error{Error::Action::kWrite, path.toStdString(), std::move(reason)};
}

Result<void> WriteToDescriptor(int fd, std::string_view name, QByteArrayView bytes) {
  if (const int error = WriteAll(fd, AsView(bytes)))
    return Error{Error::Action::kWrite, std::string(name), Reason(error)};
  return {};
}

}  // namespace velkaro
