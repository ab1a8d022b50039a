// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading Tengwar numerals back into a number, in any of the conventions
// the writer knows, from text in the Free Tengwar Font Project's mapping.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "glyphs/numerals_conventions.hpp"
#include "io/error.hpp"
#include "words/translate_noop.hpp"

namespace velkaro {

// What a text of numerals cannot say for itself: the base of unmarked
// digits, and the order of a rendering without a ring.
struct NumeralsReadingHints {
  bool base12 = true;
  bool highestFirst = false;
};

// Why a text is no number, in the order the reader looks for it: the code of
// its Error. None is no fault, so that a fault's number is its place in
// kNumeralsFaultSentences after one, as the web page counts them.
enum class NumeralsFault : std::uint8_t {
  None,
  NoNumerals,            // empty, or only a sign
  NotANumeral,           // a character that is no numeral, mark, sign or space
  SignInside,            // "-" anywhere but at the start
  MarkWithoutDigit,      // a mark or ring before any digit, or a second one on a digit
  BothBases,             // marks above (base 10) and below (base 12)
  TwoRings,              // in one rendering
  RingInside,            // on neither end of its rendering
  NotADecimalDigit,      // ten, eleven or the sign for twelve, in base 10
  TwoTwelveSigns,        // in one rendering
  TwelveSignOutOfPlace,  // neither first nor second from the units
  TooLarge,              // past 2^64 - 1
  RenderingsDisagree,
};

struct NumeralsReading {
  std::uint64_t magnitude = 0;
  bool negative = false;  // never for 0
  bool base12 = true;
  // As read: the marks, the ring, the order (from a ring, or the hint) and the sign.
  NumeralConventions conventions;
};

// Renderings separated by spaces (ASCII blanks), each numeral followed by
// at most one ring and one mark in either order, a leading "-" for a
// negative number. Dots or lines above mean base 10, below base 12; the
// ring marks the units end of its rendering; the sign for twelve is a
// twelves digit of 1, after the units digit if there is one. Every
// rendering must give the same number. A text that is no number is an
// Error::Action::kReadNumerals, its code the NumeralsFault, its reason the
// fault's detail: the character that is no numeral, or the numbers that disagree.
Result<NumeralsReading> ReadNumerals(std::string_view text, const NumeralsReadingHints& hints = {});

// The sentence of each fault but None, in NumeralsFault's order, "%1" for its
// detail (the character that is no numeral, or the numbers that disagree): the
// command line prints them, the window and the web page translate them.
inline constexpr std::array<const char*, 12> kNumeralsFaultSentences = {{
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "no numerals"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "not a numeral: '%1'"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "a sign '-' after the start"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "a mark with no digit"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "marks of both bases, above (10) and below (12)"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "two rings in one rendering"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "a ring on neither end of its rendering"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "ten, eleven or the sign for twelve in base 10"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "two signs for twelve in one rendering"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "the sign for twelve neither first nor second from the units"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "too large for 64 bits"),
    VELKARO_TRANSLATE_NOOP("velkaro::MainWindow", "renderings that disagree: %1"),
}};
static_assert(kNumeralsFaultSentences.size() == static_cast<std::size_t>(NumeralsFault::RenderingsDisagree),
              "a sentence for every fault but None");

// The fault's entry in kNumeralsFaultSentences, to be translated, and its
// sentence with the detail, not translated: "two rings in one rendering".
const char* NumeralsFaultSentence(const Error& error);
std::string NumeralsFaultMessage(const Error& error);

// Whether the text holds a numeral, a mark or the ring: what to read as
// numerals rather than words.
bool HoldsNumerals(std::string_view text);

}  // namespace velkaro
