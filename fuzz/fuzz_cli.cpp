// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli's RunCli in process, with random commands, options, arguments
// and standard input: exit status 0, 1 or 2 only, and with --invalid=fail or
// warn as many lines of output as lines of standard input.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.hpp"
#include "words/text.hpp"

namespace {

constexpr std::array<const char*, 8> kCommands = {"spell", "read", "numerals", "draw", "chart", "help", "", "sp"};
constexpr std::array<const char*, 36> kOptions = {"--short",
                                                  "--toldo",
                                                  "--quaine",
                                                  "--yunque",
                                                  "--ar",
                                                  "--hi-first",
                                                  "--tsv",
                                                  "--json",
                                                  "--plain",
                                                  "--base=10",
                                                  "--base=12",
                                                  "--base",
                                                  "--invalid=abort",
                                                  "--invalid=fail",
                                                  "--invalid=warn",
                                                  "--invalid=ignore",
                                                  "--invalid",
                                                  "-z",
                                                  "--zero-terminated",
                                                  "--scale=2",
                                                  "--columns=3",
                                                  "--paper=letter",
                                                  "--format=svg",
                                                  "--format=png",
                                                  "-o",
                                                  "-",
                                                  "--help",
                                                  "-h",
                                                  "--version",
                                                  "--",
                                                  "--h",
                                                  "--p",
                                                  "--inv=f",
                                                  "--scale",
                                                  "-zo",
                                                  "x.pdf"};

// A range longer than this would run for minutes; such inputs are passed by.
constexpr std::int64_t kLongestRange = 100000;

bool HasLongRange(const std::vector<std::string>& arguments) {
  return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
    const std::size_t dots = argument.find("..");
    if (dots == std::string::npos) return false;
    const std::int64_t first = velkaro::WholeNumberOfText(std::string_view(argument).substr(0, dots));
    const std::int64_t last = velkaro::WholeNumberOfText(std::string_view(argument).substr(dots + 2));
    if (first == velkaro::kNotWholeNumber || last == velkaro::kNotWholeNumber) return false;
    return first > last ? first - last > kLongestRange : last - first > kLongestRange;
  });
}

// The pictures are not drawn: the request is only looked at.
velkaro::Result<void> NoPictures(const velkaro::PictureRequest& request, int) {
  if (request.cells.empty()) __builtin_trap();
  return {};
}

int FileWith(std::string_view contents) {
  const int fd = memfd_create("fuzz", 0);
  if (fd < 0 || write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size())) __builtin_trap();
  lseek(fd, 0, SEEK_SET);
  return fd;
}

// Counts records ended by `end` in text taken a piece at a time: a range of
// millions of numbers is a legitimate answer of hundreds of megabytes, which
// the target must not keep.
class RecordCounter {
 public:
  explicit RecordCounter(char end) : end_(end), last_(end) {}
  void Add(std::string_view piece) {
    if (piece.empty()) return;
    ends_ += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), end_));
    last_ = piece.back();
  }
  // The records, the last one counted even without its end.
  std::size_t Records() const { return ends_ + (last_ != end_); }

 private:
  char end_;
  char last_;
  std::size_t ends_ = 0;
};

std::size_t RecordsIn(std::string_view text, char end) {
  RecordCounter counter(end);
  counter.Add(text);
  return counter.Records();
}

// The records written to `fd`, read back a block at a time.
std::size_t RecordsIn(int fd, char end) {
  RecordCounter counter(end);
  lseek(fd, 0, SEEK_SET);
  std::array<char, 65536> block;
  for (ssize_t n; (n = read(fd, block.data(), block.size())) > 0;)
    counter.Add(std::string_view(block.data(), static_cast<std::size_t>(n)));
  return counter.Records();
}

// Every message is about an invalid line of standard input: no usage error.
bool OnlyInvalidLines(const std::string& err) {
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("velkaro-cli: line ")) return false;
    if (line.find(": invalid number: '") == std::string::npos && line.find(": not a number: '") == std::string::npos) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::string command = provider.PickValueInArray(kCommands);
  std::vector<std::string> arguments{"velkaro-cli"};
  if (!command.empty()) arguments.push_back(command);
  const int options = provider.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < options; ++i) arguments.emplace_back(provider.PickValueInArray(kOptions));
  const int operands = provider.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < operands; ++i) arguments.push_back(provider.ConsumeRandomLengthString(64));
  const std::string input = provider.ConsumeRemainingBytesAsString();
  if (HasLongRange(arguments)) return 0;

  const int in = FileWith(input);
  const int out = FileWith({});
  std::ostringstream err;
  const int status = velkaro::RunCli(arguments, in, out, err, NoPictures);
  close(in);
  if (status != 0 && status != 1 && status != 2) __builtin_trap();

  // With fail or warn, every line of standard input has its line of output.
  const auto has = [&](std::string_view option) {
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
  };
  // The mode the last --invalid=... gives (--inv=f is one too).
  const auto last = std::find_if(arguments.rbegin(), arguments.rend(),
                                 [](const std::string& argument) { return argument.starts_with("--inv"); });
  const std::string mode = last == arguments.rend() ? "" : last->substr(last->find('=') + 1);
  const bool aligned =
      !mode.empty() && (std::string_view("fail").starts_with(mode) || std::string_view("warn").starts_with(mode));
  // Standard input alone, and no help instead of the work ("--h" is --help where no --hi-first competes).
  const bool linesOnly = (command == "spell" || command == "read" || command == "numerals") &&
                         arguments.size() == 2 + static_cast<std::size_t>(options) && !has("--invalid") &&
                         !has("--base") && !has("--scale") && !has("-o") && !has("-zo") &&  // each takes the next word
                         !has("--") && !has("-") && !has("x.pdf") && !has("--help") && !has("-h") && !has("--h") &&
                         !has("--version");
  if (aligned && linesOnly && OnlyInvalidLines(err.str()) && status != 1) {
    const char end = has("-z") || has("--zero-terminated") ? '\0' : '\n';
    if (RecordsIn(out, end) != RecordsIn(input, end)) __builtin_trap();
  }
  close(out);
  return 0;
}
