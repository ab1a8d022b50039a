// Standard input and output in large blocks: millions of lines go through
// in a few system calls, and every failed read or write is reported.
#pragma once

#include <cstddef>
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
  static constexpr std::size_t kBlock = 1 << 20;

  // `name` is how messages call the stream ("standard output").
  explicit OutputStream(int fd, std::string name = "standard output");

  // A place for up to `size` bytes, then Commit the bytes actually written there.
  char* Reserve(std::size_t size);
  void Commit(std::size_t size) { used_ += size; }
  void Append(std::string_view text);
  void Append(char c) { *Reserve(1) = c; ++used_; }

  // Writes all that is held; throws StreamError when the system refuses it.
  void Flush();
  bool Holds() const { return used_ != 0; }
  int Descriptor() const { return fd_; }

 private:
  int fd_;
  std::string name_;
  // Not cleared: only the bytes that lines touch cost a page.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t used_ = 0;
};

class LineReader {
 public:
  static constexpr std::size_t kBlock = 1 << 20;

  // Lines of `fd`; `pending` is flushed before any read that would wait, so
  // that someone typing gets each answer before typing the next line.
  LineReader(int fd, OutputStream& pending, std::size_t block = kBlock);

  // The next line without its "\n" or "\r\n"; the last one may lack its
  // newline. The view lasts until the next call.
  std::optional<std::string_view> Next();

 private:
  bool Fill();

  int fd_;
  OutputStream& pending_;
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
};

}  // namespace velkaro
