// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An INI text that can be read key by key and changed without disturbing
// anything else in it: a byte-order mark, other sections, comments, blank
// lines, unknown keys and line endings stay as they were, byte for byte.
// Each line is decoded on its own: UTF-8 where it is valid UTF-8, else
// Windows-1252 (the Windows version's files); values are written as UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace velkaro {

struct KeyValue {
  std::string_view key;
  std::string value;
};

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string text);

  // The value of the first `key` in the first `section` (both matched
  // without regard to letter case), trimmed, unquoted and in UTF-8;
  // `fallback` when there is none.
  std::string Read(std::string_view section, std::string_view key, std::string_view fallback) const;
  // The same, or nothing when the file has no such key.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // Sets each key of `section`, replacing the first line of that key or
  // adding one at the end of the section; adds the section when missing.
  // A value that would lose its outer quotes on reading is quoted once more.
  void Write(std::string_view section, std::span<const KeyValue> values);

  const std::string& Text() const { return text_; }

 private:
  // Byte offsets into the text: the section's lines after its header.
  struct Range {
    bool found;
    std::size_t begin;
    std::size_t end;
  };
  Range FindSection(std::string_view section) const;
  Range ScanForSection(std::string_view section) const;
  std::string_view NewLine() const;

  std::string text_;
  // Where the lines begin: after a byte-order mark, if there is one.
  std::size_t bodyStart_ = 0;
  // Reading a section's keys one by one finds the section once.
  mutable std::optional<std::pair<std::string, Range>> lastSection_;
};

}  // namespace velkaro
