#include "glyph_art.hpp"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "glyph_table.hpp"
#include "numeral_drawing.hpp"

namespace velkaro {
namespace {

// The lines every glyph stands on, in strip rows.
constexpr double kAscender = 8.0;
constexpr double kXHeight = 17.5;
constexpr double kBaseline = 29.0;
constexpr double kDescender = 39.0;
constexpr double kDotAbove = 3.2;
constexpr double kDotBelow = 43.3;
constexpr double kPenWidth = 2.4;
constexpr double kBallRadius = 1.5;
constexpr double kDotRadius = 2.3;
const QColor kInk(192, 0, 0);

// A hook hanging from the x-height bar at x: down, along the baseline to
// the right, and up again into a ball.
void Hook(QPainterPath& path, QPainterPath& balls, double x, double width) {
  path.moveTo(x, kXHeight);
  path.lineTo(x, kBaseline - 5.5);
  path.cubicTo(x, kBaseline + 0.6, x + width, kBaseline + 0.9, x + width, kBaseline - 4.8);
  balls.addEllipse(QPointF(x + width, kBaseline - 4.8), kBallRadius, kBallRadius);
}

// The x-height bar with hooks of the same width side by side.
void BarWithHooks(QPainterPath& path, QPainterPath& balls, double barLeft, double firstHook, int hooks,
                  double hookWidth, double gap) {
  const double barRight = firstHook + hooks * hookWidth + (hooks - 1) * gap + 1.0;
  path.moveTo(barLeft, kXHeight);
  path.lineTo(barRight, kXHeight);
  for (int i = 0; i < hooks; ++i) Hook(path, balls, firstHook + i * (hookWidth + gap), hookWidth);
}

// A tall stem from ascender to descender with a small flag to the left at its top.
void FlaggedStem(QPainterPath& path, double x) {
  path.moveTo(x - 4.5, kAscender + 3.0);
  path.cubicTo(x - 4.0, kAscender + 0.2, x - 1.5, kAscender - 0.6, x, kAscender + 0.8);
  path.lineTo(x, kDescender - 5.0);
}

// The stem's foot: turning right into an upturned hook (4, 5, 6) ...
void FootRight(QPainterPath& path, QPainterPath& balls, double x) {
  path.cubicTo(x, kDescender + 0.6, x + 5.5, kDescender + 0.8, x + 5.5, kDescender - 4.0);
  balls.addEllipse(QPointF(x + 5.5, kDescender - 4.0), kBallRadius * 0.8, kBallRadius * 0.8);
}

// ... or curling to the left into a J (7, 8, 9).
void FootLeft(QPainterPath& path, double x) {
  path.cubicTo(x, kDescender + 0.8, x - 4.5, kDescender + 0.8, x - 4.8, kDescender - 3.2);
}

// Closed bows on the right of a stem, their base running on along the
// baseline into a small upturned tail.
void Bows(QPainterPath& path, double stem, int bows, double bowWidth) {
  double left = stem;
  for (int i = 0; i < bows; ++i) {
    const double right = left + bowWidth;
    path.moveTo(left, kXHeight + 1.5);
    path.cubicTo(left + 2.0, kXHeight - 1.2, right, kXHeight - 1.0, right, kXHeight + 4.8);
    path.cubicTo(right, kBaseline - 1.0, left + bowWidth * 0.6, kBaseline, left, kBaseline);
    left = right;
  }
  path.moveTo(stem, kBaseline);
  path.lineTo(left + 1.5, kBaseline);
  path.quadTo(left + 4.0, kBaseline, left + 4.0, kBaseline - 3.5);
}

// The high curl that 10 and 11 start with, then the sweep down to the right.
void CurlAndSweep(QPainterPath& path, double endY) {
  path.moveTo(5.2, kAscender + 4.2);
  path.cubicTo(2.2, kAscender + 3.0, 3.0, kAscender - 1.2, 6.6, kAscender);
  path.cubicTo(10.0, kAscender + 1.4, 12.4, endY - 8.0, 12.0, endY - 3.5);
}

struct GlyphDrawing {
  QPainterPath strokes;
  QPainterPath filled;
  double dotX;  // where the glyph's main stroke stands, for its mark
};

GlyphDrawing DrawGlyph(int glyph) {
  GlyphDrawing g;
  QPainterPath& p = g.strokes;
  switch (glyph) {
    case 0:
      p.arcMoveTo(2.5, kXHeight + 0.5, 9.0, kBaseline - kXHeight, 105.0);
      p.arcTo(2.5, kXHeight + 0.5, 9.0, kBaseline - kXHeight, 105.0, -305.0);
      g.dotX = 7.0;
      break;
    case 1:
      BarWithHooks(p, g.filled, 2.0, 4.0, 1, 7.5, 0.0);
      g.dotX = 7.5;
      break;
    case 2:
    case 3:
      BarWithHooks(p, g.filled, 2.0, 4.0, glyph, 6.0, 1.6);
      g.dotX = glyph == 2 ? 10.5 : 14.0;
      break;
    case 4:
    case 5:
    case 6: {
      const double stem = glyph == 4 ? 8.5 : 6.5;
      FlaggedStem(p, stem);
      FootRight(p, g.filled, stem);
      if (glyph > 4) BarWithHooks(p, g.filled, stem, stem + 5.0, glyph - 4, 6.0, 1.6);
      g.dotX = stem;
      break;
    }
    case 7:
    case 8:
    case 9: {
      const double stem = glyph == 7 ? 7.5 : 6.5;
      FlaggedStem(p, stem);
      FootLeft(p, stem);
      if (glyph > 7) Bows(p, stem, glyph - 7, 9.0);
      g.dotX = stem;
      break;
    }
    case 10:
      CurlAndSweep(p, kBaseline);
      p.cubicTo(11.6, kBaseline + 1.8, 4.0, kBaseline + 2.0, 3.4, kBaseline - 3.5);
      g.dotX = 8.0;
      break;
    case 11:
      CurlAndSweep(p, kBaseline - 2.0);
      p.cubicTo(11.6, kBaseline, 5.0, kBaseline + 0.5, 4.2, kBaseline - 3.5);
      p.moveTo(7.5, kBaseline + 0.2);
      p.cubicTo(12.5, kBaseline + 1.5, 13.0, kDescender - 0.5, 8.0, kDescender);
      p.cubicTo(5.0, kDescender + 0.2, 3.8, kDescender - 2.0, 4.6, kDescender - 3.8);
      g.dotX = 8.0;
      break;
    default:  // the sign for twelve
      p.addEllipse(QRectF(2.5, kXHeight + 0.5, 9.5, kBaseline - kXHeight - 0.5));
      p.moveTo(11.0, kBaseline - 2.2);
      p.cubicTo(12.8, kBaseline + 4.0, 9.0, kDescender - 0.5, 3.0, kDescender);
      g.dotX = 7.25;
      break;
  }
  return g;
}

}  // namespace

QImage DrawGlyphStrip(GlyphMarks marks, double ratio) {
  CheckPictureRatio(ratio);
  QImage strip(StripWidthAt(ratio), static_cast<int>(Scaled(kStripHeight, ratio)), QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen pen(kInk, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (int glyph = 0; glyph < static_cast<int>(kGlyphCount); ++glyph) {
    const GlyphRange range = kGlyphRanges[static_cast<std::size_t>(glyph)];
    const GlyphDrawing drawing = DrawGlyph(glyph);
    const int left = static_cast<int>(Scaled(range.left, ratio));
    painter.save();
    // Ink never leaves the glyph's own columns, at any ratio.
    painter.setClipRect(QRect(left, 0, static_cast<int>(Scaled(range.Width(), ratio)), strip.height()));
    painter.translate(left, 0);
    painter.scale(ratio, ratio);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(drawing.strokes);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPath(drawing.filled);
    if (marks != GlyphMarks::None) {
      const double dotY = marks == GlyphMarks::DotAbove ? kDotAbove : kDotBelow;
      painter.drawEllipse(QPointF(drawing.dotX, dotY), kDotRadius, kDotRadius);
    }
    painter.restore();
  }
  return strip;
}

QImage DrawIcon(Icon icon, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 16.0, size / 16.0);
  switch (icon) {
    case Icon::Window: {
      // The sign for twelve in ink on a parchment disc.
      painter.setPen(QPen(kInk, 0.8));
      painter.setBrush(QColor(246, 234, 203));
      painter.drawEllipse(QRectF(0.6, 0.6, 14.8, 14.8));
      painter.translate(8.0 - 7.25 * 0.5, 8.0 - 24.0 * 0.5);
      painter.scale(0.5, 0.5);
      painter.setPen(QPen(kInk, kPenWidth * 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(DrawGlyph(kTwelveGlyph).strokes);
      break;
    }
    case Icon::Mail: {
      painter.setPen(QPen(QColor(90, 60, 40), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(QColor(250, 246, 236));
      painter.drawRoundedRect(QRectF(1.5, 3.5, 13.0, 9.0), 1.0, 1.0);
      painter.setBrush(Qt::NoBrush);
      painter.drawPolyline(QPolygonF({QPointF(2.0, 4.2), QPointF(8.0, 9.0), QPointF(14.0, 4.2)}));
      break;
    }
    case Icon::Web: {
      const QColor blue(40, 90, 170);
      painter.setPen(QPen(blue, 1.0));
      painter.setBrush(QColor(226, 238, 252));
      painter.drawEllipse(QRectF(1.5, 1.5, 13.0, 13.0));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QRectF(5.0, 1.5, 6.0, 13.0));
      painter.drawLine(QPointF(1.5, 8.0), QPointF(14.5, 8.0));
      painter.drawLine(QPointF(8.0, 1.5), QPointF(8.0, 14.5));
      break;
    }
  }
  return image;
}

}  // namespace velkaro
