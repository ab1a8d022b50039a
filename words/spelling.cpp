#include "spelling.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "text.hpp"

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

// Table words are at most 16 bytes: copy them with two fixed-size moves
// that may overlap instead of a call to memcpy.
[[gnu::always_inline]] inline char* CopyShort(std::string_view text, char* out) {
  const std::size_t n = text.size();
  const char* in = text.data();
  if (n >= 8 && n <= 16) {
    std::memcpy(out, in, 8);
    std::memcpy(out + n - 8, in + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(out, in, 4);
    std::memcpy(out + n - 4, in + n - 4, 4);
  } else {
    std::memcpy(out, in, n);
  }
  return out + n;
}

}  // namespace

std::string AssemblePhrase(PhraseList list, bool hiFirst) {
  if (list.empty()) return std::string(ZeroWord);
  std::size_t length = list.size() - 1;
  for (std::string_view word : list) length += word.size();
  // Sized once and written in place: this is the hot path of every number.
  std::string result(length, ' ');
  char* out = result.data();
  auto append = [&out](std::string_view word) { out = CopyShort(word, out) + 1; };
  if (hiFirst) {
    std::for_each(list.rbegin(), list.rend(), append);
  } else {
    std::for_each(list.begin(), list.end(), append);
  }
  const std::string_view trimmed = Trim(result);
  if (trimmed.empty()) return std::string(ZeroWord);
  if (trimmed.size() != result.size()) return std::string(trimmed);
  return result;
}

std::string SpellDigits(std::string_view digits, const CountingSystem& system, const SpellOptions& options) {
  const ResolvedPlaces& resolved = system.resolved[CombinationOf(options)];
  // Number-sized texts stay on the stack; longer ones go to the heap, with
  // their high words made here instead of taken from the resolved table.
  std::array<std::string_view, kResolvedExponents + 1> onStack;
  std::vector<std::string_view> onHeap;
  std::vector<std::string> madeWords;
  std::string_view* words = onStack.data();
  if (digits.size() + 1 > onStack.size()) {
    onHeap.resize(digits.size() + 1);
    madeWords.reserve(digits.size());
    words = onHeap.data();
  }
  std::size_t count = 0;
  const auto valueAt = [&digits](std::size_t exponent) {
    return kDigitValue[static_cast<unsigned char>(digits[digits.size() - 1 - exponent])];
  };
  // The hot loop: one table lookup per digit, no branch on the digit.
  const std::size_t resolvedDigits = std::min(digits.size(), kResolvedExponents);
  for (std::size_t exponent = 0; exponent < resolvedDigits; ++exponent) {
    const FixedWord& word = resolved.words[exponent][valueAt(exponent)];
    words[count] = word.View();
    count += word.size != 0 ? 1 : 0;
    if (exponent == 0 && options.Ar && count != 0 && digits.size() > 1) words[count++] = "ar";
  }
  for (std::size_t exponent = resolvedDigits; exponent < digits.size(); ++exponent) {
    const std::uint8_t value = valueAt(exponent);
    if (value == 0) continue;
    const std::string_view stem = StemAt(system.places, exponent, value - 1u, options);
    if (!stem.empty()) words[count++] = madeWords.emplace_back(std::string(stem) + std::to_string(exponent));
  }
  return AssemblePhrase(PhraseList(words, count), options.HiFirst);
}

}  // namespace velkaro
