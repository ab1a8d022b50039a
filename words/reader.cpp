#include "reader.hpp"

#include <algorithm>
#include <array>

#include "text.hpp"

namespace velkaro {
namespace {

constexpr std::array<bool, 256> kSeparator = [] {
  std::array<bool, 256> separator{};
  for (std::size_t code = 1; code <= 32; ++code) separator[code] = true;
  separator[','] = true;
  return separator;
}();

constexpr bool IsSeparator(char c) { return kSeparator[static_cast<unsigned char>(c)]; }

// What the normaliser does with a lower-cased character.
enum class Role : std::uint8_t { Plain, HardC, Quote };

constexpr std::array<Role, 256> kRole = [] {
  std::array<Role, 256> role{};
  role['k'] = role['c'] = Role::HardC;
  role['"'] = role['*'] = Role::Quote;
  return role;
}();

// Writes the normal form of `text` into `out` (room for text.size() + 1
// characters) and returns it, trimmed, as a view into `out`.
std::string_view NormaliseInto(std::string_view text, char* out) {
  // One pass over the lower-cased text; the appended space is already in place.
  std::fill(out, out + text.size() + 1, ' ');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = ToLowerAscii(text[i]);
    switch (kRole[static_cast<unsigned char>(c)]) {
      case Role::Plain:
        out[i] = c;
        break;
      case Role::HardC:
        if (i + 1 < text.size() && ToLowerAscii(text[i + 1]) == 'w') {
          out[i] = 'q';
          out[++i] = 'u';
        } else {
          out[i] = 'c';
        }
        break;
      case Role::Quote:
        break;  // already a space
    }
  }
  return Trim(std::string_view(out, text.size() + 1));
}

}  // namespace

std::string NormaliseQuenya(std::string_view text) {
  std::string buffer(text.size() + 1, ' ');
  return std::string(NormaliseInto(text, buffer.data()));
}

namespace {

// Calls `onWord(token, value)` for each word of the normal form of `text`;
// stops when it returns false.
template <typename OnWord>
void ForEachWord(std::string_view text, const Vocabulary& vocabulary, OnWord onWord) {
  // A typed line fits on the stack; a pasted book goes to the heap.
  std::array<char, 256> onStack;
  std::string onHeap;
  char* buffer = onStack.data();
  if (text.size() + 1 > onStack.size()) {
    onHeap.resize(text.size() + 1);
    buffer = onHeap.data();
  }
  const std::string_view rest = NormaliseInto(text, buffer);
  std::size_t start = 0;
  while (start < rest.size()) {
    if (IsSeparator(rest[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < rest.size() && !IsSeparator(rest[end])) ++end;
    const std::string_view token = rest.substr(start, end - start);
    if (!onWord(token, vocabulary.ValueOf(token))) return;
    start = end;
  }
}

}  // namespace

ReadResult ReadQuenya(std::string_view text, const Vocabulary& vocabulary) {
  ReadResult result;
  ForEachWord(text, vocabulary, [&result](std::string_view, std::int32_t value) {
    if (value > 0) result.sum += value;
    if (value < 0) ++result.errors;
    return true;
  });
  return result;
}

std::vector<std::string> UnrecognisedWords(std::string_view text, const Vocabulary& vocabulary, std::size_t limit) {
  std::vector<std::string> words;
  if (limit == 0) return words;
  ForEachWord(text, vocabulary, [&words, limit](std::string_view token, std::int32_t value) {
    if (value < 0) words.emplace_back(token);
    return words.size() < limit;
  });
  return words;
}

std::string FormatReadResult(const ReadResult& result) {
  if (result.sum == 0) return "not a number";
  if (result.errors > 0) return std::to_string(result.sum) + " - " + std::to_string(result.errors) + " error(s)";
  return std::to_string(result.sum);
}

}  // namespace velkaro
