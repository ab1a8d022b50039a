// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The generated files under resources/, and what each one holds.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <array>

#include "glyphs/glyph_art.hpp"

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

// The mark layers at 1x and 2x, which compose with the plain strip as the web page composes its strips
// (tools/web_strips.cpp draws the page's at every ratio it draws at).
inline constexpr std::array<int, 2> kMarkLayerScales = {1, 2};
inline QString MarkLayerFile(const MarkLayer& layer, int scale) {
  return QStringLiteral("marks-%1%2.png")
      .arg(QLatin1StringView(layer.name.data(), static_cast<qsizetype>(layer.name.size())))
      .arg(scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale));
}

struct IconFile {
  const char* name;
  Icon icon;
  int size;
};

// The application icon at the sizes of the icon theme, as hicolor/<N>x<N>/apps/<id>.png.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 24, 32, 48, 64, 128, 256, 512};
inline constexpr const char* kAppIconName = "io.github.velkaro.Velkaro";
inline constexpr const char* kScalableAppIcon = "icons/hicolor/scalable/apps/io.github.velkaro.Velkaro.svg";

inline QString AppIconFile(int size) {
  return QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppIconName);
}

// The link icons, at 1x and 2x.
inline constexpr std::array<IconFile, 4> kLinkIconFiles = {{
    {"mail.png", Icon::Mail, 16},
    {"mail@2x.png", Icon::Mail, 32},
    {"web.png", Icon::Web, 16},
    {"web@2x.png", Icon::Web, 32},
}};

// In docs/: the glyphs at 4x on their grid.
inline constexpr const char* kGlyphSheetFile = "glyph-grid.png";

// The application icon as SVG, from the same strokes as its PNGs.
inline QByteArray AppIconSvg() {
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setTitle("Velkaro");
  svg.setDescription("The sign for twelve in Tengwar numerals");
  const int units = static_cast<int>(kIconUnits);
  svg.setSize(QSize(units, units));
  svg.setViewBox(QRect(0, 0, units, units));
  QPainter painter(&svg);
  PaintIcon(painter, Icon::Window);
  painter.end();
  return buffer.data();
}

}  // namespace velkaro
