// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The late counting system: base 10 as Tolkien counted in his last notes,
// and the lexicon's Neo-Quenya where he left no word. Smaller parts first;
// a hundred, a thousand and the higher powers are nouns counted by the
// number after them, plural from three ("tuxe neldë" 300).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "words/reader.hpp"
#include "words/spell_number.hpp"
#include "words/switches.hpp"

namespace velkaro::late {

// Whether the late words have the switch's choice made already (the stems, toldo, quainë,
// yunquë), so that it does not apply to them; "ar" and the order keep their meaning.
constexpr bool FixedByLateWords(const SwitchRow& row) {
  return row.member != &SpellOptions::Ar && row.member != &SpellOptions::HiFirst;
}

// 1 to 19, the words below a ten's.
inline constexpr std::array<std::string_view, 20> kUnits = {
    "",      "min",    "atta",   "neldë",  "canta",  "lempë",    "enquë",   "otso",   "toldo",  "nertë",
    "quëan", "minquë", "yunquë", "nelquë", "canquë", "lepenquë", "enenquë", "otoquë", "tolquë", "neterquë"};

// 20 to 90.
inline constexpr std::array<std::string_view, 10> kTens = {
    "", "", "yuquain", "nelquain", "canquain", "lepenquain", "enquain", "otoquain", "tolquain", "neterquain"};

// A counted noun: its value, the singular (alone and with two) and the plural (with three or more).
struct Power {
  std::int64_t value;
  std::string_view singular;
  std::string_view plural;
};

inline constexpr Power kHundred = {100, "tuxa", "tuxe"};

// The thousands and up: the lexicon's words as far as they go within 2^63.
inline constexpr std::array<Power, 6> kPowers = {{
    {1'000, "húmë", "húmi"},
    {1'000'000, "mindórë", "mindóri"},
    {1'000'000'000, "yundórë", "yundóri"},
    {1'000'000'000'000, "neldórë", "neldóri"},
    {1'000'000'000'000'000, "cantórë", "cantóri"},
    {1'000'000'000'000'000'000, "lependórë", "lependóri"},
}};
static_assert(kPowers.back().value > INT64_MAX / 1000, "no number up to 2^63 - 1 needs a noun beyond the last");

// The late words of `n`, at most 2^63 - 1, smaller parts first, "ar" after
// the first word when asked ("úqua" for 0). Highest first, the same words in
// reverse, as the default system's switch reverses its words: a multiplier
// then stands before its noun ("canta tuxe canquain canta" 444). Keeping the
// noun first cannot be read back: "tuxa atta" would be 102 and 200, "húmi
// tuxe neldë canquain" 300,040 and 340,000. The mirror is the smaller-first
// line read from its end, so "ar" stands before the last word.
std::string SpellLate(std::uint64_t n, bool ar = false, bool hiFirst = false);

// The room WriteLate needs: seven groups of at most four words, and a noun
// before each but the first, each word with its space under 16 bytes ("ar" too).
inline constexpr std::size_t kLateRoom = 7 * 5 * 16;
static_assert(std::ranges::all_of(kUnits, [](std::string_view word) { return word.size() < 15; }) &&
                  std::ranges::all_of(kTens, [](std::string_view word) { return word.size() < 15; }) &&
                  std::ranges::all_of(kPowers, [](const Power& power) { return power.plural.size() < 15; }),
              "every word with its space fits 16 bytes");

// SpellLate into `out`, which has kLateRoom bytes; returns the length. For streams of numbers.
std::size_t WriteLate(std::uint64_t n, bool ar, char* out, bool hiFirst = false);

// Reads late words: numbers of a group add up, a noun counts by the group
// after it (none: one), and the groups before the first noun and after each
// add up. Words are matched as the reader matches them; an unknown word is
// an error, as is a noun that would pass 2^63 - 1. Highest first, the words
// are taken from the last, which reads SpellLate's highest-first lines.
ReadResult ReadLate(std::string_view text, bool hiFirst = false);

// Whether the late system writes or reads `word` (matched as the reader matches words).
bool IsLateWord(std::string_view word);

// The singular that a late plural counts with ("húmi": "húmë"); nothing for any other word.
std::optional<std::string_view> SingularOfLatePlural(std::string_view word);

}  // namespace velkaro::late

namespace velkaro {

// The digits of `n` in `base`, and its words: the late words when `late` (they count in tens, and of the
// switches keep only "ar" and the order), else the tables' words of `base` under `switches`.
Spelling SpellChosenWords(std::uint64_t n, OutputBase base, const SpellOptions& switches, bool late);

}  // namespace velkaro
