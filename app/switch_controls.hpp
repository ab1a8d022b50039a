// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's check box of each spelling switch, in kSwitches' order: its
// name, caption, hint and place in the number group. The help window lists
// the same hints.
#pragma once

#include <QRect>
#include <QtGlobal>
#include <array>

#include "words/switches.hpp"

namespace velkaro {

struct SwitchControl {
  const char* objectName;
  // Marked for translation in the window's context; a caption that is a
  // Quenya word is not marked, and so reads the same in every language.
  const char* caption;
  const char* hint;  // what the switch changes, in one line
  QRect place;
};

inline constexpr std::array<SwitchControl, 6> kSwitchControls = {{
    {"cbShort",
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "&short 3, 4"),
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "Short stems for three and four: 36 is nellasta, not nelderasta"),
     {8, 43, 105, 17}},
    {"cbToldo", "tol&do (8)", QT_TRANSLATE_NOOP("velkaro::MainWindow", "toldo for eight, not tolto"), {8, 59, 97, 17}},
    {"cbQuaine",
     "q&uainë (10)",
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "quainë for ten, not cainen"),
     {8, 75, 97, 17}},
    {"cbYunque",
     "&yunquë (12)",
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "yunquë for twelve, not rasta"),
     {8, 91, 97, 17}},
    {"cbAr",
     "&ar",
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "ar (and) after the units word: minë ar rasta"),
     {128, 51, 49, 17}},
    {"cbHiFirst",
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "high numbers &first"),
     QT_TRANSLATE_NOOP("velkaro::MainWindow", "The highest place first: rasta minë, not minë rasta"),
     {128, 67, 137, 17}},
}};
static_assert(kSwitchControls.size() == kSwitches.size(), "one check box for each switch");

}  // namespace velkaro
