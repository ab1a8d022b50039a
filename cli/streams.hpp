// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Standard input and output in large blocks: millions of lines go through
// in a few system calls, and every failed read or write is reported.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velkaro {

// A read or write that failed: "cannot write standard output: No space left on device".
class StreamError : public std::runtime_error {
 public:
  StreamError(std::string_view what, std::string_view stream, int error);
};

class OutputStream {
 public:
  static constexpr std::size_t kBlock = 1 << 17;

  // `name` is how messages call the stream ("standard output").
  explicit OutputStream(int fd, std::string name = "standard output");

  // What ends each line: a newline, or NUL for records (-z).
  void EndLinesWith(char terminator) { terminator_ = terminator; }

  // A place for up to `size` bytes, then Commit the bytes actually written
  // there. Inline while the block has room, as for every line but a few.
  char* Reserve(std::size_t size) {
    return capacity_ - used_ >= size ? buffer_.get() + used_ : ReserveAfterFlush(size);
  }
  void Commit(std::size_t size) { used_ += size; }
  // A line of at most `room` bytes, which `write` puts at the place it is given and whose length it
  // returns; the line's end follows.
  template <typename Write>
  void AppendLine(std::size_t room, Write write) {
    char* const at = Reserve(room + 1);
    const std::size_t length = write(at);
    at[length] = terminator_;
    Commit(length + 1);
  }
  void AppendLine(std::string_view text);
  void Append(std::string_view text);
  void Append(char c) {
    *Reserve(1) = c;
    ++used_;
  }

  // Writes all that is held; throws StreamError when the system refuses it.
  void Flush();
  bool Holds() const { return used_ != 0; }
  bool IsTerminal() const { return terminal_; }
  int Descriptor() const { return fd_; }

 private:
  char* ReserveAfterFlush(std::size_t size);

  int fd_;
  bool terminal_;
  std::string name_;
  char terminator_ = '\n';
  // Not cleared: only the bytes that lines touch cost a page.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
};

class LineReader {
 public:
  static constexpr std::size_t kBlock = 1 << 17;

  // Lines of `fd`, each ending in `delimiter` (a newline, or NUL for
  // records); `pending` is flushed before any read that would wait, so
  // that someone typing gets each answer before typing the next line. A
  // line longer than `longest` bytes is given as its first longest + 1, and
  // the rest is read past unkept, so that no line costs more memory.
  LineReader(int fd, OutputStream& pending, char delimiter = '\n', std::size_t block = kBlock,
             std::size_t longest = std::numeric_limits<std::size_t>::max() - 1);

  // Before the first line: a UTF-8 byte-order mark that starts the input is no part of it.
  void SkipByteOrderMark();

  // The next line without its "\n" or "\r\n" (or its NUL); the last one may
  // lack its end. The view lasts until the next call. Inline for a line
  // already in the block, since that is every line but a few in a million.
  std::optional<std::string_view> Next() {
    const char* begin = buffer_.get() + begin_;
    if (const std::size_t length = ShortLineLength(begin, end_ - begin_); length != kNoNewline) {
      return TakeLine(length, 1);
    }
    if (const void* newline = std::memchr(begin, delimiter_, end_ - begin_)) {
      return TakeLine(static_cast<std::size_t>(static_cast<const char*>(newline) - begin), 1);
    }
    return NextAcrossBlocks();
  }

  // How many lines Next has given: the number of the last one.
  std::size_t LineNumber() const { return lines_; }
  // The length of the last line that Next gave, when it was cut; 0 otherwise.
  std::size_t CutLength() const { return cutLine_ == lines_ ? cutLength_ : 0; }

 private:
  static constexpr std::size_t kNoNewline = std::numeric_limits<std::size_t>::max();

  // Where the first newline of the `size` bytes at `text` is, when it is among
  // the first 16: one vector compare, where a call to memchr would cost more
  // than the search on the short lines of numbers.
  std::size_t ShortLineLength(const char* text, std::size_t size) const {
#if defined(__SSE2__)
    if (size >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
      const auto newlines = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, delimiters_)));
      if (newlines != 0) return static_cast<std::size_t>(std::countr_zero(newlines));
    }
#else
    (void)text, (void)size;
#endif
    return kNoNewline;
  }

  // The `length` bytes at begin_ without a last CR, and begin_ past them and
  // their `newline` byte (none for a last line without one).
  std::string_view TakeLine(std::size_t length, std::size_t newline) {
    std::string_view line(buffer_.get() + begin_, length);
    begin_ += length + newline;
    ++lines_;
    if (delimiter_ == '\n' && line.ends_with('\r')) line.remove_suffix(1);
    return line;
  }
  std::optional<std::string_view> NextAcrossBlocks();
  std::string_view CutLine();
  bool Fill();

  int fd_;
  OutputStream& pending_;
  char delimiter_;
#if defined(__SSE2__)
  __m128i delimiters_ = _mm_set1_epi8(delimiter_);  // one in each byte, for the vector compare
#endif
  std::size_t lines_ = 0;
  std::size_t longest_;
  std::string cut_;  // the kept start of a line that was cut
  std::size_t cutLine_ = 0;
  std::size_t cutLength_ = 0;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace velkaro
