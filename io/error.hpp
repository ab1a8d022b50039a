// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The shape of every failure the libraries report: what could not be done,
// to which file or input, and the reason. No sentence is made here: the
// window makes one in its language, the command line prints one line.
// The lowest layer, so that every other may return it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace velkaro {

struct Error {
  enum class Action : std::uint8_t {
    kWrite,         // the file could not be written
    kCreateFolder,  // a folder on the way to it could not be made
    kRead,          // the file could not be read
    kDecode,        // a text could not be converted to UTF-8; `path` names its encoding
    kEncode,        // a picture could not be made in its format; `path` names the format, "PNG"
    // Not done, since it would do harm: a picture in `path`'s format would garble a terminal.
    kWriteToTerminal,
    // Not done as asked, and nothing was tried: a usage error (velkaro-cli's
    // status 2); `path` names what was asked, `reason` is the whole sentence,
    // with what to ask for instead.
    kRequest,
    // A link was not opened; `path` is empty, `reason` says why, already in the window's language.
    kOpenLink,
    // A text is no numerals: `path` is the text, `code` the fault (glyphs/numerals_reader.hpp,
    // whose table holds its sentence), `reason` what the sentence names: the character, the numbers.
    kReadNumerals,
    // A text or a day is no date of the years 1 to 9999: `code` the fault (dates/dates.hpp).
    kReadDate,
    // The window's signals could not be watched, so that a signal would end it unsaved.
    kWatchSignals,
  };
  Action action = Action::kWrite;
  std::string path;    // the file (for kCreateFolder, the folder), or as the action says; in UTF-8
  std::string reason;  // the system's words: "No space left on device"
  // The reason's number, where the layer that reports it names its reasons in a table of sentences.
  std::uint8_t code = 0;
  friend bool operator==(const Error&, const Error&) = default;
};

// A value, or the Error that kept it from being made.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}      // NOLINT: a value converts as it would be returned
  Result(Error error) : value_(std::move(error)) {}  // NOLINT: likewise a failure

  bool ok() const { return value_.index() == 0; }
  const T& value() const { return std::get<0>(value_); }
  const Error& error() const { return std::get<1>(value_); }

 private:
  std::variant<T, Error> value_;
};

// Done, or the Error that kept it from being done.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Error error) : error_(std::move(error)) {}  // NOLINT: a failure converts as it would be returned

  bool ok() const { return !error_.has_value(); }
  const Error& error() const { return *error_; }

 private:
  std::optional<Error> error_;
};

}  // namespace velkaro
