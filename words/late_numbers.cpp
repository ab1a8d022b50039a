// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/late_numbers.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "words/matching_form.hpp"
#include "words/spelling_engine.hpp"

namespace velkaro::late {
namespace {

// Appends words, each after a space but the first; "ar" after the first when asked.
class WordWriter {
 public:
  WordWriter(char* out, bool ar) : start_(out), at_(out), ar_(ar) {}
  void Add(std::string_view word) {
    if (at_ != start_) *at_++ = ' ';
    at_ = std::copy(word.begin(), word.end(), at_);
    if (ar_ && ++words_ == 1) arAt_ = at_;
  }
  std::size_t Finish() {
    // "ar" only between words: moved in after the first when a second came.
    if (arAt_ != nullptr && arAt_ != at_) {
      constexpr std::string_view kAr = " ar";
      std::copy_backward(arAt_, at_, at_ + kAr.size());
      std::copy(kAr.begin(), kAr.end(), arAt_);
      at_ += kAr.size();
    }
    return static_cast<std::size_t>(at_ - start_);
  }

 private:
  char* start_;
  char* at_;
  bool ar_;
  std::size_t words_ = 0;
  char* arAt_ = nullptr;
};

// The words of 1 to 999, smaller parts first; nothing for 0.
void AddGroup(std::uint64_t n, WordWriter& words) {
  const std::uint64_t belowHundred = n % 100;
  const std::uint64_t hundreds = n / 100;
  if (belowHundred >= 20) {
    if (belowHundred % 10 != 0) words.Add(kUnits[belowHundred % 10]);
    words.Add(kTens[belowHundred / 10]);
  } else if (belowHundred > 0) {
    words.Add(kUnits[belowHundred]);
  }
  if (hundreds == 0) return;
  words.Add(hundreds >= 3 ? kHundred.plural : kHundred.singular);
  if (hundreds > 1) words.Add(kUnits[hundreds]);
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
    list.push_back({std::string(kZeroWord), {}, LateWord::Number, 0});
    list.push_back({std::string(kArWord), {}, LateWord::Conjunction, 0});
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

// The bytes between words: codes 0 to 32 and the reader's punctuation.
constexpr std::array<bool, 256> kSeparators = [] {
  std::array<bool, 256> separators{};
  for (std::size_t code = 0; code <= 32; ++code) separators[code] = true;
  for (const char c : std::string_view(",.;:!?()")) separators[static_cast<unsigned char>(c)] = true;
  return separators;
}();

// The word a token of the normal form is: as written (the common case, without ICU), or as matched.
// Open addressing over the written forms, by a hash of three of their bytes and their size: cheap
// for the short words of a stream, every one checked whole.
constexpr std::size_t kCells = 256;
std::size_t CellOf(std::string_view token) {
  const auto byte = [&token](std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(token[at]));
  };
  return (token.size() * 29 + byte(0) * 7 + byte(token.size() - 1) * 131 + byte(token.size() / 2) * 17) % kCells;
}

const LateWord* LateWordOf(std::string_view token) {
  static const std::array<const LateWord*, kCells> written = [] {
    std::array<const LateWord*, kCells> cells{};
    for (const LateWord& word : LateWords()) {
      std::size_t cell = CellOf(word.written);
      while (cells[cell] != nullptr) cell = (cell + 1) % kCells;
      cells[cell] = &word;
    }
    return cells;
  }();
  if (token.empty()) return nullptr;
  for (std::size_t cell = CellOf(token); written[cell] != nullptr; cell = (cell + 1) % kCells) {
    if (written[cell]->written == token) return written[cell];
  }
  const std::vector<LateWord>& words = LateWords();
  const std::string form = MatchingForm(token);
  const auto matched =
      std::find_if(words.begin(), words.end(), [&form](const LateWord& word) { return word.form == form; });
  return matched == words.end() ? nullptr : &*matched;
}

// The words of the first `size` bytes at `out` in reverse order, each word's bytes kept:
// the whole reversed, then each word back.
void ReverseWords(char* out, std::size_t size) {
  char* const end = out + size;
  std::reverse(out, end);
  for (char* word = out; word < end;) {
    char* const wordEnd = std::find(word, end, ' ');
    std::reverse(word, wordEnd);
    word = wordEnd + 1;
  }
}

// A phrase after its space, zero-padded to a fixed size, so that a stream of
// numbers copies each with one move of the whole record.
struct Record {
  static constexpr std::size_t kSize = 40;
  std::array<char, kSize> text{};
  std::size_t size = 0;
};

Record RecordOf(std::string_view phrase) {
  Record record;
  record.text[0] = ' ';
  std::copy(phrase.begin(), phrase.end(), record.text.begin() + 1);
  record.size = phrase.size() + 1;
  return record;
}

// The records of 1 to 999 (at 0, nothing), and of each noun, singular and plural; made on first use.
struct Records {
  std::array<Record, 1000> groups;
  std::array<Record, 1000> reversedGroups;  // each group's words in reverse, for highest first
  std::array<std::array<Record, 2>, kPowers.size()> nouns;
};

const Records& LateRecords() {
  static const Records records = [] {
    Records all;
    std::array<char, kLateRoom> room{};
    for (std::size_t n = 1; n < all.groups.size(); ++n) {
      WordWriter words(room.data(), false);
      AddGroup(n, words);
      const std::size_t size = words.Finish();
      if (size + 1 > Record::kSize) throw std::length_error("a group's words pass its record");
      all.groups[n] = RecordOf({room.data(), size});
      ReverseWords(room.data(), size);
      all.reversedGroups[n] = RecordOf({room.data(), size});
    }
    for (std::size_t power = 0; power < kPowers.size(); ++power) {
      all.nouns[power] = {RecordOf(kPowers[power].singular), RecordOf(kPowers[power].plural)};
    }
    return all;
  }();
  return records;
}

// With "ar" after the first word: the words one by one.
std::size_t WriteLateWithAr(std::uint64_t n, char* out) {
  WordWriter words(out, true);
  AddGroup(n % 1000, words);
  std::uint64_t rest = n / 1000;
  for (const Power& power : kPowers) {
    if (rest == 0) break;
    const std::uint64_t multiplier = rest % 1000;
    rest /= 1000;
    if (multiplier == 0) continue;
    words.Add(multiplier >= 3 ? power.plural : power.singular);
    if (multiplier > 1) AddGroup(multiplier, words);
  }
  return words.Finish();
}

// Without "ar", from the records: each group's words, or highest first the groups from the
// highest, each in reverse, with its noun after it.
std::size_t WriteLateRecords(std::uint64_t n, bool hiFirst, char* out) {
  const Records& records = LateRecords();
  // Every record after its space, the first one's dropped at the end; each overhang the next or the room takes.
  char* at = out;
  const auto put = [&at](const Record& record) {
    std::memcpy(at, record.text.data(), Record::kSize);
    at += record.size;
  };
  if (hiFirst) {
    std::array<std::uint64_t, kPowers.size() + 1> groups{};
    std::size_t count = 0;
    for (std::uint64_t rest = n; rest != 0; rest /= 1000) groups[count++] = rest % 1000;
    for (std::size_t group = count; group-- > 1;) {
      const std::uint64_t multiplier = groups[group];
      if (multiplier == 0) continue;
      if (multiplier > 1) put(records.reversedGroups[multiplier]);
      put(records.nouns[group - 1][multiplier >= 3 ? 1 : 0]);
    }
    put(records.reversedGroups[groups[0]]);
  } else {
    put(records.groups[n % 1000]);
    std::uint64_t rest = n / 1000;
    for (std::size_t power = 0; rest != 0; ++power, rest /= 1000) {
      const std::uint64_t multiplier = rest % 1000;
      if (multiplier == 0) continue;
      put(records.nouns[power][multiplier >= 3 ? 1 : 0]);
      if (multiplier > 1) put(records.groups[multiplier]);
    }
  }
  const auto size = static_cast<std::size_t>(at - out);
  std::memmove(out, out + 1, size - 1);
  return size - 1;
}

}  // namespace

std::size_t WriteLate(std::uint64_t n, bool ar, char* out, bool hiFirst) {
  if (n == 0) return static_cast<std::size_t>(std::copy(kZeroWord.begin(), kZeroWord.end(), out) - out);
  if (!ar) return WriteLateRecords(n, hiFirst, out);
  const std::size_t size = WriteLateWithAr(n, out);
  if (hiFirst) ReverseWords(out, size);
  return size;
}

std::string SpellLate(std::uint64_t n, bool ar, bool hiFirst) {
  std::string text(kLateRoom, ' ');
  text.resize(WriteLate(n, ar, text.data(), hiFirst));
  return text;
}

ReadResult ReadLate(std::string_view text, bool hiFirst) {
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
  const auto readWord = [&](std::string_view token) {
    const LateWord* word = LateWordOf(token);
    if (word == nullptr) {
      ++result.errors;
      afterHundred = false;
      return;
    }
    result.hasNumberWord |= word->kind != LateWord::Conjunction;
    switch (word->kind) {
      case LateWord::Conjunction:
        return;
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
  };
  const auto isSeparator = [](char c) { return kSeparators[static_cast<unsigned char>(c)]; };
  const std::string_view words(normal);
  if (hiFirst) {
    for (std::size_t end = words.size(); end > 0;) {
      std::size_t start = end;
      while (start > 0 && !isSeparator(words[start - 1])) --start;
      if (start != end) readWord(words.substr(start, end - start));
      end = start == 0 ? 0 : start - 1;
    }
  } else {
    for (std::size_t at = 0; at < words.size();) {
      std::size_t end = at;
      while (end < words.size() && !isSeparator(words[end])) ++end;
      if (end != at) readWord(words.substr(at, end - at));
      at = end + 1;
    }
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

namespace velkaro {

Spelling SpellChosenWords(std::uint64_t n, OutputBase base, const SpellOptions& switches, bool late) {
  if (!late) return SpellNumber(n, base, switches);
  return {DigitsInBase(n, base), late::SpellLate(n, switches.Ar, switches.HiFirst)};
}

}  // namespace velkaro
