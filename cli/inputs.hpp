// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What velkaro-cli's commands take: each argument or line of standard input,
// the numbers and ranges in them, and what --invalid says of those they cannot take.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options.hpp"
#include "cli/streams.hpp"
#include "glyphs/numerals_writer.hpp"
#include "words/spell_number.hpp"
#include "words/text.hpp"

namespace velkaro::cli {

// The longest input a command takes, in bytes: a longer line is cut there as
// it is read, the rest skipped unkept, and is invalid. Every spelling and
// numerals text that the commands write is shorter, and reads back.
inline constexpr std::size_t kLongestInput = 4096;
static_assert(kLongestInput >= kPhraseRoom && kLongestInput >= kConventionsTextRoom);

// An input in quotes for a message, as coreutils quotes it for a terminal:
// what cannot be seen (control and format characters such as U+FEFF, spaces
// other than U+0020, bytes that are no UTF-8) written in the shell's $'...'
// escapes, unambiguously, so that any input stays one line; past 64
// characters it is cut, with "…" and its length (`length`, for an input
// that was cut as it was read).
std::string Quoted(std::string_view text, std::size_t length);
inline std::string Quoted(std::string_view text) { return Quoted(text, text.size()); }

// An invalid input as a field of a table: tabs, line ends and backslashes,
// and what Quoted escapes, as backslash escapes ("\t", "\n", "\\", "\357").
std::string TableField(std::string_view text);

// The number of an input, read as WholeNumberOfText reads it, with U+2212
// MINUS SIGN read as "-" as well; kNotWholeNumber for a text that is none.
std::int64_t NumberOfInput(std::string_view text);

// An input that is invalid, with the exit status 2: "abort" stops the
// run at once, the others write it in its place and go on.
struct InvalidInputError {
  std::string message;
};

// "line 3: " for an input on standard input's line 3; nothing for an argument (0).
std::string AtLine(std::size_t line);

// "line 3: invalid number: 'x'": `line` is the input's line of standard input, 0 for an argument.
std::string InvalidInputMessage(std::string_view what, std::string_view text, std::size_t line, std::size_t length);

enum class InvalidMode : std::size_t { Abort, Fail, Warn, Ignore };
constexpr std::array<std::string_view, 4> kInvalidModes = {"abort", "fail", "warn", "ignore"};

// What every command does with the inputs it cannot take, by --invalid.
class InvalidInputs {
 public:
  InvalidInputs(const Invocation& invocation, OutputStream& out, const LineReader& lines, std::ostream& err)
      : mode_(static_cast<InvalidMode>(ChooseValue(invocation, "invalid", kInvalidModes, 0))),
        out_(out),
        lines_(lines),
        err_(err) {}

  // "invalid number" for `text`, the input on standard input's line `line`,
  // or an argument (0). Returns when the input is to be written in its place.
  void Report(std::string_view what, std::string_view text, std::size_t line) {
    Say(InvalidInputMessage(what, text, line, line == 0 ? text.size() : std::max(text.size(), lines_.CutLength())));
  }

  // A message that says the input itself ("no ordinal is known for 25"), on standard input's line `line` or 0.
  void ReportMessage(std::string_view what, std::size_t line) { Say(AtLine(line) + std::string(what)); }

  int Status() const { return failed_ && mode_ == InvalidMode::Fail ? 2 : 0; }

 private:
  void Say(const std::string& message) {
    failed_ = true;
    if (mode_ == InvalidMode::Ignore) return;
    // What was written before stays written, and on a terminal the message follows it.
    if (mode_ == InvalidMode::Abort) {
      out_.Flush();
      throw InvalidInputError{message};
    }
    if (out_.IsTerminal()) out_.Flush();
    err_ << "velkaro-cli: " + message + "\n";
  }

  InvalidMode mode_;
  OutputStream& out_;
  const LineReader& lines_;
  std::ostream& err_;
  bool failed_ = false;
};

// Without the byte-order mark that some editors put first.
constexpr std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

// Feeds each argument, or each line of standard input, to `each` with its
// line number (0 for an argument); a byte-order mark first in either is no part of it.
template <typename Each>
void ForEachInput(const std::vector<std::string>& inputs, LineReader& lines, const Each& each) {
  if (inputs.empty()) {
    lines.SkipByteOrderMark();
    while (const auto line = lines.Next()) each(*line, lines.LineNumber());
    return;
  }
  for (const std::string& input : inputs) each(WithoutByteOrderMark(input), std::size_t{0});
}

// Feeds each number to `each`: of each argument, a number
// or an inclusive range "A..B" (counting up or down, through zero), or of
// each line of standard input, a number. An input that is neither is
// reported and given to `invalid` (whose output keeps the lines aligned).
template <typename Each, typename Invalid>
void ForEachNumber(const std::vector<std::string>& inputs, LineReader& lines, InvalidInputs& invalids, const Each& each,
                   const Invalid& invalid) {
  ForEachInput(inputs, lines, [&](std::string_view text, std::size_t line) {
    if (const std::int64_t n = WholeNumberOfText(text); n != kNotWholeNumber && text.size() <= kLongestInput) {
      each(n);
      return;
    }
    if (text.size() > kLongestInput) {
      invalids.Report("invalid number", text, line);
      return invalid(text);
    }
    if (const std::int64_t n = NumberOfInput(text); n != kNotWholeNumber) {
      each(n);
      return;
    }
    const std::size_t dots = line == 0 ? text.find("..") : std::string_view::npos;
    if (dots == std::string_view::npos) {
      invalids.Report("invalid number", text, line);
      return invalid(text);
    }
    const std::int64_t first = NumberOfInput(text.substr(0, dots));
    const std::int64_t last = NumberOfInput(text.substr(dots + 2));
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
