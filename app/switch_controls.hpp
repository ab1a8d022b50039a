// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's check box of each spelling switch, in kSwitches' order: its
// name and place in the number group; its caption and hint are the switch's own.
#pragma once

#include <QRect>
#include <array>

#include "words/switches.hpp"

namespace velkaro {

struct SwitchControl {
  const char* objectName;
  QRect place;
};

inline constexpr std::array<SwitchControl, 6> kSwitchControls = {{
    {"cbShort", {8, 43, 105, 17}},
    {"cbToldo", {8, 59, 97, 17}},
    {"cbQuaine", {8, 75, 97, 17}},
    {"cbYunque", {8, 91, 97, 17}},
    {"cbAr", {128, 51, 49, 17}},
    {"cbHiFirst", {128, 67, 137, 17}},
}};
static_assert(kSwitchControls.size() == kSwitches.size(), "one check box for each switch");

}  // namespace velkaro
