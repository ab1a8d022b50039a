// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own Alt+<letter>: the base toggles when the letter comes up,
// also when Alt was let go first. What counts is that the letter went down
// with exactly Alt held and no mouse button.
#pragma once

#include <Qt>

namespace velkaro {

class WindowKey {
 public:
  enum class Verdict { Pass, Swallow, Act };  // Act: swallow, and do the window's action

  explicit WindowKey(int key) : key_(key) {}

  Verdict Press(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool mouseButtonHeld) {
    if (key != key_) return Verdict::Pass;
    if (!autoRepeat) pressed_ = modifiers == Qt::AltModifier && !mouseButtonHeld;
    return pressed_ ? Verdict::Swallow : Verdict::Pass;
  }

  Verdict Release(int key, bool autoRepeat) {
    if (key != key_ || !pressed_) return Verdict::Pass;
    if (autoRepeat) return Verdict::Swallow;
    pressed_ = false;
    return Verdict::Act;
  }

 private:
  int key_;
  bool pressed_ = false;
};

}  // namespace velkaro
