// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/spelling_engine.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "words/text.hpp"

namespace velkaro {
namespace {

// Digit characters to values: "1"-"9" are 1-9, "A"-"C" (either case)
// 10-12; 0 for "0" and for anything that has no word.
constexpr std::array<std::uint8_t, 256> kDigitValue = [] {
  std::array<std::uint8_t, 256> values{};
  for (int c = '1'; c <= '9'; ++c) values[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0');
  for (int c = 0; c < 3; ++c) {
    values[static_cast<std::size_t>('A' + c)] = values[static_cast<std::size_t>('a' + c)] =
        static_cast<std::uint8_t>(10 + c);
  }
  return values;
}();

constexpr FixedWord kArWord("ar");
constexpr FixedWord kNoWord;
constexpr std::array<const FixedWord*, 2> kNothingOrAr = {&kNoWord, &kArWord};  // picked without a branch

// What an empty word in a list means: a word like any other (a phrase
// given word by word), or no word at all (a slot that a digit left empty).
enum class EmptyWords : bool { Keep, Skip };

// Writes the words with a space after each into `out`, which has room for
// one whole record per word; a skipped empty word takes neither. Each word
// goes in with one move of its whole record, which brings the space along
// and whose overhang the next word or the end of the room takes; either
// order is a walk with a step. No branch depends on the words.
[[gnu::always_inline]] inline std::string_view Compose(PhraseList list, bool hiFirst, EmptyWords empty, char* out) {
  char* const start = out;
  const auto words = static_cast<std::ptrdiff_t>(list.size());
  const std::ptrdiff_t first = hiFirst * (words - 1);
  const std::ptrdiff_t step = 1 - 2 * hiFirst;
  const bool keepEmpty = empty == EmptyWords::Keep;
  for (std::ptrdiff_t i = 0; i < words; ++i) {
    const FixedWord* word = list[static_cast<std::size_t>(first + step * i)];
    std::memcpy(out, word, sizeof(FixedWord));
    out += static_cast<std::size_t>(word->size) + static_cast<std::size_t>((word->size != 0) | keepEmpty);
  }
  return Trim(std::string_view(start, static_cast<std::size_t>(out - start)));
}

// The zero word where a phrase has no word at all.
std::string_view OrZero(std::string_view text) { return text.empty() ? ZeroWord : text; }

[[gnu::always_inline]] inline std::string Assemble(PhraseList list, bool hiFirst, EmptyWords empty) {
  std::string_view text;
  // A phrase of a number is composed on the stack, anything longer on the heap.
  std::array<char, kSlotsOnStack * sizeof(FixedWord)> onStack;  // written before it is read
  std::vector<char> onHeap;
  if (list.size() <= kSlotsOnStack) {
    text = Compose(list, hiFirst, empty, onStack.data());
  } else {
    onHeap.resize(list.size() * sizeof(FixedWord));
    text = Compose(list, hiFirst, empty, onHeap.data());
  }
  return std::string(OrZero(text));
}

// Fills one slot for each digit from the units up, and one for "ar" right
// after the units; `wordAt` (exponent, value) gives each digit's word. A
// digit without a word, and "ar" where the rule does not add it, leave their
// slot empty, so no branch depends on the digits or on the switches.
template <typename WordAt>
[[gnu::always_inline]] inline PhraseList FillSlots(std::string_view digits, const SpellOptions& options,
                                                   const WordAt& wordAt, const FixedWord** slots) {
  if (digits.empty()) return {};
  const auto valueOf = [](char c) { return kDigitValue[static_cast<unsigned char>(c)]; };
  const char* digit = digits.data() + digits.size() - 1;
  slots[0] = &wordAt(0, valueOf(*digit));
  const bool arWanted = options.Ar & (slots[0]->size != 0) & (digits.size() > 1);
  slots[1] = kNothingOrAr[arWanted];
  for (std::size_t exponent = 1; exponent < digits.size(); ++exponent) {
    slots[exponent + 1] = &wordAt(exponent, valueOf(*--digit));
  }
  return PhraseList(slots, digits.size() + 1);
}

}  // namespace

std::string AssemblePhrase(PhraseList list, bool hiFirst) { return Assemble(list, hiFirst, EmptyWords::Keep); }

namespace {

// Composes the words of `list` at `out`, where skipped empty words take no room, so the phrase starts there.
[[gnu::always_inline]] inline std::size_t ComposeAt(PhraseList list, bool hiFirst, char* out) {
  const std::string_view text = OrZero(Compose(list, hiFirst, EmptyWords::Skip, out));
  if (text.data() != out) std::memcpy(out, text.data(), text.size());
  return text.size();
}

// Digits past the resolved exponents: their words are made here. `finish`
// takes the list of slots while the made words live.
template <typename Finish>
auto WithMadeWords(std::string_view digits, const CountingSystem& system, const SpellOptions& options,
                   const Finish& finish) {
  const ResolvedPlaces& resolved = system.resolved[CombinationOf(options)];
  std::vector<const FixedWord*> slots(digits.size() + 1);
  std::vector<FixedWord> madeWords;
  madeWords.reserve(digits.size() - kResolvedExponents);
  const auto fromTableOrMade = [&](std::size_t exponent, std::uint8_t value) -> const FixedWord& {
    if (exponent < kResolvedExponents) return resolved.words[exponent][value];
    return value == 0 ? kNoWord : madeWords.emplace_back(WordAt(system.places, exponent, value, options));
  };
  return finish(FillSlots(digits, options, fromTableOrMade, slots.data()));
}

// SpellNumberDigits past kShortDigits: out of line, so that the short
// numbers' path stays as small as it was.
[[gnu::noinline]] std::size_t SpellLongNumberDigits(std::string_view digits, const CountingSystem& system,
                                                    const SpellOptions& options, char* out) {
  if (digits.size() > kNumberDigits) throw std::length_error("SpellNumberDigits takes at most 20 digits");
  return WithMadeWords(digits, system, options, [&](PhraseList list) { return ComposeAt(list, options.HiFirst, out); });
}

}  // namespace

std::size_t SpellNumberDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options,
                              char* out) {
  if (digits.size() > kShortDigits) [[unlikely]]
    return SpellLongNumberDigits(digits, system, options, out);
  const ResolvedPlaces& resolved = system.resolved[CombinationOf(options)];
  std::array<const FixedWord*, kSlotsOnStack> slots;  // written before it is read
  const auto fromTable = [&resolved](std::size_t exponent, std::uint8_t value) -> const FixedWord& {
    return resolved.words[exponent][value];
  };
  return ComposeAt(FillSlots(digits, options, fromTable, slots.data()), options.HiFirst, out);
}

std::string SpellDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options) {
  if (digits.size() <= kShortDigits) {
    std::array<char, kPhraseRoom> phrase;  // written before it is read
    return std::string(phrase.data(), SpellNumberDigits(digits, system, options, phrase.data()));
  }
  return WithMadeWords(digits, system, options,
                       [&](PhraseList list) { return Assemble(list, options.HiFirst, EmptyWords::Skip); });
}

}  // namespace velkaro
