// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/spelling_engine.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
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

constexpr FixedWord kArRecord(kArWord);
constexpr FixedWord kNoWord;
constexpr std::array<const FixedWord*, 2> kNothingOrAr = {&kNoWord, &kArRecord};  // picked without a branch

// What an empty word in a list means: a word like any other (a phrase
// given word by word), or no word at all (a slot that a digit left empty).
enum class EmptyWords : bool { Keep, Skip };

// The phrase of `list`, without the spaces at its ends.
[[gnu::always_inline]] inline std::string_view Compose(PhraseList list, bool hiFirst, EmptyWords empty, char* out) {
  return Trim(std::string_view(out, detail::WriteRecords(list, hiFirst, empty == EmptyWords::Keep, out)));
}

// The zero word where a phrase has no word at all.
std::string_view OrZero(std::string_view text) { return text.empty() ? kZeroWord : text; }

[[gnu::always_inline]] inline std::string Assemble(PhraseList list, bool hiFirst, EmptyWords empty) {
  std::string_view text;
  // A phrase of a number is composed on the stack, anything longer on the heap.
  std::array<char, detail::kSlotsOnStack * sizeof(FixedWord)> onStack;  // written before it is read
  std::vector<char> onHeap;
  if (list.size() <= detail::kSlotsOnStack) {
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
  return WithMadeWords(digits, system, options,
                       [&](PhraseList list) { return detail::ComposeRecords(list, options.HiFirst, out); });
}

// Every pair phrase of one switch set, each composed as a phrase of its two
// words (and "ar") would be.
std::unique_ptr<const detail::PairPhrases> MakePairPhrases(const CountingSystem& system, const SpellOptions& options) {
  auto phrases = std::make_unique<detail::PairPhrases>();
  const ResolvedPlaces& resolved = system.resolved[CombinationOf(options)];
  for (std::size_t row = 0; row < phrases->rows.size(); ++row) {
    const std::size_t low = row == 0 ? 0 : 2 * (row - 1);  // the exponent of the pair's low digit
    for (std::size_t high = 0; high <= kDigitValues; ++high) {
      for (std::size_t value = 0; value <= kDigitValues; ++value) {
        const FixedWord& units = resolved.words[low][value];
        const bool arWanted = row == 1 && options.Ar && units.size != 0;
        const std::array<const FixedWord*, 3> list = {&units, kNothingOrAr[arWanted], &resolved.words[low + 1][high]};
        std::array<char, list.size() * sizeof(FixedWord)> text;  // written before it is read
        phrases->rows[row][detail::PairIndex(high, value)] =
            FixedWord(Compose(list, options.HiFirst, EmptyWords::Skip, text.data()));
      }
    }
  }
  return phrases;
}

// PhrasesFor's first use of a switch set: when two threads make the same
// one, the first to store it wins and the other's is dropped.
[[gnu::noinline]] const detail::PairPhrases& MakeAndKeep(const CountingSystem& system, const SpellOptions& options,
                                                         std::atomic<const detail::PairPhrases*>& slot) {
  std::unique_ptr<const detail::PairPhrases> made = MakePairPhrases(system, options);
  const detail::PairPhrases* kept = nullptr;
  if (slot.compare_exchange_strong(kept, made.get(), std::memory_order_acq_rel, std::memory_order_acquire)) {
    return *made.release();  // kept for the rest of the run
  }
  return *kept;
}

}  // namespace

const detail::PairPhrases& PhrasesFor(const CountingSystem& system, const SpellOptions& options) {
  std::atomic<const detail::PairPhrases*>& slot = system.phrases->made[BitsOfOptions(options)];
  if (const detail::PairPhrases* made = slot.load(std::memory_order_acquire)) [[likely]]
    return *made;
  return MakeAndKeep(system, options, slot);
}

std::size_t SpellNumberDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options,
                              const detail::PairPhrases& phrases, char* out) {
  if (digits.size() > detail::kShortDigits) [[unlikely]]
    return SpellLongNumberDigits(digits, system, options, out);
  const auto valueAt = [&digits](std::size_t exponent) {
    return exponent < digits.size() ? kDigitValue[static_cast<unsigned char>(digits[digits.size() - 1 - exponent])]
                                    : std::uint8_t{0};
  };
  std::array<const FixedWord*, detail::kShortPairs> list;  // written before it is read
  const std::size_t pairs = (digits.size() + 1) / 2;
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    // The units pair's row says whether "ar" may follow the units; each pair above has a row of its own.
    const std::size_t row = pair == 0 ? digits.size() > 1 : pair + 1;
    list[pair] = &phrases.rows[row][detail::PairIndex(valueAt(2 * pair + 1), valueAt(2 * pair))];
  }
  return detail::ComposeRecords(PhraseList(list.data(), pairs), options.HiFirst, out);
}

std::string SpellDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options) {
  if (digits.size() <= detail::kShortDigits) {
    const ResolvedPlaces& resolved = system.resolved[CombinationOf(options)];
    std::array<const FixedWord*, detail::kSlotsOnStack> slots;  // written before it is read
    const auto fromTable = [&resolved](std::size_t exponent, std::uint8_t value) -> const FixedWord& {
      return resolved.words[exponent][value];
    };
    return Assemble(FillSlots(digits, options, fromTable, slots.data()), options.HiFirst, EmptyWords::Skip);
  }
  return WithMadeWords(digits, system, options,
                       [&](PhraseList list) { return Assemble(list, options.HiFirst, EmptyWords::Skip); });
}

}  // namespace velkaro
