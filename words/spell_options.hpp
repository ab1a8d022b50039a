// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The switches a spelling is made with: all a caller needs to choose one.
#pragma once

namespace velkaro {

struct SpellOptions {
  bool Ar = false;
  bool Short34 = false;
  bool Toldo = false;
  bool Quaine = false;
  bool Yunque = false;
  bool HiFirst = false;
  friend bool operator==(const SpellOptions&, const SpellOptions&) = default;
};

}  // namespace velkaro
