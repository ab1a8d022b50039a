// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The word tables of both counting systems, by place and digit value.
// Rows run from digit value 1 to 12 ("1"-"9", "A", "B", "C"); an empty
// cell means the digit has no word in that place.
#pragma once

#include <array>

#include "words/spelling_engine.hpp"

namespace velkaro::tables {

using enum Switch;

// Base 12: units, twelves, 144s, 1728s, then prefixes for 12^4 and up.
inline constexpr std::array<Place, 5> kDuodecimalPlaces = {{
    {Column{{"minë",
             "atta",
             "neldë",
             "canta",
             "lempë",
             "enquë",
             "otso",
             {"tolto", Toldo, "toldo"},
             "nertë",
             {"cainen", Quaine, "quainë"},
             "minquë",
             {}}}},
    {Column{{"rasta",
             "attarasta",
             {"nelderasta", Short34, "nellasta"},
             {"cantarasta", Short34, "carrasta"},
             "lemperasta",
             "enquerasta",
             "otsorasta",
             {"toltorasta", Toldo, "toldorasta"},
             "nerterasta",
             {"cainerrasta", Quaine, "quainerasta"},
             "minquerasta",
             {}}},
     Yunque,
     Column{{"yunquë",
             "attayunquë",
             {"neldeyunquë", Short34, "nelyunquë"},
             {"cantayunquë", Short34, "canyunquë"},
             "lempeyunquë",
             "enqueyunquë",
             "otsoyunquë",
             {"toltoyunquë", Toldo, "toldoyunquë"},
             "nerteyunquë",
             {"cainenyunquë", Quaine, "quaineyunquë"},
             "minqueyunquë",
             {}}}},
    {Column{{"tuxa",
             "attatuxa",
             {"neldetuxa", Short34, "neltuxa"},
             {"cantatuxa", Short34, "cantuxa"},
             "lempetuxa",
             "enquetuxa",
             "otsotuxa",
             {"toltotuxa", Toldo, "toldotuxa"},
             "nertetuxa",
             {"cainentuxa", Quaine, "quainetuxa"},
             "minquetuxa",
             {}}}},
    {Column{{"mencë",
             "attamencë",
             "neldemencë",
             "cantamencë",
             "lempemencë",
             "enquemencë",
             "otsomencë",
             {"toltomencë", Toldo, "toldomencë"},
             "nertemencë",
             {"cainenmencë", Quaine, "quainemencë"},
             "minquemencë",
             {}}}},
    {Column{{"12^",
             "atta-12^",
             "nelde-12^",
             "canta-12^",
             "lempe-12^",
             "enque-12^",
             "otso-12^",
             {"tolto-12^", Toldo, "toldo-12^"},
             "nerte-12^",
             {"cainen-12^", Quaine, "quaine-12^"},
             "minque-12^",
             {}}}},
}};

// Base 10: units (with eleven and twelve), tens (with ten, eleven and
// twelve tens), then prefixes for 10^2 and up.
inline constexpr std::array<Place, 3> kDecimalPlaces = {{
    {Column{{"minë",
             "atta",
             "neldë",
             "canta",
             "lempë",
             "enquë",
             "otso",
             {"tolto", Toldo, "toldo"},
             "nertë",
             {},
             "minquë",
             {"rasta", Yunque, "yunquë"}}}},
    {Column{{"cainen",
             "attacainen",
             {"neldecainen", Short34, "nelcainen"},
             {"cantacainen", Short34, "carcainen"},
             "lempecainen",
             "enquecainen",
             "otsocainen",
             {"toltocainen", Toldo, "toldocainen"},
             "nertecainen",
             "cainencainen",
             "minquecainen",
             {"rastacainen", Yunque, "yunquecainen"}}},
     Quaine,
     Column{{"quainë",
             "attaquainë",
             {"neldequainë", Short34, "nelquainë"},
             {"cantaquainë", Short34, "canquainë"},
             "lempequainë",
             "enquequainë",
             "otsoquainë",
             {"toltoquainë", Toldo, "toldoquainë"},
             "nertequainë",
             "quainequainë",
             "minquequainë",
             {"rastaquainë", Yunque, "yunquequainë"}}}},
    {Column{{"10^",
             "atta-10^",
             "nelde-10^",
             "canta-10^",
             "lempe-10^",
             "enque-10^",
             "otso-10^",
             {"tolto-10^", Toldo, "toldo-10^"},
             "nerte-10^",
             {},
             {},
             {}}}},
}};

// AddPlaces and AddCompounds both treat the last place as the prefix place, so a change to the
// number of places changes which words become prefixes.
static_assert(kDuodecimalPlaces.size() == 5, "units, twelves, 144s, 1728s and the prefix place");
static_assert(kDecimalPlaces.size() == 3, "units, tens and the prefix place");

// Where each system keeps the pair phrases it makes on first use.
inline constinit detail::PhraseCache duodecimalPhrases;
// Each system gets its own cache with static storage; constinit makes its initialisation constant,
// so its address can be passed to the constexpr Resolve below.
inline constinit detail::PhraseCache decimalPhrases;

// Evaluated at compile time; both systems are built during the build, not at start-up.
inline constexpr CountingSystem kDuodecimal = Resolve(kDuodecimalPlaces, duodecimalPhrases);
inline constexpr CountingSystem kDecimal = Resolve(kDecimalPlaces, decimalPhrases);
// Checked for both systems, as the message says: a phrase of two positions must fit one fixed-size
// record.
static_assert(detail::LongestPairPhrase(kDuodecimal) <= FixedWord::kCapacity &&
                  detail::LongestPairPhrase(kDecimal) <= FixedWord::kCapacity,
              "the words of any two positions fit one record");
// Indexed as [exponent][digit] under the combination with no switch set: digit 2 at exponent 5
// reads "atta-12^5". This is the same form the vocabulary's symbolic words carry.
static_assert(kDuodecimal.resolved[0].words[5][2].View() == "atta-12^5");
// With the Toldo switch set, digit 8 takes its variant prefix "toldo-10^"; exponent 12 shows the
// resolved words reach well past the table's 10^2 place.
static_assert(kDecimal.resolved[CombinationOf({.Toldo = true})].words[12][8].View() == "toldo-10^12");

}  // namespace velkaro::tables
