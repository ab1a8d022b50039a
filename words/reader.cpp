#include "reader.hpp"

#include "text.hpp"

namespace velkaro {
namespace {

constexpr bool IsSeparator(char c) {
  const auto code = static_cast<unsigned char>(c);
  return c == ',' || (code >= 1 && code <= 32);
}

}  // namespace

std::string NormaliseQuenya(std::string_view text) {
  std::string result = ToLowerAscii(text);
  result += ' ';
  for (std::size_t i = 0; i < result.size(); ++i) {
    char& c = result[i];
    if (c == 'k' || c == 'c') {
      if (result[i + 1] == 'w') {  // the appended space keeps i + 1 in range
        c = 'q';
        result[i + 1] = 'u';
      } else {
        c = 'c';
      }
    } else if (c == '"' || c == '*') {
      c = ' ';
    }
  }
  return std::string(Trim(result));
}

ReadResult ReadQuenya(std::string_view text, const Vocabulary& vocabulary) {
  const std::string normalised = NormaliseQuenya(text);
  const std::string_view rest(normalised);
  ReadResult result;
  std::size_t start = 0;
  while (start < rest.size()) {
    if (IsSeparator(rest[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::int32_t value = vocabulary.ValueOf(rest.substr(start, end - start));
    if (value > 0) result.sum += value;
    if (value < 0) ++result.errors;
    start = end;
  }
  return result;
}

std::string FormatReadResult(const ReadResult& result) {
  if (result.sum == 0) return "not a number";
  if (result.errors > 0) return std::to_string(result.sum) + " - " + std::to_string(result.errors) + " error(s)";
  return std::to_string(result.sum);
}

}  // namespace velkaro
