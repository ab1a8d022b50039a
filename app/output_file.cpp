/*
 * Writes a byte buffer to a path and gives nothing on success or a readable reason on failure.
 * WriteOutputFile resolves a symlink, stats the target, and chooses the route: character devices,
 * pipes and sockets are written straight through, directories and other special files are refused,
 * and regular or not yet existing files are replaced in one step through QSaveFile.
 */
#include "app/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace velkaro {
namespace {

QString Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Devices and pipes take the bytes as they come: a rename onto one would replace it by a file.
std::optional<QString> WriteDirectly(const QString& path, QByteArrayView bytes) {
  const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return Reason(errno);
  qsizetype written = 0;
  while (written < bytes.size()) {
    // Write may take fewer bytes than asked, so loop until all are written; EINTR retries, and a
    // zero return counts as EIO.
    const ssize_t n = write(fd, bytes.data() + written, static_cast<std::size_t>(bytes.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : EIO;
      close(fd);
      return Reason(error);
    }
    written += n;
  }
  if (close(fd) != 0) return Reason(errno);
  return std::nullopt;
}

}  // namespace

std::optional<QString> WriteOutputFile(const QString& path, QByteArrayView bytes) {
  const QFileInfo info(path);
  // The link is resolved so that QSaveFile's rename replaces the file it points to, not the link
  // itself.
  const QString target = info.isSymLink() ? info.symLinkTarget() : path;
  struct stat status {};
  if (stat(QFile::encodeName(target).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
    if (S_ISCHR(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode)) {
      return WriteDirectly(target, bytes);
    }
    return S_ISDIR(status.st_mode) ? Reason(EISDIR) : QStringLiteral("not a file, device or pipe");
  }
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace velkaro
