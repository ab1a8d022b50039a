// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/output_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

namespace velkaro {
namespace {

// Makes a folder append-only while it lives: files can be made in it, but no
// entry can be renamed or removed, so a save fails at its very last step,
// after the temporary file is written. Root is held to it too.
class AppendOnlyFolder {
 public:
  explicit AppendOnlyFolder(const QString& path)
      : fd_(open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY)) {
    if (fd_ < 0 || ioctl(fd_, FS_IOC_GETFLAGS, &flags_) != 0) {
      error_ = errno;
      return;
    }
    int appendOnly = flags_ | FS_APPEND_FL;
    if (ioctl(fd_, FS_IOC_SETFLAGS, &appendOnly) != 0) error_ = errno;
  }
  ~AppendOnlyFolder() {
    if (fd_ < 0) return;
    if (error_ == 0) ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
    close(fd_);
  }
  AppendOnlyFolder(const AppendOnlyFolder&) = delete;
  AppendOnlyFolder& operator=(const AppendOnlyFolder&) = delete;

  // 0 once the folder is append-only, else why it could not be made so.
  int Error() const { return error_; }

 private:
  int fd_;
  int flags_ = 0;
  int error_ = 0;
};

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(OutputFile, ASaveWhoseRenameFailsIsReportedWithItsReasonAndKeepsTheOldFile) {
  const QTemporaryDir dir;
  const QString path = dir.filePath("picture.png");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
  }
  {
    const AppendOnlyFolder folder(dir.path());
    if (folder.Error() != 0) {
      GTEST_SKIP() << "no append-only folders here (CAP_LINUX_IMMUTABLE, ext4 or like): "
                   << std::strerror(folder.Error());
    }
    const Result<void> written = WriteOutputFile(path, QByteArrayView("new bytes"));
    ASSERT_FALSE(written.ok()) << "a save that could not be renamed into place was reported as done";
    EXPECT_EQ(written.error().action, Error::Action::kWrite);
    EXPECT_EQ(written.error().path, path.toStdString());
    EXPECT_FALSE(written.error().reason.empty());
    EXPECT_EQ(Contents(path), "old bytes");
  }
}

}  // namespace
}  // namespace velkaro
