#include "glyphs/numerals_text.hpp"

#include <array>
#include <cstring>

#include "glyphs/glyph_table.hpp"

namespace velkaro {
namespace {

// U+E070 to U+E07C: the digits 0 to 9, ten, eleven and the sign for twelve.
constexpr std::array<std::string_view, kGlyphCount> kNumerals = {
    "\uE070", "\uE071", "\uE072", "\uE073", "\uE074", "\uE075", "\uE076",
    "\uE077", "\uE078", "\uE079", "\uE07A", "\uE07B", "\uE07C"};
constexpr std::string_view kDotAbove = "\uE044";
constexpr std::string_view kDotBelow = "\uE045";

// A numeral with its dot, if any, in a record that one 8-byte move copies.
struct NumeralRecord {
  std::array<char, kNumeralRoom> bytes{};
  std::size_t size = 0;
};

enum Marking : std::size_t { kPlain, kDotAboveMarking, kDotBelowMarking, kMarkings };

constexpr std::array<std::array<NumeralRecord, kNumerals.size()>, kMarkings> kRecords = [] {
  std::array<std::array<NumeralRecord, kNumerals.size()>, kMarkings> records{};
  constexpr std::array<std::string_view, kMarkings> dots = {"", kDotAbove, kDotBelow};
  for (std::size_t marking = 0; marking < kMarkings; ++marking) {
    for (std::size_t numeral = 0; numeral < kNumerals.size(); ++numeral) {
      NumeralRecord& record = records[marking][numeral];
      for (char c : kNumerals[numeral]) record.bytes[record.size++] = c;
      for (char c : dots[marking]) record.bytes[record.size++] = c;
    }
  }
  return records;
}();
static_assert(kNumerals[0].size() + kDotAbove.size() <= kNumeralRoom, "a numeral and its dot fit one record");

char* WriteRendering(std::string_view digits, const std::array<NumeralRecord, kNumerals.size()>& records, char* out) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    const int numeral = GlyphOf(*it);
    if (numeral < 0) continue;
    const NumeralRecord& record = records[static_cast<std::size_t>(numeral)];
    std::memcpy(out, record.bytes.data(), kNumeralRoom);
    out += record.size;
  }
  return out;
}

}  // namespace

std::optional<std::string> TwelveSignDigits(std::string_view digits, bool base12) {
  if (!base12 || digits.size() < 2 || digits[digits.size() - 2] != '1') return std::nullopt;
  std::string twelve(digits);
  twelve[twelve.size() - 2] = 'c';
  if (twelve.back() == '0') twelve.pop_back();
  return twelve;
}

std::size_t WriteNumeralsText(std::string_view digits, bool base12, bool marked, char* out) {
  const auto& records = kRecords[!marked ? kPlain : base12 ? kDotBelowMarking : kDotAboveMarking];
  char* const start = out;
  out = WriteRendering(digits, records, out);
  if (const auto twelve = TwelveSignDigits(digits, base12)) {
    *out++ = ' ';
    out = WriteRendering(*twelve, records, out);
  }
  return static_cast<std::size_t>(out - start);
}

std::string NumeralsText(std::string_view digits, bool base12, bool marked) {
  std::string text(NumeralsTextRoom(digits.size()), '\0');
  text.resize(WriteNumeralsText(digits, base12, marked, text.data()));
  return text;
}

}  // namespace velkaro
