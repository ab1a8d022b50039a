// The generated files the program embeds, and what each one holds.
#pragma once

#include <array>

#include "glyph_art.hpp"

namespace velkaro {

struct GlyphStripFile {
  const char* name;
  GlyphMarks marks;
  int scale;
};

inline constexpr std::array<GlyphStripFile, 6> kGlyphStripFiles = {{
    {"glyphs.png", GlyphMarks::None, 1},
    {"glyphs10.png", GlyphMarks::DotAbove, 1},
    {"glyphs12.png", GlyphMarks::DotBelow, 1},
    {"glyphs@2x.png", GlyphMarks::None, 2},
    {"glyphs10@2x.png", GlyphMarks::DotAbove, 2},
    {"glyphs12@2x.png", GlyphMarks::DotBelow, 2},
}};

struct IconFile {
  const char* name;
  Icon icon;
  int size;
};

inline constexpr std::array<IconFile, 4> kIconFiles = {{
    {"velkaro.png", Icon::Window, 64},
    {"velkaro-16.png", Icon::Window, 16},
    {"mail.png", Icon::Mail, 16},
    {"web.png", Icon::Web, 16},
}};

}  // namespace velkaro
