// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks a glyph strip draws over and under every glyph, and which strip
// a picture takes in each of the numeral conventions. No toolkit: the web
// engine composes its strips from the same description.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <string_view>

#include "glyphs/numerals_conventions.hpp"

namespace velkaro {

// What a strip draws above and below every glyph, clear of it.
enum class Mark { None, Dot, Line, Ring };
struct StripMarks {
  Mark above = Mark::None;
  Mark below = Mark::None;
  friend constexpr auto operator<=>(const StripMarks&, const StripMarks&) = default;
};

// The marks of a picture's strips in a base: every numeral's (a dot or a
// line on the base's side, above in base 10, below in base 12), and, for the
// numeral that carries the ring, the ring on the other side, where it never
// meets a mark; in base 12 it takes the place of that numeral's dot, as in
// the text.
constexpr StripMarks NumeralStripMarks(bool base12, NumeralMarks marks, bool ringed) {
  const Mark mark = marks == NumeralMarks::Dots ? Mark::Dot : marks == NumeralMarks::Lines ? Mark::Line : Mark::None;
  const Mark baseMark = ringed && base12 && mark == Mark::Dot ? Mark::None : mark;
  const Mark other = ringed ? Mark::Ring : Mark::None;
  return base12 ? StripMarks{other, baseMark} : StripMarks{baseMark, other};
}

// One mark on one side of every glyph, with no glyph: a layer that, laid
// over the plain strip, makes the strip with that mark. Marks stand clear of
// their glyphs, so no pixel holds ink of both and the layers compose exactly.
struct MarkLayer {
  Mark mark;
  bool above;
  std::string_view name;  // of its files, resources/marks-<name>.png and @2x
  constexpr StripMarks Marks() const { return above ? StripMarks{mark, Mark::None} : StripMarks{Mark::None, mark}; }
};

inline constexpr std::array<MarkLayer, 6> kMarkLayers = {{
    {Mark::Dot, true, "dot-above"},
    {Mark::Dot, false, "dot-below"},
    {Mark::Line, true, "line-above"},
    {Mark::Line, false, "line-below"},
    {Mark::Ring, true, "ring-above"},
    {Mark::Ring, false, "ring-below"},
}};

// The row of kMarkLayers for a mark on a side; -1 for Mark::None.
constexpr int MarkLayerIndex(Mark mark, bool above) {
  for (std::size_t i = 0; i < kMarkLayers.size(); ++i) {
    if (kMarkLayers[i].mark == mark && kMarkLayers[i].above == above) return static_cast<int>(i);
  }
  return -1;
}

static_assert(
    [] {
      for (const bool base12 : {false, true}) {
        for (const NumeralMarks marks : {NumeralMarks::Dots, NumeralMarks::Lines, NumeralMarks::None}) {
          for (const bool ringed : {false, true}) {
            const StripMarks strip = NumeralStripMarks(base12, marks, ringed);
            if ((strip.above != Mark::None && MarkLayerIndex(strip.above, true) < 0) ||
                (strip.below != Mark::None && MarkLayerIndex(strip.below, false) < 0))
              return false;
          }
        }
      }
      return true;
    }(),
    "every strip a picture takes is made of layers");
static_assert(MarkLayerIndex(Mark::None, true) == -1);

}  // namespace velkaro
