// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/vocabulary.hpp"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "words/text.hpp"

namespace velkaro {
namespace {

bool IsAscii(std::string_view text) {
  for (char c : text) {
    // Every byte of a multi-byte UTF-8 sequence is 128 or more, so one such byte means ICU is
    // needed.
    if (static_cast<unsigned char>(c) > 127) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> FoldForMatching(std::string_view word) {
  // ASCII is its own NFC form, and folds exactly as A-Z to a-z: skip ICU.
  if (IsAscii(word)) return ToLowerAscii(word);
  // ICU takes int32_t lengths, so longer texts are refused. Invalid UTF-8 also yields nullopt
  // rather than being converted with replacement characters.
  if (word.size() > static_cast<std::size_t>(INT32_MAX) || !IsValidUtf8(word)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(word.data(), static_cast<std::int32_t>(word.size())));
  // NFC comes before case folding, so a decomposed letter and its precomposed form fold to the
  // same bytes.
  icu::UnicodeString composed = nfc->normalize(text, status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string folded;
  composed.foldCase().toUTF8String(folded);
  return folded;
}

const VocabularyWord* Vocabulary::Find(std::string_view text) {
  const auto folded = FoldForMatching(text);
  // A text that fails to fold, or is wider than one record, returns null without a lookup.
  if (!folded || folded->size() > VocabularyWord::kCapacity) return nullptr;
  std::array<char, VocabularyWord::kCapacity> padded{};
  // The folded bytes are zero-padded to kCapacity and read as one packed key, passed with the true
  // length.
  std::copy(folded->begin(), folded->end(), padded.begin());
  return Find(std::bit_cast<vocabulary::Packed>(padded), folded->size());
}

}  // namespace velkaro
