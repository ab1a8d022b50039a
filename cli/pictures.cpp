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
#include <QSvgGenerator>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "cli/chart_layout.hpp"
#include "glyphs/glyph_art.hpp"
#include "glyphs/numeral_picture.hpp"
#include "glyphs/picture_file.hpp"
#include "io/output_file.hpp"
#include "words/spell_number.hpp"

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

QPageSize PageSizeOf(Paper paper) { return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4); }

// The chart's text, without hinting, so that widths grow with the size as the layout takes them to.
QFont ChartFont(double points, bool bold) {
  QFont font("Liberation Sans");
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Every device the chart paints on counts 72 units an inch, so that a unit is a point.
constexpr int kPointsPerMetre = 2835;  // 72 dpi, as QImage rounds its dots per inch

// What a cell shows: its number's text, its digits, its numerals and its words.
struct CellContents {
  QString number;
  QString digits;
  std::string baseDigits;
  std::vector<PlacedNumeral> numerals;
  QStringList words;
};

CellContents ContentsOf(const PictureCell& input, const PictureRequest& request) {
  // An input that is no number is shown as it was typed, wrapped as words are.
  if (input.invalid)
    return {{}, {}, {}, {}, QString::fromUtf8(*input.invalid).simplified().split(' ', Qt::SkipEmptyParts)};
  const OutputBase base = request.base12 ? OutputBase::Duodecimal : OutputBase::Decimal;
  const Spelling spelling = SpellNumber(input.n, base, {});
  return {QString::number(input.n),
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

struct MeasuredChart {
  std::vector<CellContents> contents;
  std::vector<CellMeasures> measures;
  ChartFonts fonts;
};

MeasuredChart Measure(const PictureRequest& request) {
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(kPointsPerMetre);
  device.setDotsPerMeterY(kPointsPerMetre);
  const QFontMetricsF bold(ChartFont(kNumberPoints, true), &device);
  const QFontMetricsF text(ChartFont(kTextPoints, false), &device);
  MeasuredChart chart;
  chart.fonts = {bold.lineSpacing() / kNumberPoints, text.lineSpacing() / kTextPoints,
                 text.horizontalAdvance(' ') / kTextPoints};
  for (const PictureCell& cell : request.cells) {
    CellContents contents = ContentsOf(cell, request);
    CellMeasures measures{bold.horizontalAdvance(contents.number),
                          contents.digits.isEmpty() ? 0 : text.horizontalAdvance(contents.digits),
                          RenderingsOf(contents.numerals, request),
                          {}};
    for (const QString& word : contents.words) measures.words.push_back(text.horizontalAdvance(word));
    chart.contents.push_back(std::move(contents));
    chart.measures.push_back(std::move(measures));
  }
  return chart;
}

// Page coordinates on a grid of 1/128 point, far finer than any printer's dot: PDF writes every
// coordinate with seven decimals, and the repeated digits of a grid compress.
QPainterPath OnTheGrid(QPainterPath path) {
  constexpr double kGrid = 128;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    path.setElementPositionAt(i, std::round(element.x * kGrid) / kGrid, std::round(element.y * kGrid) / kGrid);
  }
  return path;
}

void DrawText(QPainter& painter, const PlacedText& placed, const QString& text, bool bold) {
  const QFont font = ChartFont(placed.points, bold);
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

// Calls `progress` as the cells are painted, a cell at a time.
void PaintChart(QPainter& painter, const ChartLayout& layout, const MeasuredChart& chart, const PictureRequest& request,
                bool raster, const std::function<void()>& newPage) {
  int page = 0;
  for (std::size_t i = 0; i < layout.cells.size(); ++i) {
    if (layout.cells[i].page != page && newPage) newPage();
    page = layout.cells[i].page;
    PaintCell(painter, layout.cells[i], chart.contents[i], request, raster);
    if (request.progress) request.progress(i + 1, layout.cells.size());
  }
}

const char* PaperName(Paper paper) { return paper == Paper::Letter ? "letter" : "a4"; }

// A chart in `format`, one of pdf, png and svg; none, with the reason in
// `error`, when its cells would be unreadable in the columns asked for.
std::optional<QByteArray> Chart(const PictureRequest& request, const QString& format, std::string& error) {
  const QSizeF page = PageSizeOf(request.paper).size(QPageSize::Point);
  const MeasuredChart chart = Measure(request);
  // A picture is one tall page that holds every cell.
  ChartPaper paper{page.width(), std::nullopt};
  if (format == "pdf") paper.height = page.height();
  const std::optional<ChartLayout> layout = LayOutChart(chart.measures, chart.fonts, paper, request.columns);
  if (!layout) {
    const int most = MostColumns(chart.measures, chart.fonts, paper, request.columns);
    error = most > 0 ? "--columns " + std::to_string(request.columns) + " makes cells too narrow to read on " +
                           PaperName(request.paper) + " paper; at most " + std::to_string(most) + " fit"
                     : std::string("a cell is too wide to read even alone on ") + PaperName(request.paper) + " paper";
    return std::nullopt;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == "pdf") {
    QPdfWriter writer(&buffer);
    writer.setPageSize(PageSizeOf(request.paper));
    writer.setPageMargins({0, 0, 0, 0}, QPageLayout::Point);
    writer.setResolution(72);
    writer.setTitle("Tengwar numerals");
    writer.setCreator("velkaro-cli");
    QPainter painter(&writer);
    PaintChart(painter, *layout, chart, request, false, [&writer] { writer.newPage(); });
    painter.end();
    return bytes;
  }
  const QSizeF tall(page.width(), layout->pageHeight);
  if (format == "svg") {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(72);
    generator.setSize(tall.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), tall));
    generator.setTitle("Tengwar numerals");
    QPainter painter(&generator);
    PaintChart(painter, *layout, chart, request, false, {});
    painter.end();
    return bytes;
  }
  // Two pixels a point: each pixel of the numerals is one of the window's picture. The text is
  // set as on a device of a point a pixel, which the painter's scale doubles; the file then says
  // what the pixels are, 144 an inch.
  QImage image((tall * 2).toSize(), QImage::Format_RGB32);
  image.setDotsPerMeterX(kPointsPerMetre);
  image.setDotsPerMeterY(kPointsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(2, 2);
  PaintChart(painter, *layout, chart, request, true, {});
  painter.end();
  image.setDotsPerMeterX(2 * kPointsPerMetre);
  image.setDotsPerMeterY(2 * kPointsPerMetre);
  return PngBytes(image);
}

// What Qt's image writer writes here, as "bmp, jpeg, png, …".
QString WriterFormatList() {
  QStringList formats;
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) formats << QString::fromLatin1(format);
  return formats.join(", ");
}

// The picture of draw in `format`, one that Qt's image writer writes.
std::optional<QByteArray> EncodedPicture(const QImage& picture, const QString& format, QString& error) {
  if (format == "png") return PngBytes(picture);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format.toLatin1());
  if (writer.write(picture)) return bytes;
  error = "cannot write a " + format.toUpper() + " picture: " + writer.errorString();
  return std::nullopt;
}

}  // namespace

int RunPictureCommand(const PictureRequest& request, int outFd, std::string& error) {
  EnsureGuiApplication();
  const QString output = QFile::decodeName(request.output.c_str());
  const bool toStandardOutput = request.output == "-";
  const bool chart = request.command == "chart";
  // The format --format names, or the file's extension, or PNG for draw.
  QString format = QString::fromStdString(request.format);
  if (format.isEmpty() && !toStandardOutput) format = QFileInfo(output).suffix().toLower();
  if (format.isEmpty() && !chart) format = "png";
  const bool known = chart ? QStringList{"pdf", "png", "svg"}.contains(format)
                           : QImageWriter::supportedImageFormats().contains(format.toLatin1());
  if (!known) {
    const QString formats = chart ? QStringLiteral("pdf, png, svg") : WriterFormatList();
    if (!request.format.empty()) {
      error = ("--format must be one of " + formats + ", not '" + format + "'").toStdString();
      return 2;
    }
    error =
        ("cannot write " + output + ": no picture format for its extension; the formats are " + formats).toStdString();
    return 1;
  }
  // As gzip does: a picture shown as text would only garble the terminal.
  if (toStandardOutput && format != "svg" && isatty(outFd)) {
    error = ("not writing a " + format.toUpper() + " to a terminal; use -o FILE").toStdString();
    return 1;
  }
  QString failure;
  std::optional<QByteArray> bytes;
  if (chart) {
    std::string refusal;
    bytes = Chart(request, format, refusal);
    if (!bytes) {
      error = refusal;
      return 2;
    }
  } else {
    const PictureCell& cell = request.cells.front();
    // An input that is no number gets a picture without numerals, in its place.
    const QImage picture = cell.invalid ? NumeralPicture({}, request.base12, request.conventions, request.scale)
                                        : Picture(cell.n, request, request.scale);
    bytes = EncodedPicture(picture, format, failure);
  }
  if (bytes) {
    const Result<void> written =
        toStandardOutput ? WriteToDescriptor(outFd, "standard output", *bytes) : WriteOutputFile(output, *bytes);
    if (!written.ok()) {
      failure = QString::fromStdString("cannot write " + written.error().path + ": " + written.error().reason);
    }
  }
  error = failure.toStdString();
  return failure.isEmpty() ? 0 : 1;
}

}  // namespace velkaro
