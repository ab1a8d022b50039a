// The reader's vocabulary: word=value lines, and an index from each word,
// case folded, to its value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>
#include <vector>

namespace velkaro {

// Case folding for matching typed words: NFC, then Unicode case folding.
// Returns nothing for text that is not valid UTF-8.
std::optional<std::string> FoldForMatching(std::string_view word);

class Vocabulary {
 public:
  explicit Vocabulary(std::vector<std::string> lines);

  // The built-in lines.
  static Vocabulary BuiltIn();

  const std::vector<std::string>& Lines() const { return lines_; }

  // The value of the first line whose word matches `token` ignoring case;
  // -1 when none does or its value is not an integer.
  std::int32_t ValueOf(std::string_view token) const;

 private:
  struct Hash {
    using is_transparent = void;
    // FNV-1a: words are short, and this is the reader's inner loop.
    std::size_t operator()(std::string_view text) const {
      std::uint64_t hash = 14695981039346656037u;
      for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
      return static_cast<std::size_t>(hash);
    }
  };

  std::vector<std::string> lines_;
  std::unordered_map<std::string, std::int32_t, Hash, std::equal_to<>> index_;
};

extern const std::array<std::string_view, 158> kVocabularyLines;

}  // namespace velkaro
