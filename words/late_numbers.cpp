// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/late_numbers.hpp"

#include <algorithm>
#include <vector>

#include "words/matching_form.hpp"
#include "words/spelling_engine.hpp"

namespace velkaro::late {
namespace {

// The words of 1 to 999, smaller parts first; nothing for 0.
void AddGroup(std::uint64_t n, std::vector<std::string_view>& words) {
  const std::uint64_t belowHundred = n % 100;
  const std::uint64_t hundreds = n / 100;
  if (belowHundred >= 20) {
    if (belowHundred % 10 != 0) words.push_back(kUnits[belowHundred % 10]);
    words.push_back(kTens[belowHundred / 10]);
  } else if (belowHundred > 0) {
    words.push_back(kUnits[belowHundred]);
  }
  if (hundreds == 0) return;
  words.push_back(hundreds >= 3 ? kHundred.plural : kHundred.singular);
  if (hundreds > 1) words.push_back(kUnits[hundreds]);
}

struct LateWord {
  std::string written;  // as the table writes it
  std::string form;     // matching form
  enum Kind : std::uint8_t { Number, Hundred, Power, Conjunction } kind;
  std::int64_t value;
};

const std::vector<LateWord>& LateWords() {
  static const std::vector<LateWord> words = [] {
    std::vector<LateWord> list;
    for (std::size_t n = 1; n < kUnits.size(); ++n) {
      list.push_back({std::string(kUnits[n]), {}, LateWord::Number, static_cast<std::int64_t>(n)});
    }
    for (std::size_t n = 2; n < kTens.size(); ++n) {
      list.push_back({std::string(kTens[n]), {}, LateWord::Number, static_cast<std::int64_t>(n * 10)});
    }
    list.push_back({std::string(ZeroWord), {}, LateWord::Number, 0});
    list.push_back({std::string(kArText), {}, LateWord::Conjunction, 0});
    for (const std::string_view form : {kHundred.singular, kHundred.plural}) {
      list.push_back({std::string(form), {}, LateWord::Hundred, kHundred.value});
    }
    for (const Power& power : kPowers) {
      for (const std::string_view form : {power.singular, power.plural}) {
        list.push_back({std::string(form), {}, LateWord::Power, power.value});
      }
    }
    for (LateWord& word : list) word.form = MatchingForm(word.written);
    return list;
  }();
  return words;
}

// The word a token of the normal form is: as written (the common case, without ICU), or as matched.
const LateWord* LateWordOf(std::string_view token) {
  const std::vector<LateWord>& words = LateWords();
  if (const auto written = std::ranges::find(words, token, &LateWord::written); written != words.end()) {
    return &*written;
  }
  const auto matched = std::ranges::find(words, MatchingForm(token), &LateWord::form);
  return matched == words.end() ? nullptr : &*matched;
}

}  // namespace

std::string SpellLate(std::uint64_t n, bool ar) {
  if (n == 0) return std::string(ZeroWord);
  std::vector<std::string_view> words;
  AddGroup(n % 1000, words);
  std::uint64_t rest = n / 1000;
  for (const Power& power : kPowers) {
    if (rest == 0) break;
    const std::uint64_t multiplier = rest % 1000;
    rest /= 1000;
    if (multiplier == 0) continue;
    words.push_back(multiplier >= 3 ? power.plural : power.singular);
    if (multiplier > 1) AddGroup(multiplier, words);
  }
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ' ';
    text += words[i];
    if (ar && i == 0 && words.size() > 1) text += " ar";
  }
  return text;
}

ReadResult ReadLate(std::string_view text) {
  ReadResult result;
  const std::string normal = NormaliseQuenya(text);
  std::int64_t total = 0;  // the groups already closed
  std::int64_t group = 0;  // the group being read
  std::int64_t power = 0;  // the noun that counts the group being read, 0 before the first
  bool afterHundred = false;
  bool overflow = false;
  const auto add = [&overflow](std::int64_t& to, std::int64_t value) {
    overflow |= __builtin_add_overflow(to, value, &to);
  };
  const auto closeGroup = [&] {
    std::int64_t counted = group;
    if (power != 0) overflow |= __builtin_mul_overflow(power, group == 0 ? 1 : group, &counted);
    add(total, counted);
    group = 0;
  };
  for (std::size_t at = 0; at < normal.size();) {
    const std::size_t end = std::min(normal.find_first_of(" \t,;:.!?()", at), normal.size());
    if (end == at) {
      ++at;
      continue;
    }
    const LateWord* word = LateWordOf(std::string_view(normal).substr(at, end - at));
    at = end;
    if (word == nullptr) {
      ++result.errors;
      afterHundred = false;
      continue;
    }
    result.hasNumberWord |= word->kind != LateWord::Conjunction;
    switch (word->kind) {
      case LateWord::Conjunction:
        continue;
      case LateWord::Number:
        // A unit straight after a hundred's noun is its multiplier: "tuxe neldë" is 300.
        if (afterHundred && word->value >= 2 && word->value <= 9) {
          add(group, (word->value - 1) * kHundred.value);
        } else {
          add(group, word->value);
        }
        break;
      case LateWord::Hundred:
        add(group, kHundred.value);
        break;
      case LateWord::Power:
        closeGroup();
        power = word->value;
        break;
    }
    afterHundred = word->kind == LateWord::Hundred;
  }
  closeGroup();
  // A number past 2^63 - 1 is no number, whatever its words.
  if (overflow) ++result.errors;
  result.sum = overflow ? 0 : total;
  return result;
}

bool IsLateWord(std::string_view word) { return LateWordOf(NormaliseQuenya(word)) != nullptr; }

std::optional<std::string_view> SingularOfLatePlural(std::string_view word) {
  const std::string form = MatchingForm(word);
  if (form == MatchingForm(kHundred.plural)) return kHundred.singular;
  for (const Power& power : kPowers) {
    if (form == MatchingForm(power.plural)) return power.singular;
  }
  return std::nullopt;
}

}  // namespace velkaro::late
