// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calendar_pages.hpp"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <string>

#include "cli/calendar_layout.hpp"
#include "cli/picture_pages.hpp"
#include "glyphs/glyph_art.hpp"
#include "glyphs/numerals_picture.hpp"
#include "words/late_numbers.hpp"
#include "words/spell_number.hpp"

namespace velkaro {
namespace {

// The page's measures in points. The day's numerals take what is left of a
// cell under its small line; the heading is set smaller than they are drawn.
constexpr double kMargin = 36;
constexpr double kMonthPoints = 26;
constexpr double kYearPoints = 12;
constexpr double kWordsPoints = 10.5;
constexpr double kWeekdayPoints = 9.5;
constexpr double kDigitsPoints = 9;
constexpr double kGregorianPoints = 7.5;
constexpr double kOwnDayPoints = 11;
constexpr double kLegendPoints = 8;
constexpr double kCellPadding = 3.5;
constexpr double kYearNumeralsHeight = 40;

const QColor kGridLine(0xb0, 0xb0, 0xb0);
const QColor kOwnDayShade(0xf1, 0xea, 0xd6);
const QColor kWeekdayShade(0xec, 0xec, 0xec);
const QColor kQuietText(0x60, 0x60, 0x60);

// Text measured as it is painted: 72 units an inch.
QFontMetricsF MetricsOf(const QFont& font) {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(kPointsPerMetre);
    image.setDotsPerMeterY(kPointsPerMetre);
    return image;
  }();
  return QFontMetricsF(font, &device);
}

QFont ItalicFont(double points) {
  QFont font = PageFont(points, false);
  font.setItalic(true);
  return font;
}

// The largest size up to `points` at which `text` is no wider than `room`.
QFont FittedFont(const QString& text, double points, bool bold, double room) {
  QFont font = PageFont(points, bold);
  while (points > 5 && MetricsOf(font).horizontalAdvance(text) > room) font = PageFont(points -= 0.5, bold);
  return font;
}

// The ink of the numerals of n, the rendering of plain digits only, in picture pixels at 1x.
QPainterPath InkOf(std::uint64_t n, const PictureRequest& request) {
  const OutputBase base = request.base12 ? OutputBase::Duodecimal : OutputBase::Decimal;
  std::vector<PlacedNumeral> numerals = PlaceNumerals(DigitsInBase(n, base), request.base12, request.conventions);
  std::erase_if(numerals, [](const PlacedNumeral& numeral) { return numeral.rendering != 0; });
  return NumeralsInk(numerals, request.base12, request.conventions.Marks());
}

// Fills `ink`, scaled by `scale`, with its left edge at x and the picture's row `band` at y.
void DrawInk(QPainter& painter, const QPainterPath& ink, double scale, double x, double y, double band) {
  QTransform place;
  place.translate(x - ink.boundingRect().left() * scale, y - band * scale);
  place.scale(scale, scale);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(kNumeralInk));
  painter.drawPath(OnTheGrid(place.map(ink)));
}

void DrawLine(QPainter& painter, const QRectF& box, const QFont& font, const QString& text, int flags,
              const QColor& colour = Qt::black) {
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, flags | Qt::TextSingleLine, text);
}

// "17 Dec": our month's name as the Gregorian reckoning gives it, cut to three letters.
QString GregorianLabel(Day day) {
  const std::chrono::year_month_day date(day);
  const std::string_view month = RowOf(Reckoning::Gregorian).periods[static_cast<unsigned>(date.month()) - 1].name;
  return QString::number(static_cast<unsigned>(date.day())) + " " + Utf8(month.substr(0, 3));
}

// The year in its reckoning's words: "Kings' Reckoning 2027", "Calendar of Imladris, yén 15, loa 10 (loa 2026)".
QString YearLine(const CalendarRequest& calendar) {
  const QString name = Utf8(RowOf(calendar.reckoning).name);
  if (calendar.reckoning != Reckoning::Imladris) return name + " " + QString::number(calendar.year);
  return QStringLiteral("%1, yén %2, loa %3 (loa %4)")
      .arg(name)
      .arg(YenOfLoa(calendar.year))
      .arg(LoaInYen(calendar.year))
      .arg(calendar.year);
}

// What every page of one calendar shares: its year's words and numerals, its legend.
struct CalendarYear {
  std::vector<CalendarPage> pages;
  QString yearLine;
  QString words;
  std::vector<QPainterPath> yearNumerals;  // the year, or the yén and the loa in it
  QString legend;
};

QString LegendOf(const PictureRequest& request) {
  const char* base = request.base12 ? "12" : "10";
  const char* side = request.base12 ? "below" : "above";
  QString marks;
  switch (request.conventions.Marks()) {
    case NumeralMarks::Dots:
      marks = QStringLiteral(", a dot %1 each digit").arg(side);
      break;
    case NumeralMarks::Lines:
      marks = QStringLiteral(", a line %1 each digit").arg(side);
      break;
    case NumeralMarks::None:
      marks = QStringLiteral(", unmarked");
      break;
  }
  const QString order = request.conventions.highestFirst ? "read from the highest digit, at the left"
                                                         : "read from the units, at the left";
  const QString ring = request.conventions.ring ? "; a ring on the units digit" : "";
  const std::span<const Period> periods = RowOf(request.calendar.reckoning).periods;
  const bool ownDays = std::any_of(periods.begin(), periods.end(),
                                   [](const Period& period) { return period.kind != PeriodKind::Month; });
  return QStringLiteral("Tengwar numerals in base %1%2; %3%4.%5")
      .arg(base, marks, order, ring, ownDays ? " Shaded days belong to no month." : "");
}

CalendarYear YearOf(const PictureRequest& request) {
  const CalendarRequest& calendar = request.calendar;
  CalendarYear year;
  year.pages = LayOutCalendar(calendar.reckoning, calendar.year, calendar.conventions);
  if (calendar.month) {
    std::erase_if(year.pages, [&](const CalendarPage& page) { return page.month != *calendar.month; });
  }
  year.yearLine = YearLine(calendar);
  const OutputBase base = request.base12 ? OutputBase::Duodecimal : OutputBase::Decimal;
  const auto wordsOf = [&](std::uint64_t n) {
    return SpellChosenWords(n, base, calendar.switches, calendar.late).words;
  };
  if (calendar.reckoning == Reckoning::Imladris) {
    const auto yen = static_cast<std::uint64_t>(YenOfLoa(calendar.year));
    const auto loa = static_cast<std::uint64_t>(LoaInYen(calendar.year));
    year.words = QString::fromStdString("yén " + wordsOf(yen) + ", loa " + wordsOf(loa));
    year.yearNumerals = {InkOf(yen, request), InkOf(loa, request)};
  } else {
    year.words = QString::fromStdString(wordsOf(static_cast<std::uint64_t>(calendar.year)));
    year.yearNumerals = {InkOf(static_cast<std::uint64_t>(calendar.year), request)};
  }
  year.legend = LegendOf(request);
  return year;
}

// The rows of the picture that the ink of every numeral of `paths` spans.
std::pair<double, double> BandOf(const std::vector<QPainterPath>& paths) {
  double top = kPictureHeight;
  double bottom = 0;
  for (const QPainterPath& path : paths) {
    top = std::min(top, path.boundingRect().top());
    bottom = std::max(bottom, path.boundingRect().bottom());
  }
  return {top, std::max(bottom, top + 1)};
}

// The heading: the month's name and the year at the left, the year's
// numerals at the right, the year's words under both; returns its bottom.
double PaintHeading(QPainter& painter, const CalendarYear& year, const CalendarPage& page, double width,
                    const PictureRequest& request) {
  const auto [bandTop, bandBottom] = BandOf(year.yearNumerals);
  const double scale = kYearNumeralsHeight / (bandBottom - bandTop);
  constexpr double kGap = 10;
  double numeralsWidth = -kGap;
  for (const QPainterPath& path : year.yearNumerals) numeralsWidth += path.boundingRect().width() * scale + kGap;
  double x = width - kMargin - numeralsWidth;
  for (const QPainterPath& path : year.yearNumerals) {
    DrawInk(painter, path, scale, x, kMargin, bandTop);
    x += path.boundingRect().width() * scale + kGap;
  }
  const double room = width - 2 * kMargin - numeralsWidth - 2 * kGap;
  const std::string_view name = RowOf(request.calendar.reckoning).periods[page.month].name;
  const QFont month = FittedFont(Utf8(name), kMonthPoints, true, room);
  const double monthHeight = MetricsOf(month).height();
  DrawLine(painter, QRectF(kMargin, kMargin - 4, room, monthHeight), month, Utf8(name), Qt::AlignLeft | Qt::AlignTop);
  const QFont yearFont = FittedFont(year.yearLine, kYearPoints, false, room);
  const double yearTop = kMargin - 4 + monthHeight;
  DrawLine(painter, QRectF(kMargin, yearTop, room, MetricsOf(yearFont).height()), yearFont, year.yearLine,
           Qt::AlignLeft | Qt::AlignTop);
  const double wordsTop = std::max(yearTop + MetricsOf(yearFont).height(), kMargin + kYearNumeralsHeight) + 4;
  const QFont words = ItalicFont(kWordsPoints);
  const QRectF wordsBox = MetricsOf(words).boundingRect(QRectF(kMargin, wordsTop, width - 2 * kMargin, 1000),
                                                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, year.words);
  painter.setFont(words);
  painter.setPen(kQuietText);
  painter.drawText(wordsBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, year.words);
  const double rule = wordsBox.bottom() + 8;
  painter.setPen(QPen(Qt::black, 1.2));
  painter.drawLine(QPointF(kMargin, rule), QPointF(width - kMargin, rule));
  return rule + 4;
}

// One day's cell: its digits and our date on a small line at the top, its
// numerals under them; a day of its own shaded, with its name.
struct NumeralsFit {
  double scale = 1;
  double bandTop = 0;
  double bandHeight = 1;
};

void PaintCell(QPainter& painter, const QRectF& box, const CalendarCell& cell, const NumeralsFit& fit,
               const PictureRequest& request) {
  const PeriodKind kind = cell.date.PeriodRow().kind;
  painter.setPen(QPen(kGridLine, 0.6));
  painter.setBrush(kind == PeriodKind::Month ? QBrush(Qt::white) : QBrush(kOwnDayShade));
  painter.drawRect(box);
  const QRectF inner = box.adjusted(kCellPadding, kCellPadding - 1, -kCellPadding, -kCellPadding);
  const QFont gregorian = PageFont(kGregorianPoints, false);
  const double smallLine = MetricsOf(PageFont(kDigitsPoints, true)).height();
  DrawLine(painter, QRectF(inner.left(), inner.top(), inner.width(), smallLine), gregorian, GregorianLabel(cell.day),
           Qt::AlignRight | Qt::AlignVCenter, kQuietText);
  const QString name = Utf8(cell.date.PeriodRow().name);
  if (kind == PeriodKind::Day) {
    const QFont font = FittedFont(name, kOwnDayPoints, true, inner.width());
    DrawLine(painter, QRectF(inner.left(), inner.top() + smallLine, inner.width(), inner.height() - smallLine), font,
             name, Qt::AlignCenter);
    return;
  }
  DrawLine(painter, QRectF(inner.left(), inner.top(), inner.width() / 2, smallLine), PageFont(kDigitsPoints, true),
           QString::number(cell.date.day), Qt::AlignLeft | Qt::AlignVCenter);
  double bottom = inner.bottom();
  if (kind == PeriodKind::Enderi) {
    const QFont font = FittedFont(name, kGregorianPoints + 0.5, true, inner.width());
    const double height = MetricsOf(font).height();
    bottom -= height;
    DrawLine(painter, QRectF(inner.left(), bottom, inner.width(), height), font, name, Qt::AlignCenter);
    bottom -= 1.5;
  }
  const QPainterPath ink = InkOf(cell.date.day, request);
  const double top = inner.top() + smallLine;
  // An enderë's name takes room from its numerals alone, which are set smaller where they need.
  const double scale = std::min(fit.scale, (bottom - top) / fit.bandHeight);
  const double height = fit.bandHeight * scale;
  const double y = top + std::max(0.0, (bottom - top - height) / 2);
  DrawInk(painter, ink, scale, inner.center().x() - ink.boundingRect().width() * scale / 2, y, fit.bandTop);
}

// One scale for the numerals of every day of a month on its page: the
// largest at which the widest fits its cell's width and the tallest band its height.
NumeralsFit FitOf(const CalendarPage& page, const QSizeF& cell, const PictureRequest& request) {
  std::vector<QPainterPath> inks;
  double widest = 1;
  for (const CalendarCell& day : page.cells) {
    if (day.date.day == 0) continue;
    inks.push_back(InkOf(day.date.day, request));
    widest = std::max(widest, inks.back().boundingRect().width());
  }
  const auto [top, bottom] = BandOf(inks);
  const double smallLine = MetricsOf(PageFont(kDigitsPoints, true)).height();
  const double roomHeight = cell.height() - 2 * kCellPadding - smallLine;
  const double roomWidth = cell.width() - 2 * kCellPadding - 4;
  return {std::min(roomHeight / (bottom - top), roomWidth / widest), top, bottom - top};
}

void PaintPage(QPainter& painter, const CalendarYear& year, const CalendarPage& page, const QSizeF& size,
               const PictureRequest& request) {
  painter.setRenderHint(QPainter::Antialiasing);
  const double gridTop = PaintHeading(painter, year, page, size.width(), request);
  const std::span<const std::string_view> week = RowOf(request.calendar.reckoning).week;
  const double columnWidth = (size.width() - 2 * kMargin) / static_cast<double>(week.size());
  const QFont weekday = PageFont(kWeekdayPoints, true);
  const double weekdayHeight = MetricsOf(weekday).height() + 6;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kWeekdayShade);
  painter.drawRect(QRectF(kMargin, gridTop, size.width() - 2 * kMargin, weekdayHeight));
  for (std::size_t column = 0; column < week.size(); ++column) {
    const QString name = Utf8(week[column]);
    DrawLine(painter, QRectF(kMargin + columnWidth * static_cast<double>(column), gridTop, columnWidth, weekdayHeight),
             FittedFont(name, kWeekdayPoints, true, columnWidth - 2 * kCellPadding), name, Qt::AlignCenter);
  }
  const QFont legend = PageFont(kLegendPoints, false);
  const QRectF legendBox = MetricsOf(legend).boundingRect(QRectF(kMargin, 0, size.width() - 2 * kMargin, 1000),
                                                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, year.legend);
  const double legendTop = size.height() - kMargin - legendBox.height();
  painter.setFont(legend);
  painter.setPen(kQuietText);
  painter.drawText(legendBox.translated(0, legendTop), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, year.legend);
  const double rowsTop = gridTop + weekdayHeight;
  // The weeks fill the page down to the legend, as a wall calendar's do.
  const double rowHeight = (legendTop - 8 - rowsTop) / std::max(1, page.rows);
  const NumeralsFit fit = FitOf(page, {columnWidth, rowHeight}, request);
  // The cells before the first day and after the last keep the grid.
  painter.setPen(QPen(kGridLine, 0.6));
  painter.setBrush(Qt::NoBrush);
  for (int row = 0; row < page.rows; ++row) {
    for (std::size_t column = 0; column < week.size(); ++column) {
      painter.drawRect(QRectF(kMargin + columnWidth * static_cast<double>(column), rowsTop + rowHeight * row,
                              columnWidth, rowHeight));
    }
  }
  for (const CalendarCell& cell : page.cells) {
    const QRectF box(kMargin + columnWidth * cell.date.weekday, rowsTop + rowHeight * cell.row, columnWidth, rowHeight);
    PaintCell(painter, box, cell, fit, request);
  }
}

}  // namespace

Result<void> WriteCalendar(const PictureRequest& request, const QString& format, const QString& output, int outFd) {
  const CalendarYear year = YearOf(request);
  const QSizeF size = PageSizeOf(request.paper).size(QPageSize::Point);
  PagedPicture picture;
  picture.pages = static_cast<int>(year.pages.size());
  picture.title = YearLine(request.calendar);
  picture.pictureSize = [&](int) { return size; };
  picture.paint = [&](QPainter& painter, int page, bool) {
    PaintPage(painter, year, year.pages[static_cast<std::size_t>(page)], size, request);
  };
  return WritePages(request, picture, format, output, outFd);
}

}  // namespace velkaro
