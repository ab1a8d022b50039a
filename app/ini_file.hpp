// An INI text that can be read key by key and changed without disturbing
// anything else in it: other sections, comments, blank lines, unknown keys
// and line endings stay as they were, byte for byte.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <optional>
#include <utility>

namespace velkaro {

struct KeyValue {
  std::string_view key;
  std::string value;
};

class IniFile {
 public:
  // At most this many bytes of a value are read back.
  static constexpr std::size_t kValueLimit = 2047;

  IniFile() = default;
  explicit IniFile(std::string text) : text_(std::move(text)) {}

  // The value of the first `key` in the first `section` (both matched
  // without regard to letter case), trimmed and unquoted; `fallback` when
  // there is none.
  std::string Read(std::string_view section, std::string_view key, std::string_view fallback) const;

  // Sets each key of `section`, replacing the first line of that key or
  // adding one at the end of the section; adds the section when missing.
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
  // Reading a section's keys one by one finds the section once.
  mutable std::optional<std::pair<std::string, Range>> lastSection_;
};

}  // namespace velkaro
