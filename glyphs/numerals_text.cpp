// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/numerals_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_conventions.hpp"

namespace velkaro {
namespace {

// The digits 0 to 9, ten, eleven and the sign for twelve, and the dots: every
// one a three-byte character, so a numeral with its dot has one size for each
// marking, and a rendering's length is its count of digits times that size.
constexpr std::size_t kCharacterSize = std::tuple_size_v<PrivateUseUtf8>;
constexpr std::array<PrivateUseUtf8, kGlyphCount> kNumerals = [] {
  std::array<PrivateUseUtf8, kGlyphCount> numerals{};
  for (std::size_t glyph = 0; glyph < kGlyphCount; ++glyph) {
    numerals[glyph] = Utf8OfPrivateUse(kFirstNumeral + static_cast<char32_t>(glyph));
  }
  return numerals;
}();
static_assert(kFirstNumeral + kTwelveGlyph == kTwelveSign);
constexpr PrivateUseUtf8 kDotAboveBytes = Utf8OfPrivateUse(kDotAboveMark);
constexpr PrivateUseUtf8 kDotBelowBytes = Utf8OfPrivateUse(kDotBelowMark);
constexpr std::string_view kDotAbove(kDotAboveBytes.data(), kCharacterSize);
constexpr std::string_view kDotBelow(kDotBelowBytes.data(), kCharacterSize);

// Two numerals with their dots in a record that one move copies: a number
// is taken apart two digits a division, since the chain of divisions is
// what costs.
constexpr std::size_t kPairMove = 16;
using PairBytes = std::array<char, kPairMove>;
static_assert(4 * kCharacterSize <= kPairMove, "two numerals and their dots fit one move");

constexpr PairBytes PairOf(std::initializer_list<int> glyphs, std::string_view dot) {
  PairBytes pair{};
  std::size_t size = 0;
  for (const int glyph : glyphs) {
    for (char c : kNumerals[static_cast<std::size_t>(glyph)]) pair[size++] = c;
    for (char c : dot) pair[size++] = c;
  }
  return pair;
}

// Per base and marking: the numerals of every value below base², the units
// first, and those of the units followed by the sign for twelve (the sign
// alone for 0 units).
struct NumeralTable {
  std::size_t numeralSize = 0;  // with its dot
  std::array<PairBytes, 144> pairs{};
  std::array<PairBytes, 12> twelveSigns{};
};

constexpr NumeralTable TableOf(std::uint32_t base, std::string_view dot) {
  NumeralTable table{};
  table.numeralSize = kCharacterSize + dot.size();
  for (std::uint32_t v = 0; v < base * base; ++v) {
    table.pairs[v] = PairOf({static_cast<int>(v % base), static_cast<int>(v / base)}, dot);
  }
  table.twelveSigns[0] = PairOf({kTwelveGlyph}, dot);
  for (int units = 1; units < 12; ++units)
    table.twelveSigns[static_cast<std::size_t>(units)] = PairOf({units, kTwelveGlyph}, dot);
  return table;
}

// [base12][marked]
constexpr std::array<std::array<NumeralTable, 2>, 2> kTables = {
    {{TableOf(10, ""), TableOf(10, kDotAbove)}, {TableOf(12, ""), TableOf(12, kDotBelow)}}};
static_assert(kTables[1][1].numeralSize == 6 && kTables[0][0].numeralSize == 3);

// How many digits n has in Base (0 has one). The numbers of one bit width
// have one of two counts, the larger from a threshold on: a table lookup,
// not a branch, which random numbers would make a guess.
template <std::uint32_t Base>
struct DigitCounts {
  std::array<std::uint8_t, 33> fewer{};        // by bit width
  std::array<std::uint64_t, 33> thresholds{};  // the first with one more digit
};

template <std::uint32_t Base>
constexpr DigitCounts<Base> DigitCountsOf() {
  DigitCounts<Base> counts;
  for (int width = 0; width <= 32; ++width) {
    const std::uint64_t lowest = width == 0 ? 0 : std::uint64_t{1} << (width - 1);
    std::uint64_t power = Base;
    std::uint8_t count = 1;
    while (power <= lowest) power *= Base, ++count;
    counts.fewer[static_cast<std::size_t>(width)] = count;
    counts.thresholds[static_cast<std::size_t>(width)] = power;
  }
  return counts;
}

// At namespace scope: a constant local to the function is copied to the stack at every call.
template <std::uint32_t Base>
constexpr DigitCounts<Base> kCounts = DigitCountsOf<Base>();

template <std::uint32_t Base>
constexpr std::size_t DigitCount(std::uint32_t n) {
  const auto width = static_cast<std::size_t>(std::bit_width(n));
  return std::size_t{kCounts<Base>.fewer[width]} + (n >= kCounts<Base>.thresholds[width]);
}
static_assert(DigitCount<10>(0) == 1 && DigitCount<10>(4294967295u) == 10 && DigitCount<12>(4294967295u) == 9);
static_assert(DigitCount<12>(143) == 2 && DigitCount<12>(144) == 3 && DigitCount<10>(999999999) == 9);
static_assert(DigitCount<10>(1000000000) == 10 && DigitCount<12>(11) == 1 && DigitCount<12>(12) == 2);

// A rendering of a 32-bit number holds at most ten numerals (ten decimal
// digits), each of at most a character and its dot.
constexpr std::size_t kMostNumerals = DigitCount<10>(0xFFFFFFFFu);
constexpr std::size_t kMostDuodecimals = DigitCount<12>(0xFFFFFFFFu);
constexpr std::size_t kMarkedSize = 2 * kCharacterSize;
constexpr std::size_t kPairsWritten = kMostNumerals / 2;
// After the sign for twelve, the rest of a rendering (all but its first
// two numerals) is copied in one fixed move.
constexpr std::size_t kRestMove = 48;
static_assert(kRestMove >= (kMostDuodecimals - 2) * kMarkedSize);
static_assert(kNumeralsTextRoom >= kMostDuodecimals * kMarkedSize + 1 + 2 * kMarkedSize + kRestMove,
              "the twelve sign's rendering fits");
static_assert(kNumeralsTextRoom >= (kPairsWritten - 1) * 2 * kMarkedSize + kPairMove, "every pair's move fits");
// Past 32 bits: up to 20 decimal numerals in ten pairs, or 18 duodecimal ones
// with the sign's rendering after them.
static_assert(kNumeralsTextRoom >= 9 * 2 * kMarkedSize + kPairMove &&
              kNumeralsTextRoom >= 18 * kMarkedSize + 1 + kPairMove + 16 * kMarkedSize);

// Writes all five pairs, the units first, each from n itself so that the
// divisions (by constants: multiplications) run side by side; the pairs
// past the number's highest digit are written and then not counted.
template <std::uint32_t Base>
std::size_t WriteRendering(std::uint32_t n, const NumeralTable& table, char* out) {
  constexpr std::uint64_t kSquare = Base * Base;
  static_assert(kSquare * kSquare * kSquare * kSquare * kSquare > 0xFFFFFFFFu, "five pairs hold any 32-bit number");
  const std::size_t pairSize = 2 * table.numeralSize;
  [&]<std::size_t... k>(std::index_sequence<k...>) {
    // 32-bit: a 64-bit division by a constant is a longer multiplication.
    constexpr std::array<std::uint32_t, kPairsWritten> kScales = {
        1, kSquare, kSquare * kSquare, kSquare * kSquare * kSquare, kSquare * kSquare * kSquare * kSquare};
    (std::memcpy(out + k * pairSize, table.pairs[n / kScales[k] % std::uint32_t{kSquare}].data(), kPairMove), ...);
  }
  (std::make_index_sequence<kPairsWritten>{});
  return DigitCount<Base>(n) * table.numeralSize;
}

// Past 32 bits: pairs from 64-bit divisions, one after the other, until
// the number is written; the numeral past an odd count is not counted.
template <std::uint32_t Base>
std::size_t WriteLongRendering(std::uint64_t n, const NumeralTable& table, char* out) {
  constexpr std::uint64_t kSquare = Base * Base;
  std::size_t digits = 0;
  for (std::uint64_t rest = n; rest != 0; rest /= Base) ++digits;
  for (char* at = out; n != 0; n /= kSquare, at += 2 * table.numeralSize) {
    std::memcpy(at, table.pairs[n % kSquare].data(), kPairMove);
  }
  return digits * table.numeralSize;
}

// The number a digit string of the base stands for.
std::uint64_t ValueOfDigits(std::string_view digits, std::uint32_t base) {
  std::uint64_t n = 0;
  for (char c : digits) {
    const int glyph = GlyphOf(c);
    if (glyph >= 0 && static_cast<std::uint32_t>(glyph) < base) n = n * base + static_cast<std::uint32_t>(glyph);
  }
  return n;
}

// After the base-12 rendering of n, `length` bytes at `out`: when the
// twelves digit is 1, the same numerals with the sign in place of the first
// two. Returns the length of both. Up to 32 bits the rest goes in one fixed
// move; `Long` moves it by its length.
template <bool Marked, bool Long>
std::size_t AppendTwelveSign(std::uint64_t n, std::size_t length, char* out) {
  constexpr const NumeralTable& table = kTables[true][Marked];
  constexpr std::size_t kNumeralSize = table.numeralSize;
  if (n < 12 || n / 12 % 12 != 1) return length;
  const std::size_t units = n % 12;
  const std::size_t signSize = kNumeralSize * (units == 0 ? 1 : 2);
  const std::size_t restSize = length - 2 * kNumeralSize;
  char* at = out + length;
  *at++ = ' ';
  std::memcpy(at, table.twelveSigns[units].data(), kPairMove);
  at += signSize;
  if constexpr (Long) {
    std::memmove(at, out + 2 * kNumeralSize, restSize);
  } else {
    std::array<char, kRestMove> rest;  // through a copy: the rest and its new place may overlap
    std::memcpy(rest.data(), out + 2 * kNumeralSize, kRestMove);
    std::memcpy(at, rest.data(), kRestMove);
  }
  return static_cast<std::size_t>(at + restSize - out);
}

// One base and marking: the table and the sizes are constants in each.
template <bool Base12, bool Marked>
std::size_t WriteNumerals(std::uint64_t n, char* out) {
  constexpr const NumeralTable& table = kTables[Base12][Marked];
  constexpr std::uint32_t kBase = Base12 ? 12 : 10;
  if (n > 0xFFFFFFFFu) [[unlikely]] {
    const std::size_t length = WriteLongRendering<kBase>(n, table, out);
    return Base12 ? AppendTwelveSign<Marked, true>(n, length, out) : length;
  }
  const auto n32 = static_cast<std::uint32_t>(n);
  const std::size_t length = WriteRendering<kBase>(n32, table, out);
  return Base12 ? AppendTwelveSign<Marked, false>(n32, length, out) : length;
}

// [base12][marked]
constexpr std::array<std::array<NumeralsWriter, 2>, 2> kWriters = {
    {{WriteNumerals<false, false>, WriteNumerals<false, true>},
     {WriteNumerals<true, false>, WriteNumerals<true, true>}}};

}  // namespace

std::optional<std::string> TwelveSignDigits(std::string_view digits, bool base12) {
  if (!base12 || digits.size() < 2 || digits[digits.size() - 2] != '1') return std::nullopt;
  std::string twelve(digits);
  twelve[twelve.size() - 2] = 'c';
  if (twelve.back() == '0') twelve.pop_back();
  return twelve;
}

NumeralsWriter NumeralsWriterFor(bool base12, bool marked) { return kWriters[base12][marked]; }

std::size_t WriteNumeralsText(std::uint64_t n, bool base12, bool marked, char* out) {
  return NumeralsWriterFor(base12, marked)(n, out);
}

std::string NumeralsText(std::uint64_t n, bool base12, bool marked) {
  std::string text(kNumeralsTextRoom, '\0');
  text.resize(WriteNumeralsText(n, base12, marked, text.data()));
  return text;
}

std::string NumeralsText(std::string_view digits, bool base12, bool marked) {
  return NumeralsText(ValueOfDigits(digits, base12 ? 12 : 10), base12, marked);
}

}  // namespace velkaro
