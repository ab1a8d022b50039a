// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the printable pictures share, chart and calendar: their paper and
// text, and the writing of their pages as a PDF, or as a PNG or SVG a page.
#pragma once

#include <QFont>
#include <QPageSize>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <functional>
#include <string_view>

#include "cli/pictures.hpp"

class QPainter;

namespace velkaro {

QPageSize PageSizeOf(Paper paper);
const char* PaperName(Paper paper);

// A name of the tables, for a painter.
inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The pages' text, without hinting, so that widths grow with the size as a layout takes them to.
QFont PageFont(double points, bool bold);

// Every device a page is painted on counts 72 units an inch, so that a unit is a point.
inline constexpr int kPointsPerMetre = 2835;  // 72 dpi, as QImage rounds its dots per inch

// Page coordinates on a grid of 1/128 point, far finer than any printer's dot: PDF writes every
// coordinate with seven decimals, and the repeated digits of a grid compress.
QPainterPath OnTheGrid(QPainterPath path);

// Pages to write: how many, the size of each as a PNG or SVG (a PDF's is the
// paper's), and their painting in points; `raster` for a PNG's.
struct PagedPicture {
  int pages = 1;
  std::function<QSizeF(int page)> pictureSize;
  std::function<void(QPainter& painter, int page, bool raster)> paint;
  QString title;
};

// Writes the pages in `format` (pdf, png or svg) to `output`, or to `outFd`
// for "-": a PDF to its file as it is painted, a PNG or SVG a file a page
// (c-1.png, c-2.png and on; one page keeps the name), each painted, written and let go before the
// next; the request's note is told of several files. A kRequest Error where
// standard output would take more than one file.
Result<void> WritePages(const PictureRequest& request, const PagedPicture& picture, const QString& format,
                        const QString& output, int outFd);

}  // namespace velkaro
