// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ini_file.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/legacy_text.hpp"
#include "words/text.hpp"

namespace velkaro {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text is walked line by line in place: a hostile file of millions of
// lines costs no more memory than its own bytes.
struct Line {
  std::size_t offset;
  std::string_view whole;  // with its line ending, if any

  std::string_view Content() const {
    std::string_view content = whole;
    if (content.ends_with('\n')) content.remove_suffix(1);
    if (content.ends_with('\r')) content.remove_suffix(1);
    return content;
  }
  std::string_view Ending() const { return whole.substr(Content().size()); }
  std::size_t End() const { return offset + whole.size(); }
};

std::optional<Line> LineAt(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return std::nullopt;
  const std::size_t newline = text.find('\n', offset);
  const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
  return Line{offset, text.substr(offset, end - offset)};
}

std::optional<std::string_view> SectionName(const Line& line) {
  const std::string_view content = Trim(line.Content());
  if (!content.starts_with('[')) return std::nullopt;
  const std::size_t close = content.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(content.substr(1, close - 1));
}

std::optional<Split> KeyOf(const Line& line) {
  const std::string_view content = line.Content();
  if (content.find('=') == std::string_view::npos) return std::nullopt;
  return SplitAt(content, "=", true);
}

bool IsQuoted(std::string_view value) {
  return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
}

std::string_view Unquoted(std::string_view value) {
  return IsQuoted(value) ? value.substr(1, value.size() - 2) : value;
}

// A value stays on its own line: line breaks in it become spaces. One that
// reading would unquote gets a pair of its own, so that it reads back as written.
std::string KeyLineText(std::string_view key, std::string value) {
  std::replace_if(
      value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  if (IsQuoted(Trim(value))) value = '"' + value + '"';
  return std::string(key) + "=" + value;
}

struct Edit {
  std::size_t offset;
  std::size_t length;  // of the text it replaces
  std::string text;
};

}  // namespace

IniFile::IniFile(std::string text)
    : text_(std::move(text)), bodyStart_(text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0) {}

IniFile::Range IniFile::FindSection(std::string_view section) const {
  if (lastSection_ && lastSection_->first == section) return lastSection_->second;
  const Range range = ScanForSection(section);
  lastSection_.emplace(std::string(section), range);
  return range;
}

IniFile::Range IniFile::ScanForSection(std::string_view section) const {
  for (auto line = LineAt(text_, bodyStart_); line; line = LineAt(text_, line->End())) {
    const auto name = SectionName(*line);
    if (!name || !EqualsIgnoringAsciiCase(*name, section)) continue;
    auto last = LineAt(text_, line->End());
    while (last && !SectionName(*last)) last = LineAt(text_, last->End());
    return {true, line->End(), last ? last->offset : text_.size()};
  }
  return {false, text_.size(), text_.size()};
}

std::string IniFile::Read(std::string_view section, std::string_view key, std::string_view fallback) const {
  return Find(section, key).value_or(std::string(fallback));
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  const Range range = FindSection(section);
  if (!range.found) return std::nullopt;
  for (auto line = LineAt(text_, range.begin); line && line->offset < range.end; line = LineAt(text_, line->End())) {
    const auto found = KeyOf(*line);
    if (!found || !EqualsIgnoringAsciiCase(found->head, key)) continue;
    const std::string_view value = Unquoted(found->tail);
    if (IsValidUtf8(line->Content())) return std::string(value);
    // A value that cannot be converted reads as none: the caller's default serves.
    const Result<std::string> converted = Utf8FromWindows1252(value);
    return converted.ok() ? std::optional(converted.value()) : std::nullopt;
  }
  return std::nullopt;
}

std::string_view IniFile::NewLine() const {
  const auto first = LineAt(text_, bodyStart_);
  return first && first->Ending() == "\r\n" ? "\r\n" : "\n";
}

void IniFile::Write(std::string_view section, std::span<const KeyValue> values) {
  const std::string newLine(NewLine());
  std::vector<Edit> edits;
  Range range = FindSection(section);
  // A missing section is added at the end, with the keys it did not have.
  std::string added = range.found ? "" : "[" + std::string(section) + "]" + newLine;
  std::vector<bool> written(values.size(), false);
  std::optional<Line> lastContent;
  for (auto line = LineAt(text_, range.begin); line && line->offset < range.end; line = LineAt(text_, line->End())) {
    if (!Trim(line->Content()).empty()) lastContent = line;
    const auto found = KeyOf(*line);
    if (!found) continue;
    for (std::size_t v = 0; v < values.size(); ++v) {
      if (written[v] || !EqualsIgnoringAsciiCase(found->head, values[v].key)) continue;
      edits.push_back({line->offset, line->Content().size(), KeyLineText(found->head, values[v].value)});
      written[v] = true;
      break;
    }
  }
  for (std::size_t v = 0; v < values.size(); ++v) {
    if (!written[v]) added += KeyLineText(values[v].key, values[v].value) + newLine;
  }
  if (!added.empty()) {
    const std::size_t insertAt = lastContent ? lastContent->End() : range.begin;
    if (insertAt > bodyStart_ && text_[insertAt - 1] != '\n') added.insert(0, newLine);
    edits.push_back({insertAt, 0, std::move(added)});
  }

  // Edits come in text order; splice them in with one copy of the rest.
  std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.offset < b.offset; });
  std::string result;
  result.reserve(text_.size() + 4096);
  std::size_t at = 0;
  for (const Edit& edit : edits) {
    result.append(text_, at, edit.offset - at);
    result += edit.text;
    at = edit.offset + edit.length;
  }
  result.append(text_, at);
  text_ = std::move(result);
  lastSection_.reset();
}

}  // namespace velkaro
