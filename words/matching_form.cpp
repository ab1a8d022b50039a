// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/matching_form.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

#include "words/reader.hpp"
#include "words/vocabulary.hpp"

namespace velkaro {

// Folds as the reader does, then decomposes to NFD so that each accent becomes a separate
// combining mark. It then drops those marks and the superscript digits, and trims the hyphens at
// both ends. "-húmë¹" becomes "hume". Text that is nothing but hyphens gives an empty form.
std::string MatchingForm(std::string_view text) {
  const std::optional<std::string> folded = FoldForMatching(NormaliseQuenya(text));
  if (!folded) return {};
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return {};
  const icu::UnicodeString decomposed = nfd->normalize(icu::UnicodeString::fromUTF8(*folded), status);
  if (U_FAILURE(status)) return {};
  // Accents are combining marks once decomposed; homonym numbers are superscript digits.
  icu::UnicodeString plain;
  for (std::int32_t i = 0; i < decomposed.length();) {
    const UChar32 c = decomposed.char32At(i);
    // Moves on by the code units of `c`, which is two for a character outside the BMP.
    i += U16_LENGTH(c);
    if (u_charType(c) == U_NON_SPACING_MARK || u_charType(c) == U_OTHER_NUMBER) continue;
    plain.append(c);
  }
  std::string form;
  plain.toUTF8String(form);
  const std::size_t first = form.find_first_not_of('-');
  if (first == std::string::npos) return {};
  // Hyphens inside the word are kept.
  return form.substr(first, form.find_last_not_of('-') - first + 1);
}

// Splits at the first "(…)" and spells the rest recursively, giving each rest first with the
// optional letters and then without. "nel(d)esta" gives "neldesta", then "nelesta"; two groups
// give four spellings. A "(" with no ")" returns the headword unchanged.
std::vector<std::string> SpellingsOf(std::string_view headword) {
  const std::size_t open = headword.find('(');
  const std::size_t close = open == std::string_view::npos ? open : headword.find(')', open);
  if (close == std::string_view::npos) return {std::string(headword)};
  std::vector<std::string> spellings;
  const std::string_view before = headword.substr(0, open);
  const std::string_view optional = headword.substr(open + 1, close - open - 1);
  for (const std::string& rest : SpellingsOf(headword.substr(close + 1))) {
    spellings.push_back(std::string(before) + std::string(optional) + rest);
    spellings.push_back(std::string(before) + rest);
  }
  return spellings;
}

}  // namespace velkaro
