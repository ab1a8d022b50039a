#include "glyphs/numerals_text.hpp"

#include <array>
#include <cstring>
#include <initializer_list>

#include "glyphs/glyph_table.hpp"

namespace velkaro {
namespace {

// U+E070 to U+E07C: the digits 0 to 9, ten, eleven and the sign for twelve.
constexpr std::array<std::string_view, kGlyphCount> kNumerals = {
    "\uE070", "\uE071", "\uE072", "\uE073", "\uE074", "\uE075", "\uE076",
    "\uE077", "\uE078", "\uE079", "\uE07A", "\uE07B", "\uE07C"};
constexpr std::string_view kDotAbove = "\uE044";
constexpr std::string_view kDotBelow = "\uE045";

// Two numerals with their dots in a record that one move copies: a number
// is taken apart two digits a division, since the chain of divisions is
// what costs.
constexpr std::size_t kPairMove = 16;
struct NumeralPair {
  std::array<char, kPairMove> bytes{};
  std::uint8_t firstSize = 0;  // each numeral with its dot
  std::uint8_t secondSize = 0;
  constexpr std::size_t Size() const { return std::size_t{firstSize} + secondSize; }
};
static_assert(2 * (kNumerals[0].size() + kDotAbove.size()) <= kPairMove, "two numerals and their dots fit one move");
static_assert(kNumeralsTextRoom >= 2 * 10 * (kNumerals[0].size() + kDotAbove.size()) + 1 + kPairMove);

constexpr NumeralPair PairOf(std::initializer_list<int> glyphs, std::string_view dot) {
  NumeralPair pair;
  std::size_t size = 0;
  for (const int glyph : glyphs) {
    for (char c : kNumerals[static_cast<std::size_t>(glyph)]) pair.bytes[size++] = c;
    for (char c : dot) pair.bytes[size++] = c;
    (pair.firstSize == 0 ? pair.firstSize : pair.secondSize) = static_cast<std::uint8_t>(size - pair.firstSize);
  }
  return pair;
}

// Per base and marking: the numerals of every value below base², the units
// first, and those of the units followed by the sign for twelve.
struct NumeralTable {
  std::array<NumeralPair, 144> pairs{};
  std::array<NumeralPair, 12> twelveSigns{};
};

constexpr NumeralTable TableOf(std::uint32_t base, std::string_view dot) {
  NumeralTable table{};
  for (std::uint32_t v = 0; v < base * base; ++v) {
    table.pairs[v] = PairOf({static_cast<int>(v % base), static_cast<int>(v / base)}, dot);
  }
  table.twelveSigns[0] = PairOf({kTwelveGlyph}, dot);
  for (int units = 1; units < 12; ++units) table.twelveSigns[static_cast<std::size_t>(units)] = PairOf({units, kTwelveGlyph}, dot);
  return table;
}

// [base12][marked]
constexpr std::array<std::array<NumeralTable, 2>, 2> kTables = {
    {{TableOf(10, ""), TableOf(10, kDotAbove)}, {TableOf(12, ""), TableOf(12, kDotBelow)}}};
static_assert(kTables[1][1].pairs[143].Size() == 12 && kTables[0][0].pairs[99].firstSize == 3);

// The pair of digits of n at Scale (a power of base²), with its numerals.
// Each pair is taken from n itself, so that the divisions (by constants:
// multiplications) run side by side; and all five are written, with no
// branch on the length, which random numbers would make a guess.
template <std::uint32_t Base, std::uint64_t Scale>
void WritePair(std::uint32_t n, const NumeralTable& table, char*& out) {
  constexpr std::uint64_t kSquare = Base * Base;
  const NumeralPair& pair = table.pairs[static_cast<std::uint32_t>(n / Scale % kSquare)];
  std::memcpy(out, pair.bytes.data(), kPairMove);
  // The first numeral within the number (0 itself shows), the second below
  // a higher digit; counted, not branched on.
  const bool first = Scale == 1 || n >= Scale;
  const bool second = n >= Scale * Base;
  out += std::size_t{pair.firstSize} * first + std::size_t{pair.secondSize} * second;
}

template <std::uint32_t Base>
char* WriteRendering(std::uint32_t n, const NumeralTable& table, char* out) {
  constexpr std::uint64_t kSquare = Base * Base;
  static_assert(kSquare * kSquare * kSquare * kSquare * kSquare > 0xFFFFFFFFu, "five pairs hold any 32-bit number");
  WritePair<Base, 1>(n, table, out);
  WritePair<Base, kSquare>(n, table, out);
  WritePair<Base, kSquare * kSquare>(n, table, out);
  WritePair<Base, kSquare * kSquare * kSquare>(n, table, out);
  WritePair<Base, kSquare * kSquare * kSquare * kSquare>(n, table, out);
  return out;
}

// The number a digit string of the base stands for.
std::uint32_t ValueOfDigits(std::string_view digits, std::uint32_t base) {
  std::uint32_t n = 0;
  for (char c : digits) {
    const int glyph = GlyphOf(c);
    if (glyph >= 0 && static_cast<std::uint32_t>(glyph) < base) n = n * base + static_cast<std::uint32_t>(glyph);
  }
  return n;
}

}  // namespace

std::optional<std::string> TwelveSignDigits(std::string_view digits, bool base12) {
  if (!base12 || digits.size() < 2 || digits[digits.size() - 2] != '1') return std::nullopt;
  std::string twelve(digits);
  twelve[twelve.size() - 2] = 'c';
  if (twelve.back() == '0') twelve.pop_back();
  return twelve;
}

std::size_t WriteNumeralsText(std::uint32_t n, bool base12, bool marked, char* out) {
  const NumeralTable& table = kTables[base12][marked];
  char* const start = out;
  out = base12 ? WriteRendering<12>(n, table, out) : WriteRendering<10>(n, table, out);
  if (base12 && n >= 12 && n / 12 % 12 == 1) {
    // The same numerals with the sign in place of the first two.
    const std::size_t firstTwo = table.pairs[n % 144].Size();
    const std::size_t rest = static_cast<std::size_t>(out - start) - firstTwo;
    *out++ = ' ';
    const NumeralPair& sign = table.twelveSigns[n % 12];
    std::memcpy(out, sign.bytes.data(), kPairMove);
    out += sign.Size();
    std::memcpy(out, start + firstTwo, rest);
    out += rest;
  }
  return static_cast<std::size_t>(out - start);
}

std::string NumeralsText(std::uint32_t n, bool base12, bool marked) {
  std::string text(kNumeralsTextRoom, '\0');
  text.resize(WriteNumeralsText(n, base12, marked, text.data()));
  return text;
}

std::string NumeralsText(std::string_view digits, bool base12, bool marked) {
  return NumeralsText(ValueOfDigits(digits, base12 ? 12 : 10), base12, marked);
}

}  // namespace velkaro
