// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window_state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/numerals_option_items.hpp"
#include "app/window_key.hpp"
#include "glyphs/numerals_reader.hpp"

namespace velkaro {
namespace {

// For every switch set below kSwitchSets, the state is written into Settings with WithState and
// read back with StateOf, and must compare equal. The two booleans follow bits % 2 and bits % 3,
// so they do not move in step with the option bits.
TEST(WindowState, EverySettingItShowsIsSavedAsShown) {
  for (unsigned bits = 0; bits < kSwitchSets; ++bits) {
    const WindowState state{"-25", bits % 2 == 0, bits % 3 == 0, OptionsFromBits(bits), "attamencë tuxa"};
    // bits is streamed so a failure names the set that did not survive the round trip.
    EXPECT_EQ(StateOf(WithState(Settings(), state)), state) << bits;
  }
}

// The marks flag travels in the state's third field, while numerals.marked is forced to true.
// Conventions() must then rebuild the original marks of each set from the two. sign is cleared
// because the window never shows it, so it could not round-trip.
TEST(WindowState, TheNumeralsOptionsAreSavedAsShownAndDrawnWithTheMarks) {
  for (unsigned set = 0; set < kNumeralConventionSets; ++set) {
    NumeralConventions numerals = ConventionsOfIndex(set);
    numerals.sign = false;  // no option of the window
    const bool marked = numerals.marked;
    numerals.marked = true;
    WindowState state{"12", true, marked, {}, "minë"};
    state.numerals = numerals;
    EXPECT_EQ(StateOf(WithState(Settings(), state)), state) << set;
    EXPECT_EQ(state.Conventions().Marks(), ConventionsOfIndex(set).Marks()) << set;
  }
}

// The words field's sentences, before translation, say what the command line says.
TEST(NumeralsFaultTexts, AreTheReadersMessages) {
  // Entry i of kNumeralsFaultSentences belongs to fault number i + 1. Its "%1" is replaced by the
  // fault's reason "x", and the result must equal NumeralsFaultMessage word for word.
  for (std::size_t i = 0; i < kNumeralsFaultSentences.size(); ++i) {
    const char* const text = kNumeralsFaultSentences[i];
    const Error fault{Error::Action::kReadNumerals, {}, "x", static_cast<std::uint8_t>(i + 1)};
    std::string sentence = text;
    if (const auto at = sentence.find("%1"); at != std::string::npos) sentence.replace(at, 2, fault.reason);
    EXPECT_EQ(sentence, NumeralsFaultMessage(fault));
  }
}

// WithState must leave the link settings as they were and store the number field as an integer: "
// $1F  " becomes 31. Default Settings must read back with the number text "1".
TEST(WindowState, SavingKeepsTheAddressesAndTheNumberFieldSavesItsInteger) {
  Settings settings;
  settings.ProgUrl = "https://example.com/";
  settings.ProgEmail = "me@example.com";
  const Settings saved = WithState(settings, {"  $1F  ", true, true, {}, "minë"});
  EXPECT_EQ(saved.ProgUrl, settings.ProgUrl);
  EXPECT_EQ(saved.ProgEmail, settings.ProgEmail);
  EXPECT_EQ(saved.DecimalNumber, 31);
  EXPECT_EQ(StateOf(Settings()).numberText, "1");
}

// One key event fed to WindowKey, either a press or a release, and the verdict it must return.
// mouseButtonHeld is only passed on presses.
struct KeyStep {
  bool press;
  int key;
  Qt::KeyboardModifiers modifiers;
  bool autoRepeat;
  bool mouseButtonHeld;
  WindowKey::Verdict verdict;
};

// A named sequence of steps, run in order against one WindowKey.
struct KeyCase {
  const char* name;
  std::vector<KeyStep> steps;
};

// Short names keep the case tables below on one line each.
constexpr auto kPass = WindowKey::Verdict::Pass;
constexpr auto kSwallow = WindowKey::Verdict::Swallow;
constexpr auto kAct = WindowKey::Verdict::Act;

// B is the watched key. A press with exactly Alt is swallowed and the first real release acts,
// even after Alt was let go. Auto-repeated events in between are swallowed, and a second release
// passes. Extra modifiers, a held mouse button, another letter, or B alone all pass.
TEST(WindowKey, ActsOnceWhenTheLetterWentDownWithExactlyAlt) {
  const KeyCase cases[] = {
      {"alt+b",
       {{true, Qt::Key_B, Qt::AltModifier, false, false, kSwallow},
        {false, Qt::Key_B, Qt::AltModifier, false, false, kAct}}},
      {"alt let go first",
       {{true, Qt::Key_B, Qt::AltModifier, false, false, kSwallow}, {false, Qt::Key_B, {}, false, false, kAct}}},
      {"held down",
       {{true, Qt::Key_B, Qt::AltModifier, false, false, kSwallow},
        {false, Qt::Key_B, Qt::AltModifier, true, false, kSwallow},
        {true, Qt::Key_B, Qt::AltModifier, true, false, kSwallow},
        {false, Qt::Key_B, Qt::AltModifier, false, false, kAct},
        {false, Qt::Key_B, Qt::AltModifier, false, false, kPass}}},
      {"b alone", {{true, Qt::Key_B, {}, false, false, kPass}, {false, Qt::Key_B, {}, false, false, kPass}}},
      {"alt+shift+b",
       {{true, Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier, false, false, kPass},
        {false, Qt::Key_B, Qt::AltModifier, false, false, kPass}}},
      {"alt+ctrl+b",
       {{true, Qt::Key_B, Qt::AltModifier | Qt::ControlModifier, false, false, kPass},
        {false, Qt::Key_B, Qt::AltModifier, false, false, kPass}}},
      {"with a mouse button held",
       {{true, Qt::Key_B, Qt::AltModifier, false, true, kPass}, {false, Qt::Key_B, {}, false, false, kPass}}},
      {"another letter",
       {{true, Qt::Key_D, Qt::AltModifier, false, false, kPass}, {false, Qt::Key_D, {}, false, false, kPass}}},
      {"b alone after alt+b",
       {{true, Qt::Key_B, Qt::AltModifier, false, false, kSwallow},
        {false, Qt::Key_B, {}, false, false, kAct},
        {true, Qt::Key_B, {}, false, false, kPass},
        {false, Qt::Key_B, {}, false, false, kPass}}},
  };
  for (const KeyCase& c : cases) {
    // A fresh WindowKey for each case, so a press left unmatched by one case cannot change the
    // next case's verdicts.
    WindowKey key(Qt::Key_B);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const KeyStep& step = c.steps[i];
      const WindowKey::Verdict verdict =
          step.press ? key.Press(step.key, step.modifiers, step.autoRepeat, step.mouseButtonHeld)
                     : key.Release(step.key, step.autoRepeat);
      // The case name and step index locate the failing step.
      EXPECT_EQ(verdict, step.verdict) << c.name << ", step " << i;
    }
  }
}

}  // namespace
}  // namespace velkaro
