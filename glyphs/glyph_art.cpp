// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "glyphs/glyph_art.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_drawing.hpp"

namespace velkaro {
namespace {

// The lines every glyph stands on, in strip rows at 1x.
constexpr double kAscender = 7.6;
constexpr double kXHeight = 17.5;
constexpr double kBaseline = kGlyphBaseline;
constexpr double kDescender = 38.2;
constexpr double kDotAbove = 3.0;
constexpr double kDotBelow = 43.0;
constexpr double kDotRadius = 2.1;
// A line lies on a row of pixels of its own; the ring is an oval, so that
// at 1x its counter stays open inside the pen's width.
constexpr double kLineAbove = 3.5;
constexpr double kLineBelow = 42.5;
constexpr double kLineHalfLength = 3.0;
constexpr double kRingHalfWidth = 3.0;
constexpr double kRingHalfHeight = 2.0;

// The pen: an edge kNibLength long, held kNibAngle above the horizontal, its
// corners rounded to a hairline. A stroke in direction t is
// kNibLength * |sin(t - kNibAngle)| + kHairline wide: upright stems full,
// bars and the tops of turns hairlines.
constexpr double kNibLength = 2.0;
constexpr double kHairline = 0.55;
constexpr double kNibAngle = 15.0 * std::numbers::pi / 180.0;
constexpr int kNibCornerPoints = 8;
constexpr double kFlattening = 16.0;  // curves are split finer than 1/16 pixel
const QColor kInk = QColor::fromRgb(kNumeralInk);

QPolygonF Disc(QPointF centre, double radius, int points) {
  QPolygonF disc;
  for (int i = 0; i < points; ++i) {
    const double t = 2.0 * std::numbers::pi * i / points;
    disc << centre + QPointF(radius * std::cos(t), radius * std::sin(t));
  }
  return disc;
}

// The nib's footprint: its edge with round corners, centred on the origin.
QPolygonF NibFootprint() {
  const QPointF half(0.5 * kNibLength * std::cos(kNibAngle), -0.5 * kNibLength * std::sin(kNibAngle));
  QPolygonF nib = Disc(half, kHairline / 2, kNibCornerPoints);
  nib << Disc(-half, kHairline / 2, kNibCornerPoints);
  return nib;
}

double Cross(QPointF o, QPointF a, QPointF b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull, always wound the same way, so that hulls added to one
// path with the winding fill rule make their union.
QPolygonF ConvexHull(QPolygonF points) {
  std::sort(points.begin(), points.end(),
            [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
  QPolygonF hull;
  for (int pass = 0; pass < 2; ++pass) {
    const qsizetype start = hull.size();
    for (const QPointF point : points) {
      while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull << point;
    }
    hull.pop_back();
    std::reverse(points.begin(), points.end());
  }
  return hull;
}

// The ink the pen leaves along the centre lines of `strokes`: the nib swept
// along every flattened segment.
QPainterPath PenInk(const QPainterPath& strokes) {
  static const QPolygonF nib = NibFootprint();
  QPainterPath ink;
  ink.setFillRule(Qt::WindingFill);
  const QTransform back = QTransform::fromScale(1.0 / kFlattening, 1.0 / kFlattening);
  for (const QPolygonF& fine : strokes.toSubpathPolygons(QTransform::fromScale(kFlattening, kFlattening))) {
    const QPolygonF line = back.map(fine);
    if (line.size() == 1) ink.addPolygon(nib.translated(line.front()));
    for (qsizetype i = 1; i < line.size(); ++i) {
      ink.addPolygon(ConvexHull(nib.translated(line[i - 1]) + nib.translated(line[i])));
      ink.closeSubpath();
    }
  }
  return ink;
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double squared = d.x() * d.x() + d.y() * d.y();
  const double t = squared == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / squared, 0.0, 1.0);
  const QPointF nearest = a + t * d;
  return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// Douglas and Peucker's line simplification: keeps, between kept points a
// and b, the point farthest from the segment between them while it lies
// over `tolerance`. From the segment, not its line: at a hook's tip the
// outline turns back, and points far past a and b may lie near their line.
void KeepFarPoints(const QPolygonF& line, qsizetype a, qsizetype b, double tolerance, std::vector<bool>& keep) {
  double farthest = tolerance;
  qsizetype at = -1;
  for (qsizetype i = a + 1; i < b; ++i) {
    const double distance = DistanceToSegment(line[i], line[a], line[b]);
    if (distance > farthest) {
      farthest = distance;
      at = i;
    }
  }
  if (at < 0) return;
  keep[static_cast<std::size_t>(at)] = true;
  KeepFarPoints(line, a, at, tolerance, keep);
  KeepFarPoints(line, at, b, tolerance, keep);
}

// A closed outline with the points dropped that lie within a 25th of a
// pixel of the segment between the points kept around them: the pen's hulls
// leave one at every step of the flattened strokes, which a file would
// write out each.
QPolygonF ThinnedRing(const QPolygonF& ring) {
  constexpr double kTolerance = 0.04;
  if (ring.size() < 4) return ring;
  // Closed: split at the point farthest from the first.
  qsizetype far = 0;
  for (qsizetype i = 1; i < ring.size(); ++i) {
    if (DistanceToSegment(ring[i], ring[0], ring[0]) > DistanceToSegment(ring[far], ring[0], ring[0])) far = i;
  }
  std::vector<bool> keep(static_cast<std::size_t>(ring.size()), false);
  keep.front() = keep.back() = keep[static_cast<std::size_t>(far)] = true;
  KeepFarPoints(ring, 0, far, kTolerance, keep);
  KeepFarPoints(ring, far, ring.size() - 1, kTolerance, keep);
  QPolygonF thinned;
  for (qsizetype i = 0; i < ring.size(); ++i) {
    if (keep[static_cast<std::size_t>(i)]) thinned << ring[i];
  }
  return thinned;
}

QPainterPath Dot(QPointF centre) {
  QPainterPath dot;
  dot.addPolygon(Disc(centre, kDotRadius, 24));
  dot.closeSubpath();
  return dot;
}

struct GlyphDrawing {
  QPainterPath strokes;  // centre lines for the pen
  double dotX = 0;       // where the glyph's main stroke stands, for its mark
};

// A hook hanging from the x-height bar at x: down, along the baseline to the
// right, and up again into a tapered tip that stops well short of the next hook.
void Hook(GlyphDrawing& g, double x, double width) {
  QPainterPath& p = g.strokes;
  p.moveTo(x, kXHeight);
  p.lineTo(x, kBaseline - 5.0);
  p.cubicTo(x, kBaseline + 0.2, x + width * 0.9, kBaseline + 0.6, x + width, kBaseline - 4.2);
}

// The x-height bar with hooks of the same width side by side.
void BarWithHooks(GlyphDrawing& g, double barLeft, double firstHook, int hooks, double hookWidth, double step) {
  const double lastTip = firstHook + (hooks - 1) * step + hookWidth;
  g.strokes.moveTo(barLeft, kXHeight);
  g.strokes.lineTo(lastTip + 0.6, kXHeight);
  for (int i = 0; i < hooks; ++i) Hook(g, firstHook + i * step, hookWidth);
}

// A tall stem from ascender to descender with a small flag to the left at its top.
void FlaggedStem(GlyphDrawing& g, double x) {
  QPainterPath& p = g.strokes;
  p.moveTo(x - 4.2, kAscender + 2.6);
  p.cubicTo(x - 3.6, kAscender - 0.2, x - 1.2, kAscender - 0.4, x, kAscender + 1.0);
  p.lineTo(x, kDescender - 5.0);
}

// The stem's foot: turning right into an upturned hook (4, 5, 6) ...
void FootRight(GlyphDrawing& g, double x) {
  g.strokes.cubicTo(x, kDescender + 0.5, x + 4.8, kDescender + 0.5, x + 5.2, kDescender - 3.6);
}

// ... or curling to the left into a J (7, 8, 9).
void FootLeft(GlyphDrawing& g, double x) {
  g.strokes.cubicTo(x, kDescender + 0.5, x - 4.2, kDescender + 0.5, x - 4.4, kDescender - 3.0);
}

// Closed bows on the right of a stem, each curving back into their common
// base, which runs on along the baseline into a small upturned tail.
void Bows(GlyphDrawing& g, double stem, int bows, double bowWidth) {
  QPainterPath& p = g.strokes;
  double left = stem;
  for (int i = 0; i < bows; ++i) {
    const double right = left + bowWidth;
    p.moveTo(left, kXHeight + 1.2);
    p.cubicTo(left + 2.5, kXHeight - 0.6, right, kXHeight - 0.6, right, kXHeight + 4.5);
    p.cubicTo(right, kBaseline - 1.2, right - 1.2, kBaseline, right - 3.6, kBaseline);
    left = right;
  }
  p.moveTo(stem, kBaseline);
  p.lineTo(left + 2.2, kBaseline);
  p.quadTo(left + 4.6, kBaseline, left + 4.8, kBaseline - 3.0);
}

// The high curl that 10 and 11 start with at the upper right, then the
// sweep leaning down to the left.
void CurlAndSweep(QPainterPath& p, QPointF end) {
  p.moveTo(8.6, kAscender + 3.6);
  p.cubicTo(8.0, kAscender + 0.6, 11.6, kAscender - 0.6, 12.6, kAscender + 2.2);
  p.cubicTo(13.4, kAscender + 5.0, end.x() + 4.0, end.y() - 8.0, end.x(), end.y());
}

GlyphDrawing DrawGlyph(int glyph) {
  GlyphDrawing g;
  QPainterPath& p = g.strokes;
  switch (glyph) {
    case 0:
      p.arcMoveTo(2.6, kXHeight + 0.4, 8.8, kBaseline - kXHeight - 0.6, 110.0);
      p.arcTo(2.6, kXHeight + 0.4, 8.8, kBaseline - kXHeight - 0.6, 110.0, -300.0);
      g.dotX = 7.0;
      break;
    case 1:
      BarWithHooks(g, 1.6, 4.2, 1, 6.4, 0.0);
      g.dotX = 7.4;
      break;
    case 2:
    case 3:
      BarWithHooks(g, 1.6, 3.0, glyph, 4.2, 8.8);
      g.dotX = glyph == 2 ? 9.8 : 13.6;
      break;
    case 4:
    case 5:
    case 6: {
      const double stem = glyph == 4 ? 8.0 : 6.0;
      FlaggedStem(g, stem);
      FootRight(g, stem);
      if (glyph > 4) BarWithHooks(g, stem, stem + 5.4, glyph - 4, 4.2, 8.8);
      g.dotX = stem;
      break;
    }
    case 7:
    case 8:
    case 9: {
      const double stem = 6.8;
      FlaggedStem(g, stem);
      FootLeft(g, stem);
      if (glyph > 7) Bows(g, stem, glyph - 7, 8.6);
      g.dotX = stem;
      break;
    }
    case 10:
      CurlAndSweep(p, QPointF(5.0, kBaseline - 0.6));
      p.cubicTo(3.6, kBaseline + 0.8, 2.0, kBaseline - 0.6, 2.2, kBaseline - 3.4);
      g.dotX = 8.0;
      break;
    case 11:
      CurlAndSweep(p, QPointF(5.4, kBaseline - 2.0));
      p.cubicTo(4.2, kBaseline - 0.8, 2.4, kBaseline - 1.6, 2.6, kBaseline - 4.4);
      // The lower curl, joined to the upper one by a hairline.
      p.moveTo(5.4, kBaseline - 2.0);
      p.cubicTo(8.0, kBaseline - 2.4, 12.4, kBaseline + 0.4, 11.0, kDescender - 3.6);
      p.cubicTo(10.0, kDescender + 0.6, 5.0, kDescender + 0.6, 4.0, kDescender - 2.4);
      g.dotX = 8.0;
      break;
    default:  // the sign for twelve
      p.addEllipse(QRectF(2.4, kXHeight + 0.6, 9.4, kBaseline - kXHeight - 1.2));
      p.moveTo(11.0, kBaseline - 2.8);
      p.cubicTo(12.6, kBaseline + 3.5, 9.0, kDescender + 0.4, 3.0, kDescender - 0.4);
      g.dotX = 7.1;
      break;
  }
  return g;
}

}  // namespace

QPainterPath GlyphInk(int glyph) { return PenInk(DrawGlyph(glyph).strokes); }

double GlyphMarkColumn(int glyph) { return DrawGlyph(glyph).dotX; }

QPainterPath MarkInk(Mark mark, bool above, double x) {
  const double dotRow = above ? kDotAbove : kDotBelow;
  QPainterPath strokes;
  switch (mark) {
    case Mark::None:
      return {};
    case Mark::Dot:
      return Dot(QPointF(x, dotRow));
    case Mark::Line: {
      const double row = above ? kLineAbove : kLineBelow;
      strokes.moveTo(x - kLineHalfLength, row);
      strokes.lineTo(x + kLineHalfLength, row);
      break;
    }
    case Mark::Ring:
      strokes.addEllipse(QPointF(x, dotRow), kRingHalfWidth, kRingHalfHeight);
      break;
  }
  return PenInk(strokes);
}

QPainterPath MinusInk() {
  QPainterPath strokes;
  const double row = (kXHeight + kBaseline) / 2;
  strokes.moveTo(1.6, row);
  strokes.lineTo(7.6, row);
  return PenInk(strokes);
}

TextLine NumeralsTextLine() {
  QRectF glyphs;
  for (int glyph = 0; glyph < static_cast<int>(kGlyphCount); ++glyph) glyphs |= GlyphInk(glyph).boundingRect();
  QRectF above;
  QRectF below;
  for (const MarkLayer& layer : kMarkLayers)
    (layer.above ? above : below) |= MarkInk(layer.mark, layer.above, 0).boundingRect();
  const double clearance = std::max(glyphs.top() - above.bottom(), below.top() - glyphs.bottom());
  return {static_cast<int>(std::ceil(kBaseline - above.top() + clearance)),
          static_cast<int>(std::ceil(below.bottom() + clearance - kBaseline))};
}

QPainterPath GlyphOutline(int glyph, StripMarks marks) {
  const GlyphRange range = kGlyphRanges.at(static_cast<std::size_t>(glyph));
  QPainterPath ink = GlyphInk(glyph);
  const double markX = GlyphMarkColumn(glyph);
  if (marks.above != Mark::None) ink.addPath(MarkInk(marks.above, true, markX));
  if (marks.below != Mark::None) ink.addPath(MarkInk(marks.below, false, markX));
  QPainterPath columns;
  columns.addRect(QRectF(0, 0, static_cast<double>(range.Width()), kStripHeight));
  QPainterPath outline;
  for (const QPolygonF& ring : ink.simplified().intersected(columns).toSubpathPolygons()) {
    outline.addPolygon(ThinnedRing(ring));
    outline.closeSubpath();
  }
  return outline;
}

namespace {

QImage DrawStrip(StripMarks marks, bool withGlyphs, double ratio) {
  CheckPictureRatio(ratio);
  QImage strip(StripWidthAt(ratio), static_cast<int>(Scaled(kStripHeight, ratio)), QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  for (int glyph = 0; glyph < static_cast<int>(kGlyphCount); ++glyph) {
    const GlyphRange range = kGlyphRanges[static_cast<std::size_t>(glyph)];
    const int left = static_cast<int>(Scaled(range.left, ratio));
    painter.save();
    // Ink never leaves the glyph's own columns, at any ratio.
    painter.setClipRect(QRect(left, 0, static_cast<int>(Scaled(range.Width(), ratio)), strip.height()));
    painter.translate(left, 0);
    painter.scale(ratio, ratio);
    if (withGlyphs) painter.drawPath(GlyphInk(glyph));
    const double markX = GlyphMarkColumn(glyph);
    if (marks.above != Mark::None) painter.drawPath(MarkInk(marks.above, true, markX));
    if (marks.below != Mark::None) painter.drawPath(MarkInk(marks.below, false, markX));
    painter.restore();
  }
  return strip;
}

}  // namespace

QImage DrawGlyphStrip(StripMarks marks, double ratio) { return DrawStrip(marks, true, ratio); }

QImage DrawMarkLayer(MarkLayer layer, double ratio) { return DrawStrip(layer.Marks(), false, ratio); }

QImage DrawGlyphSheet() {
  constexpr int kScale = 4;
  QImage sheet = DrawGlyphStrip(GlyphMarks::None, kScale);
  QPainter painter(&sheet);
  // Under the ink, as it were: multiplied, a line darkens the red as little as the white.
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.scale(kScale, kScale);
  painter.setPen(QPen(QColor(120, 170, 255), 0));
  for (const double row : {kAscender, kXHeight, kBaseline, kDescender}) {
    painter.drawLine(QPointF(0, row), QPointF(kStripWidth, row));
  }
  painter.setPen(QPen(QColor(150, 220, 150), 0, Qt::DashLine));
  for (const double row : {kDotAbove, kDotBelow}) painter.drawLine(QPointF(0, row), QPointF(kStripWidth, row));
  painter.setPen(QPen(QColor(200, 200, 200), 0));
  for (const GlyphRange& range : kGlyphRanges) {
    painter.drawLine(QPointF(range.left, 0), QPointF(range.left, kStripHeight));
    painter.drawLine(QPointF(range.right, 0), QPointF(range.right, kStripHeight));
  }
  return sheet;
}

void PaintIcon(QPainter& painter, Icon icon) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  auto outline = [&](const QPainterPath& strokes, const QColor& colour) {
    painter.setBrush(colour);
    painter.drawPath(PenInk(strokes));
  };
  QPainterPath strokes;
  switch (icon) {
    case Icon::Window: {
      // The sign for twelve in ink on a parchment disc.
      painter.setBrush(QColor(246, 234, 203));
      painter.drawEllipse(QRectF(1.5, 1.5, 37.0, 37.0));
      strokes.addEllipse(QRectF(2.6, 2.6, 34.8, 34.8));
      outline(strokes, kInk);
      constexpr double kGlyphScale = 1.15;
      painter.translate(20.0 - 7.3 * kGlyphScale, 20.0 - 28.0 * kGlyphScale);
      painter.scale(kGlyphScale, kGlyphScale);
      outline(DrawGlyph(kTwelveGlyph).strokes, kInk);
      break;
    }
    case Icon::Mail: {
      const QRectF body(3.5, 9.0, 33.0, 22.0);
      painter.setBrush(QColor(250, 246, 236));
      painter.drawRect(body);
      strokes.addRect(body);
      strokes.moveTo(4.5, 10.5);
      strokes.lineTo(20.0, 22.0);
      strokes.lineTo(35.5, 10.5);
      outline(strokes, QColor(90, 60, 40));
      break;
    }
    case Icon::Web: {
      const QColor blue(40, 90, 170);
      painter.setBrush(QColor(226, 238, 252));
      painter.drawEllipse(QRectF(3.0, 3.0, 34.0, 34.0));
      strokes.addEllipse(QRectF(4.0, 4.0, 32.0, 32.0));
      strokes.addEllipse(QRectF(13.0, 4.0, 14.0, 32.0));
      strokes.moveTo(4.0, 20.0);
      strokes.lineTo(36.0, 20.0);
      strokes.moveTo(20.0, 4.0);
      strokes.lineTo(20.0, 36.0);
      outline(strokes, blue);
      break;
    }
  }
}

QImage DrawIcon(Icon icon, int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.scale(size / kIconUnits, size / kIconUnits);
  PaintIcon(painter, icon);
  return image;
}

}  // namespace velkaro
