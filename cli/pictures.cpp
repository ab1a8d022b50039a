// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/pictures.hpp"

#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "cli/calendar_pages.hpp"
#include "cli/chart_layout.hpp"
#include "cli/picture_pages.hpp"
#include "glyphs/glyph_art.hpp"
#include "glyphs/numerals_picture.hpp"
#include "glyphs/picture_file.hpp"
#include "io/output_file.hpp"
#include "io/write_all.hpp"
#include "words/spell_number.hpp"
#include "words/text.hpp"

namespace velkaro {
namespace {

QtMessageHandler previousMessageHandler = nullptr;

// The offscreen platform asks for a runtime folder it never uses; without
// XDG_RUNTIME_DIR (root, cron) Qt's notice about it would read as a fault of
// the command. Every other message passes.
void PassAllButTheRuntimeFolderNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  previousMessageHandler(type, context, message);
}

// Text needs a QGuiApplication; a command line has no screen to offer it.
void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "velkaro-cli";
  static char* argv[] = {name, nullptr};
  previousMessageHandler = qInstallMessageHandler(PassAllButTheRuntimeFolderNotice);
  static QGuiApplication application(argc, argv);
  qInstallMessageHandler(previousMessageHandler);
}

// The window's picture of n, wider where the window's would cut the numerals.
QImage Picture(std::uint64_t n, const PictureRequest& request, double scale) {
  const OutputBase base = request.base12 ? OutputBase::Duodecimal : OutputBase::Decimal;
  const std::string digits = DigitsInBase(n, base);
  return NumeralPicture(digits, request.base12, request.conventions, scale,
                        NumeralsPictureWidth(digits, request.base12));
}

// What a cell shows: its number's text, its digits, its numerals and its words.
struct CellContents {
  QString number;
  QString digits;
  std::string baseDigits;
  std::vector<PlacedNumeral> numerals;
  QStringList words;
};

CellContents ContentsOf(std::int64_t number, const PictureRequest& request) {
  const OutputBase base = request.base12 ? OutputBase::Duodecimal : OutputBase::Decimal;
  const Spelling spelling = SpellNumber(Magnitude(number), base, {});
  return {QString::number(number),
          QStringLiteral("%1 (base %2)").arg(QString::fromStdString(spelling.digits), request.base12 ? "12" : "10"),
          spelling.digits, PlaceNumerals(spelling.digits, request.base12, request.conventions),
          QString::fromStdString(spelling.words).split(' ', Qt::SkipEmptyParts)};
}

// The numerals of one rendering, or all of them, as one outline in picture pixels at 1x.
QPainterPath InkOf(const std::vector<PlacedNumeral>& numerals, const NumeralsSpan& span,
                   const PictureRequest& request) {
  std::vector<PlacedNumeral> inside;
  for (const PlacedNumeral& numeral : numerals) {
    if (numeral.x >= span.from && numeral.x < span.to) inside.push_back(numeral);
  }
  return NumeralsInk(inside, request.base12, request.conventions.Marks());
}

// Each rendering's columns: from its first numeral's margin to two columns past its last ink.
std::vector<NumeralsSpan> RenderingsOf(const std::vector<PlacedNumeral>& numerals, const PictureRequest& request) {
  std::vector<NumeralsSpan> renderings;
  for (const PlacedNumeral& numeral : numerals) {
    if (renderings.size() <= static_cast<std::size_t>(numeral.rendering)) renderings.push_back({numeral.x - 2, 0});
  }
  for (std::size_t r = 0; r < renderings.size(); ++r) {
    const int end = r + 1 < renderings.size() ? renderings[r + 1].from : std::numeric_limits<int>::max();
    const double right = InkOf(numerals, {renderings[r].from, end}, request).boundingRect().right();
    renderings[r].to = static_cast<int>(std::ceil(right)) + 2;
  }
  return renderings;
}

// What the layout needs of every cell; what a cell shows is made again as it is painted, so
// that a chart holds no more than its measures and one page.
struct MeasuredChart {
  std::vector<CellMeasures> measures;
  ChartFonts fonts;
};

MeasuredChart Measure(const PictureRequest& request) {
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(kPointsPerMetre);
  device.setDotsPerMeterY(kPointsPerMetre);
  const QFontMetricsF bold(PageFont(kNumberPoints, true), &device);
  const QFontMetricsF text(PageFont(kTextPoints, false), &device);
  MeasuredChart chart;
  chart.fonts = {bold.lineSpacing() / kNumberPoints, text.lineSpacing() / kTextPoints,
                 text.horizontalAdvance(' ') / kTextPoints};
  chart.measures.reserve(request.cells.size());
  for (const std::int64_t number : request.cells) {
    const CellContents contents = ContentsOf(number, request);
    CellMeasures measures{bold.horizontalAdvance(contents.number),
                          text.horizontalAdvance(contents.digits),
                          RenderingsOf(contents.numerals, request),
                          {}};
    for (const QString& word : contents.words) measures.words.push_back(text.horizontalAdvance(word));
    chart.measures.push_back(std::move(measures));
  }
  return chart;
}

void DrawText(QPainter& painter, const PlacedText& placed, const QString& text, bool bold) {
  const QFont font = PageFont(placed.points, bold);
  painter.setFont(font);
  painter.drawText(QPointF(placed.box.x, placed.box.y + QFontMetricsF(font, painter.device()).ascent()), text);
}

// One cell. `raster` draws the numerals as the window's picture, pixel for
// pixel; otherwise they are filled outlines of the glyphs' ink.
void PaintCell(QPainter& painter, const CellLayout& cell, const CellContents& contents, const PictureRequest& request,
               bool raster) {
  painter.setPen(QColor(0xc0, 0xc0, 0xc0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(cell.cell.x, cell.cell.y, cell.cell.width, cell.cell.height));
  painter.setPen(Qt::black);
  DrawText(painter, cell.number, contents.number, true);
  if (cell.digits) DrawText(painter, *cell.digits, contents.digits, false);
  for (qsizetype i = 0; i < contents.words.size(); ++i) {
    DrawText(painter, cell.words[static_cast<std::size_t>(i)], contents.words[i], false);
  }
  if (cell.numerals.empty()) return;
  if (raster) {
    const QImage picture = NumeralPicture(contents.baseDigits, request.base12, request.conventions, 1,
                                          NumeralsPictureWidth(contents.baseDigits, request.base12));
    for (const PlacedNumerals& numerals : cell.numerals) {
      const QRect columns(numerals.span.from, 0, numerals.span.to - numerals.span.from, picture.height());
      painter.drawImage(QRectF(numerals.box.x, numerals.box.y, numerals.box.width, numerals.box.height), picture,
                        columns);
    }
    return;
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor::fromRgb(kNumeralInk));
  for (const PlacedNumerals& numerals : cell.numerals) {
    const double scale = numerals.box.width / (numerals.span.to - numerals.span.from);
    QTransform place;
    place.translate(numerals.box.x - numerals.span.from * scale, numerals.box.y);
    place.scale(scale, scale);
    painter.drawPath(OnTheGrid(place.map(InkOf(contents.numerals, numerals.span, request))));
  }
}

// The cells [first, end), as their page shows them; `progress` is told of each.
void PaintCells(QPainter& painter, const ChartLayout& layout, std::size_t first, std::size_t end,
                const PictureRequest& request, bool raster) {
  for (std::size_t i = first; i < end; ++i) {
    PaintCell(painter, layout.cells[i], ContentsOf(request.cells[i], request), request, raster);
    if (request.progress) request.progress(i + 1, layout.cells.size());
  }
}

// Where each page's cells begin, and the end of the last.
std::vector<std::size_t> PageStarts(const ChartLayout& layout) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    if (i == 0 || layout.cells[i].page != layout.cells[i - 1].page) starts.push_back(i);
  }
  starts.push_back(layout.cells.size());
  return starts;
}

// The chart's layout in pages of its paper; a kRequest Error when its cells
// would be unreadable in the columns asked for.
Result<ChartLayout> LayOut(const PictureRequest& request, const MeasuredChart& chart) {
  const QSizeF page = PageSizeOf(request.paper).size(QPageSize::Point);
  const ChartPaper paper{page.width(), page.height()};
  if (std::optional<ChartLayout> layout = LayOutChart(chart.measures, chart.fonts, paper, request.columns)) {
    return std::move(*layout);
  }
  const int most = MostColumns(chart.measures, chart.fonts, paper, request.columns);
  const std::string columns = "--columns " + std::to_string(request.columns);
  return Error{Error::Action::kRequest, columns,
               most > 0
                   ? columns + " makes cells too narrow to read on " + PaperName(request.paper) + " paper; at most " +
                         std::to_string(most) + " fit"
                   : std::string("a cell is too wide to read even alone on ") + PaperName(request.paper) + " paper"};
}

// Writes the chart, or says what kept it from being written. A PNG or SVG
// page is the paper's width, and as tall as its cells need.
Result<void> WriteChart(const PictureRequest& request, const QString& format, const QString& output, int outFd) {
  const Result<ChartLayout> laidOut = LayOut(request, Measure(request));
  if (!laidOut.ok()) return laidOut.error();
  const ChartLayout& layout = laidOut.value();
  const std::vector<std::size_t> starts = PageStarts(layout);
  PagedPicture picture;
  picture.pages = static_cast<int>(starts.size()) - 1;
  picture.title = "Tengwar numerals";
  const auto first = [&](int page) { return starts[static_cast<std::size_t>(page)]; };
  picture.pictureSize = [&](int page) {
    double bottom = 0;
    for (std::size_t i = first(page); i < first(page + 1); ++i)
      bottom = std::max(bottom, layout.cells[i].cell.Bottom());
    return QSizeF(PageSizeOf(request.paper).size(QPageSize::Point).width(), bottom + ChartPaper().margin);
  };
  picture.paint = [&](QPainter& painter, int page, bool raster) {
    PaintCells(painter, layout, first(page), first(page + 1), request, raster);
  };
  return WritePages(request, picture, format, output, outFd);
}

// What Qt's image writer writes here, as "bmp, jpeg, png, …".
QString WriterFormatList() {
  QStringList formats;
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) formats << QString::fromLatin1(format);
  return formats.join(", ");
}

// The picture of draw in `format`, one that Qt's image writer writes.
Result<QByteArray> EncodedPicture(const QImage& picture, const QString& format) {
  if (format == "png") return PngBytes(picture);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format.toLatin1());
  if (writer.write(picture)) return bytes;
  return Error{Error::Action::kEncode, format.toUpper().toStdString(), writer.errorString().toStdString()};
}

}  // namespace

Result<void> RunPictureCommand(const PictureRequest& request, int outFd) {
  EnsureGuiApplication();
  const QString output = QFile::decodeName(request.output.c_str());
  const bool toStandardOutput = request.output == "-";
  // A chart and a calendar are pages, in one of three formats; draw is one picture.
  const bool chart = request.command != "draw";
  // The format --format names, or the file's extension, or PNG for draw.
  QString format = QString::fromStdString(request.format);
  if (format.isEmpty() && !toStandardOutput) format = QFileInfo(output).suffix().toLower();
  if (format.isEmpty() && !chart) format = "png";
  const bool known = chart ? QStringList{"pdf", "png", "svg"}.contains(format)
                           : QImageWriter::supportedImageFormats().contains(format.toLatin1());
  if (!known) {
    const QString formats = chart ? QStringLiteral("pdf, png, svg") : WriterFormatList();
    if (request.format.empty()) {
      return Error{Error::Action::kRequest, request.output,
                   ("cannot tell a picture format from the name '" + output + "'; use --format with one of " + formats)
                       .toStdString()};
    }
    return Error{Error::Action::kRequest, "--format " + request.format,
                 ("--format must be one of " + formats + ", not '" + format + "'").toStdString()};
  }
  // As gzip does: a picture shown as text would only garble the terminal.
  if (toStandardOutput && format != "svg" && isatty(outFd)) {
    return Error{Error::Action::kWriteToTerminal, format.toUpper().toStdString(), {}};
  }
  if (request.command == "calendar") return WriteCalendar(request, format, output, outFd);
  if (chart) return WriteChart(request, format, output, outFd);
  const Result<QByteArray> bytes =
      EncodedPicture(Picture(Magnitude(request.cells.front()), request, request.scale), format);
  if (!bytes.ok()) return bytes.error();
  return toStandardOutput ? WriteToDescriptor(outFd, "standard output", bytes.value())
                          : WriteOutputFile(output, bytes.value());
}

}  // namespace velkaro
