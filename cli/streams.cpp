// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/streams.hpp"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "io/write_all.hpp"

namespace velkaro {
namespace {

// Would a read of `fd` return at once? Files always do; a pipe or terminal only with data waiting.
bool ReadyToRead(int fd) {
  pollfd request{fd, POLLIN, 0};
  int ready;
  do {
    ready = poll(&request, 1, 0);
  } while (ready < 0 && errno == EINTR);
  return ready != 0;  // an error shows itself in the read
}

}  // namespace

StreamError::StreamError(std::string_view what, std::string_view stream, int error)
    : std::runtime_error(std::string(what) + " " + std::string(stream) + ": " + std::strerror(error)) {}

namespace {

// Grows `buffer` to `capacity` bytes, keeping the first `keep`.
void Grow(std::unique_ptr<char[]>& buffer, std::size_t keep, std::size_t capacity) {
  auto grown = std::make_unique_for_overwrite<char[]>(capacity);
  std::memcpy(grown.get(), buffer.get(), keep);
  buffer = std::move(grown);
}

}  // namespace

OutputStream::OutputStream(int fd, std::string name)
    : fd_(fd),
      terminal_(isatty(fd) == 1),
      name_(std::move(name)),
      buffer_(std::make_unique_for_overwrite<char[]>(kBlock)),
      capacity_(kBlock) {}

char* OutputStream::ReserveAfterFlush(std::size_t size) {
  Flush();
  if (capacity_ < size) {
    Grow(buffer_, 0, size);
    capacity_ = size;
  }
  return buffer_.get();
}

void OutputStream::Append(std::string_view text) {
  std::memcpy(Reserve(text.size()), text.data(), text.size());
  used_ += text.size();
}

void OutputStream::AppendLine(std::string_view text) {
  AppendLine(text.size(),
             [text](char* at) { return static_cast<std::size_t>(std::copy(text.begin(), text.end(), at) - at); });
}

void OutputStream::Flush() {
  const int error = WriteAll(fd_, std::string_view(buffer_.get(), used_));
  used_ = 0;  // what could not be written is dropped: the run fails on this error
  if (error != 0) throw StreamError("cannot write", name_, error);
}

LineReader::LineReader(int fd, OutputStream& pending, char delimiter, std::size_t block, std::size_t longest)
    : fd_(fd),
      pending_(pending),
      delimiter_(delimiter),
      longest_(longest),
      buffer_(std::make_unique_for_overwrite<char[]>(block)),
      capacity_(block) {}

void LineReader::SkipByteOrderMark() {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  const auto held = [this] { return std::string_view(buffer_.get() + begin_, end_ - begin_); };
  while (held().size() < kMark.size() && kMark.starts_with(held()) && Fill()) {
  }
  if (held().starts_with(kMark)) begin_ += kMark.size();
}

std::optional<std::string_view> LineReader::NextAcrossBlocks() {
  std::size_t searched = end_ - begin_;  // bytes after begin_ known to hold no newline
  while (searched <= longest_ && Fill()) {
    const char* begin = buffer_.get() + begin_;
    if (const void* newline = std::memchr(begin + searched, delimiter_, end_ - begin_ - searched)) {
      return TakeLine(static_cast<std::size_t>(static_cast<const char*>(newline) - begin), 1);
    }
    searched = end_ - begin_;
  }
  if (searched > longest_) return CutLine();
  if (begin_ == end_) return std::nullopt;
  return TakeLine(end_ - begin_, 0);
}

// A line past `longest_` bytes: its start kept, the rest read block by block and dropped.
std::string_view LineReader::CutLine() {
  cut_.assign(buffer_.get() + begin_, longest_ + 1);
  std::size_t length = end_ - begin_;
  begin_ = end_;
  while (Fill()) {
    const char* begin = buffer_.get() + begin_;
    if (const void* newline = std::memchr(begin, delimiter_, end_ - begin_)) {
      const auto rest = static_cast<std::size_t>(static_cast<const char*>(newline) - begin);
      length += rest;
      begin_ += rest + 1;
      break;
    }
    length += end_ - begin_;
    begin_ = end_;
  }
  ++lines_;
  cutLine_ = lines_;
  cutLength_ = length;
  return cut_;
}

// Reads the next block after what is left of the last one; false at the end.
bool LineReader::Fill() {
  if (ended_) return false;
  std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  if (end_ == capacity_) {  // a line longer than a block
    Grow(buffer_, end_, 2 * capacity_);
    capacity_ *= 2;
  }
  if (pending_.Holds() && !ReadyToRead(fd_)) pending_.Flush();
  for (;;) {
    const ssize_t n = read(fd_, buffer_.get() + end_, capacity_ - end_);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw StreamError("cannot read", "standard input", errno);
    ended_ = n == 0;
    end_ += static_cast<std::size_t>(n);
    return !ended_;
  }
}

}  // namespace velkaro
