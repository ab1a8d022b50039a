// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What velkaro-cli's commands take: each argument or line of standard input,
// the numbers and ranges in them, and what --invalid says of those they cannot take.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.hpp"
#include "cli/streams.hpp"
#include "words/text.hpp"

namespace velkaro::cli {

// An input in quotes for a message, as coreutils quotes it: control
// characters, backslashes and quotes escaped, and bytes that are no UTF-8
// in octal, so that any input stays one line.
std::string Quoted(std::string_view text);

// An input that is invalid, with the exit status 2: "abort" stops the
// run at once, the others write it in its place and go on.
struct InvalidInputError {
  std::string message;
};

enum class InvalidMode : std::size_t { Abort, Fail, Warn, Ignore };
constexpr std::array<std::string_view, 4> kInvalidModes = {"abort", "fail", "warn", "ignore"};

// What every command does with the inputs it cannot take, by --invalid.
class InvalidInputs {
 public:
  InvalidInputs(const Invocation& invocation, OutputStream& out, std::ostream& err)
      : mode_(static_cast<InvalidMode>(ChooseValue(invocation, "invalid", kInvalidModes, 0))), out_(out), err_(err) {}

  // "invalid number" for `text`, the input on standard input's line `line`,
  // or an argument (0). Returns when the input is to be written in its place.
  void Report(std::string_view what, std::string_view text, std::size_t line) {
    failed_ = true;
    if (mode_ == InvalidMode::Ignore) return;
    const std::string message =
        (line == 0 ? std::string() : "line " + std::to_string(line) + ": ") + std::string(what) + ": " + Quoted(text);
    if (mode_ == InvalidMode::Abort) {
      out_.Flush();  // what was written before stays written
      throw InvalidInputError{message};
    }
    err_ << "velkaro-cli: " + message + "\n";
  }

  int Status() const { return failed_ && mode_ == InvalidMode::Fail ? 2 : 0; }

 private:
  InvalidMode mode_;
  OutputStream& out_;
  std::ostream& err_;
  bool failed_ = false;
};

// Feeds each argument, or each line of standard input, to `each` with its
// line number (0 for an argument).
template <typename Each>
void ForEachInput(const std::vector<std::string>& inputs, LineReader& lines, const Each& each) {
  if (inputs.empty()) {
    while (const auto line = lines.Next()) each(*line, lines.LineNumber());
    return;
  }
  for (const std::string& input : inputs) each(std::string_view(input), std::size_t{0});
}

// Feeds each number to `each`: of each argument, a number
// or an inclusive range "A..B" (counting up or down, through zero), or of
// each line of standard input, a number. An input that is neither is
// reported and given to `invalid` (whose output keeps the lines aligned).
template <typename Each, typename Invalid>
void ForEachNumber(const std::vector<std::string>& inputs, LineReader& lines, InvalidInputs& invalids, const Each& each,
                   const Invalid& invalid) {
  ForEachInput(inputs, lines, [&](std::string_view text, std::size_t line) {
    if (const std::int64_t n = WholeNumberOfText(text); n != kNotWholeNumber) {
      each(n);
      return;
    }
    const std::size_t dots = line == 0 ? text.find("..") : std::string_view::npos;
    if (dots == std::string_view::npos) {
      invalids.Report("invalid number", text, line);
      return invalid(text);
    }
    const std::int64_t first = WholeNumberOfText(text.substr(0, dots));
    const std::int64_t last = WholeNumberOfText(text.substr(dots + 2));
    if (first == kNotWholeNumber || last == kNotWholeNumber) {
      invalids.Report("invalid range", text, line);
      return invalid(text);
    }
    // Both ends lie within +-(2^63 - 1), so the step never passes the last.
    const std::int64_t step = first <= last ? 1 : -1;
    for (std::int64_t n = first;; n += step) {
      each(n);
      if (n == last) break;
    }
  });
}

}  // namespace velkaro::cli
