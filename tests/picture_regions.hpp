// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Counting the pieces of a picture's ink and its counters, for tests of
// glyph shapes and marks.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstddef>
#include <vector>

namespace velkaro {

// Pieces of ink (8-neighbours) and counters: white regions (4-neighbours,
// so that a diagonal touch of ink closes one) that do not touch the border.
struct Regions {
  int ink = 0;
  int counters = 0;
};

inline Regions RegionsOf(const QImage& picture) {
  const QRgb kWhite = qRgb(255, 255, 255);
  const int w = picture.width();
  const int h = picture.height();
  std::vector<bool> seen(static_cast<std::size_t>(w * h), false);
  Regions regions;
  for (int sy = 0; sy < h; ++sy) {
    for (int sx = 0; sx < w; ++sx) {
      if (seen[static_cast<std::size_t>(sy * w + sx)]) continue;
      const bool white = picture.pixel(sx, sy) == kWhite;
      bool border = false;
      std::vector<QPoint> todo{{sx, sy}};
      seen[static_cast<std::size_t>(sy * w + sx)] = true;
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        border = border || p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (white && dx != 0 && dy != 0)) continue;
            const int x = p.x() + dx;
            const int y = p.y() + dy;
            if (x < 0 || y < 0 || x >= w || y >= h || seen[static_cast<std::size_t>(y * w + x)] ||
                (picture.pixel(x, y) == kWhite) != white) {
              continue;
            }
            seen[static_cast<std::size_t>(y * w + x)] = true;
            todo.push_back({x, y});
          }
        }
      }
      if (!white) ++regions.ink;
      if (white && !border) ++regions.counters;
    }
  }
  return regions;
}

}  // namespace velkaro
