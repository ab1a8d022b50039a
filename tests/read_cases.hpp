// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed words and what the reader shows for them: the reader's own tests
// and the window's words field are held to the same table.
#pragma once

#include <utility>

namespace velkaro {

inline constexpr std::pair<const char*, const char*> kKnownWordCases[] = {
    {"minë", "1"},
    {"Minë", "1"},
    {"MINË", "1"},
    {"mine", "1"},
    {"mine\xcc\x88", "1"},  // e followed by a combining diaeresis
    {"MINE\xcc\x88", "1"},
    {"attamencë tuxa nertë", "3609"},
    {"nertë tuxa attamencë", "3609"},
    {"atta, atta", "4"},
    {"atta,,atta", "4"},
    {",atta", "2"},
    {"nertë ar cainen", "19"},
    {"kanta", "4"},
    {"kwainë", "10"},
    {"*tuxa*", "144"},
    {"\"mencë\"", "1728"},
    {"nertë cainen foo bar", "19 - 2 error(s)"},
    {"carcainen atta", "42"},
    {"cancainen canquaine", "80"},
    {"ar", "not a number"},
    {"ar foo", "not a number"},
    {"", "not a number"},
    {"foo\xff\xfe", "not a number"},  // invalid UTF-8 is an unknown word, not a crash
    {"atta\xc3", "not a number"},
    {"atta\tatta\ratta\x01"
     "atta",
     "8"},
};

inline constexpr std::pair<const char*, const char*> kZeroCases[] = {
    {"úqua", "0"}, {"uqua", "0"}, {"ÚQUA", "0"}, {"úqua foo", "0 - 1 error(s)"}, {"úqua ar", "0"}, {"úqua minë", "1"},
};

}  // namespace velkaro
