// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/numerals_reader.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "glyphs/glyph_table.hpp"

namespace velkaro {
namespace {

// Which side of its numeral a mark stands on; above and below decide the base.
enum class Side { None, Above, Below };

// One numeral as parsed, with at most one ring and one mark; `line` tells a line from a dot on
// `markSide`.
struct ReadNumeral {
  int glyph = 0;
  bool ring = false;
  Side markSide = Side::None;
  bool line = false;
};

using Rendering = std::vector<ReadNumeral>;

// The ASCII blanks that separate renderings; any other byte, including non-ASCII spaces, belongs
// to a rendering.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The length of the UTF-8 sequence at `text`, 1 for a byte that begins none.
std::size_t SequenceLength(std::string_view text) {
  // `text` must not be empty. A truncated sequence or a bad continuation byte counts as one byte,
  // so the parser still moves forward and reports that byte alone.
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = lead < 0x80                   ? 1
                             : lead >= 0xF0 && lead < 0xF8 ? 4
                             : lead >= 0xE0                ? 3
                             : lead >= 0xC0                ? 2
                                                           : 1;
  if (length > text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// The code point of a three-byte sequence in the private-use block's first
// page, where every numeral and mark lies; 0 for anything else.
char32_t NumeralCharacter(std::string_view text) {
  // Every numeral and mark is a three-byte sequence led by 0xEE, which covers U+E000 to U+EFFF;
  // the two continuation bytes add six bits each, so EE 81 82 gives 0xE000 | 1 << 6 | 2 = 0xE042.
  if (text.size() < 3 || text[0] != '\xEE') return 0;
  const auto second = static_cast<unsigned char>(text[1]);
  const auto third = static_cast<unsigned char>(text[2]);
  if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
  return 0xE000 | static_cast<char32_t>(second & 0x3F) << 6 | (third & 0x3F);
}

bool IsMark(char32_t c) {
  return c == kDotAboveMark || c == kDotBelowMark || c == kLineAboveMark || c == kLineBelowMark;
}

// A fault with its detail: the offending character for NotANumeral, otherwise empty.
struct Fault {
  NumeralsFault fault;
  std::string detail;
};

// The numerals of one rendering as written, or why it has none.
std::optional<Fault> ParseRendering(std::string_view text, Rendering& numerals) {
  while (!text.empty()) {
    const char32_t c = NumeralCharacter(text);
    // A decoded private-use character is three bytes; anything else takes its UTF-8 length, so the
    // NotANumeral detail is a whole character.
    const std::size_t length = c != 0 ? 3 : SequenceLength(text);
    if (c >= kFirstNumeral && c <= kTwelveSign) {
      numerals.push_back({static_cast<int>(c - kFirstNumeral)});
    } else if (c == kUnitsRing || IsMark(c)) {
      // A ring or mark attaches to the last numeral read, so one at the start of a rendering has
      // no digit.
      if (numerals.empty()) return Fault{NumeralsFault::MarkWithoutDigit, {}};
      ReadNumeral& numeral = numerals.back();
      if (c == kUnitsRing) {
        if (numeral.ring) return Fault{NumeralsFault::MarkWithoutDigit, {}};
        numeral.ring = true;
      } else {
        // One mark per numeral: a second dot or line, even on the same side, is the same fault as
        // a second ring.
        if (numeral.markSide != Side::None) return Fault{NumeralsFault::MarkWithoutDigit, {}};
        numeral.markSide = c == kDotAboveMark || c == kLineAboveMark ? Side::Above : Side::Below;
        numeral.line = c == kLineAboveMark || c == kLineBelowMark;
      }
    } else if (text.front() == '-') {
      return Fault{NumeralsFault::SignInside, {}};
    } else {
      return Fault{NumeralsFault::NotANumeral, std::string(text.substr(0, length))};
    }
    text.remove_prefix(length);
  }
  return std::nullopt;
}

// n * base + digit, unless that passes 64 bits.
bool Accumulate(std::uint64_t& n, std::uint64_t base, std::uint64_t digit) {
  // On overflow `n` still holds the wrapped result, but every caller returns TooLarge without
  // reading it.
  return !__builtin_mul_overflow(n, base, &n) && !__builtin_add_overflow(n, digit, &n);
}

// The value of one rendering, its numerals units first.
std::optional<NumeralsFault> ValueOf(const std::vector<int>& glyphs, bool base12, std::uint64_t& value) {
  const std::uint64_t base = base12 ? 12 : 10;
  std::size_t twelveAt = glyphs.size();
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (!base12 && glyphs[i] >= 10) return NumeralsFault::NotADecimalDigit;
    if (glyphs[i] != kTwelveGlyph) continue;
    if (twelveAt != glyphs.size()) return NumeralsFault::TwoTwelveSigns;
    twelveAt = i;
  }
  // The sign is the twelves digit, so it may stand only at index 0 (no units) or 1 (after the
  // units).
  if (twelveAt != glyphs.size() && twelveAt > 1) return NumeralsFault::TwelveSignOutOfPlace;
  // With the sign, the numerals past it are the 144s and upward.
  const std::size_t lowest = twelveAt == glyphs.size() ? 0 : twelveAt + 1;
  value = 0;
  // Horner's rule from the highest numeral down to `lowest`; with the sign these numerals form the
  // 144s part.
  for (std::size_t i = glyphs.size(); i-- > lowest;) {
    if (!Accumulate(value, base, static_cast<std::uint64_t>(glyphs[i]))) return NumeralsFault::TooLarge;
  }
  if (twelveAt == glyphs.size()) return std::nullopt;
  const std::uint64_t units = twelveAt == 1 ? static_cast<std::uint64_t>(glyphs[0]) : 0;
  // Appends the twelves digit 1 and then the units. For [5, sign, 3], units first: value 3, then
  // 3·12+1 = 37, then 37·12+5 = 449. The sign alone gives 0, then 1, then 12.
  if (!Accumulate(value, 12, 1) || !Accumulate(value, 12, units)) return NumeralsFault::TooLarge;
  return std::nullopt;
}

}  // namespace

Result<NumeralsReading> ReadNumerals(std::string_view text, const NumeralsReadingHints& hints) {
  NumeralsReading reading;
  const std::string_view given = text;
  // `given` keeps the whole input for the Error, because `text` is consumed below.
  const auto fail = [&](NumeralsFault fault, std::string detail = {}) {
    return Error{Error::Action::kReadNumerals, std::string(given), std::move(detail), static_cast<std::uint8_t>(fault)};
  };
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  // Only one "-", after leading blanks, makes the number negative; a lone "-" leaves no renderings
  // and gives NoNumerals.
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);

  std::vector<Rendering> renderings;
  while (!text.empty()) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    if (end > 0) {
      Rendering numerals;
      if (auto fault = ParseRendering(text.substr(0, end), numerals)) return fail(fault->fault, fault->detail);
      renderings.push_back(std::move(numerals));
    }
    text.remove_prefix(end < text.size() ? end + 1 : end);
  }
  if (renderings.empty()) return fail(NumeralsFault::NoNumerals);

  bool above = false;
  bool below = false;
  bool dots = false;
  bool lines = false;
  for (const Rendering& rendering : renderings) {
    for (const ReadNumeral& numeral : rendering) {
      above |= numeral.markSide == Side::Above;
      below |= numeral.markSide == Side::Below;
      (numeral.line ? lines : dots) |= numeral.markSide != Side::None;
    }
  }
  if (above && below) return fail(NumeralsFault::BothBases);
  // Marks below mean base 12 and marks above base 10; with no marks the hint decides.
  reading.base12 = below || (!above && hints.base12);
  reading.conventions.SetMarks(lines ? NumeralMarks::Lines : dots ? NumeralMarks::Dots : NumeralMarks::None);
  reading.conventions.highestFirst = hints.highestFirst;

  bool orderFromARing = false;
  for (std::size_t r = 0; r < renderings.size(); ++r) {
    const Rendering& rendering = renderings[r];
    std::size_t rings = 0;
    std::size_t ringAt = 0;
    for (std::size_t i = 0; i < rendering.size(); ++i) {
      if (rendering[i].ring) ++rings, ringAt = i;
    }
    if (rings > 1) return fail(NumeralsFault::TwoRings);
    bool highestFirst = hints.highestFirst;
    if (rings == 1) {
      reading.conventions.ring = true;
      // A ring on a one-numeral rendering sets the ring convention but cannot tell the order.
      if (rendering.size() > 1) {
        if (ringAt != 0 && ringAt != rendering.size() - 1) return fail(NumeralsFault::RingInside);
        highestFirst = ringAt != 0;
        // The first ringed rendering sets the reading's order; each later one orders only its own
        // digits.
        if (!orderFromARing) reading.conventions.highestFirst = highestFirst;
        orderFromARing = true;
      }
    }
    std::vector<int> glyphs;
    for (const ReadNumeral& numeral : rendering) glyphs.push_back(numeral.glyph);
    // ValueOf takes units first, so a highest-first rendering is reversed.
    if (highestFirst) std::reverse(glyphs.begin(), glyphs.end());
    std::uint64_t value = 0;
    if (auto fault = ValueOf(glyphs, reading.base12, value)) return fail(*fault);
    if (r > 0 && value != reading.magnitude) {
      return fail(NumeralsFault::RenderingsDisagree,
                  std::to_string(reading.magnitude) + " and " + std::to_string(value));
    }
    reading.magnitude = value;
  }
  // "-0" reads as zero, not negative.
  reading.negative = negative && reading.magnitude != 0;
  reading.conventions.sign = reading.negative;
  return reading;
}

const char* NumeralsFaultSentence(const Error& error) {
  // Codes count from 1; code 0 (None) wraps to a huge index and at() throws std::out_of_range, as
  // it does for codes past the last fault.
  return kNumeralsFaultSentences.at(static_cast<std::size_t>(error.code) - 1);
}

std::string NumeralsFaultMessage(const Error& error) {
  std::string sentence = NumeralsFaultSentence(error);
  // Only the first "%1" is replaced.
  if (const std::size_t at = sentence.find("%1"); at != std::string::npos) sentence.replace(at, 2, error.reason);
  return sentence;
}

bool HoldsNumerals(std::string_view text) {
  // Returns at the first numeral, mark or ring led by 0xEE, in the range from the first numeral
  // through the ring; the rest of the text is not checked.
  for (std::size_t at = text.find('\xEE'); at != std::string_view::npos; at = text.find('\xEE', at + 1)) {
    const char32_t c = NumeralCharacter(text.substr(at));
    if ((c >= kFirstNumeral && c <= kUnitsRing) || IsMark(c)) return true;
  }
  return false;
}

}  // namespace velkaro
