#include "vocabulary.hpp"

#include <algorithm>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "text.hpp"

namespace velkaro {
namespace {

bool IsAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 127) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> FoldForMatching(std::string_view word) {
  // ASCII is its own NFC form, and folds exactly as A-Z to a-z: skip ICU.
  if (IsAscii(word)) return ToLowerAscii(word);
  if (word.size() > static_cast<std::size_t>(INT32_MAX) || !IsValidUtf8(word)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(word.data(), static_cast<std::int32_t>(word.size())));
  icu::UnicodeString composed = nfc->normalize(text, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string folded;
  composed.foldCase().toUTF8String(folded);
  return folded;
}

Vocabulary::Vocabulary(std::vector<std::string> lines) : lines_(std::move(lines)) {
  index_.reserve(lines_.size());
  for (const std::string& line : lines_) {
    const std::string_view text(line);
    const std::size_t equals = text.find('=');
    const std::string_view word = text.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : text.substr(equals + 1);
    if (auto key = FoldForMatching(word)) index_.try_emplace(std::move(*key), IntegerOfText(value, -1));
  }
}

Vocabulary Vocabulary::BuiltIn() {
  return Vocabulary(std::vector<std::string>(kVocabularyLines.begin(), kVocabularyLines.end()));
}

std::int32_t Vocabulary::ValueOf(std::string_view token) const {
  // Most typed words differ from their key at most in A-Z; try that first
  // without ICU. A token that matches a key this way also folds to it.
  if (const auto found = index_.find(token); found != index_.end()) return found->second;
  std::array<char, 64> lowered{};
  if (token.size() <= lowered.size()) {
    std::transform(token.begin(), token.end(), lowered.begin(), [](char c) { return ToLowerAscii(c); });
    const std::string_view lowerToken(lowered.data(), token.size());
    if (lowerToken != token) {
      if (const auto found = index_.find(lowerToken); found != index_.end()) return found->second;
    }
    if (IsAscii(token)) return -1;
  }
  const auto key = FoldForMatching(token);
  if (!key) return -1;
  const auto found = index_.find(*key);
  return found == index_.end() ? -1 : found->second;
}

}  // namespace velkaro
