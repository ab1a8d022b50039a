// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/pictures.hpp"

#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <functional>
#include <optional>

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

// The chart's page: cells of a fixed size in rows of `columns`, as many rows
// as a page holds. Lengths are in points (1/72 inch).
struct ChartLayout {
  static constexpr double kMargin = 36;
  static constexpr double kCellHeight = 84;
  static constexpr double kPadding = 4;

  QSizeF page;
  int columns;

  // Whole points, so that a picture at two pixels a point puts every cell on whole pixels.
  double CellWidth() const { return std::floor((page.width() - 2 * kMargin) / columns); }
  int RowsPerPage() const { return std::max(1, static_cast<int>((page.height() - 2 * kMargin) / kCellHeight)); }
  int CellsPerPage() const { return RowsPerPage() * columns; }
  QRectF Cell(int index) const {
    const int onPage = index % CellsPerPage();
    return {kMargin + (onPage % columns) * CellWidth(), kMargin + (onPage / columns) * kCellHeight, CellWidth(),
            kCellHeight};
  }
};

QPageSize PageSizeOf(Paper paper) { return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4); }

// The numerals are drawn at half a point for each pixel of the window's
// picture, cut after their last ink, and shrunk only where a cell is too narrow.
constexpr double kPointsPerPicturePixel = 0.5;

QImage CutAfterInk(const QImage& picture) {
  int last = 0;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = picture.width() - 1; x > last; --x) {
      if (row[x] != qRgb(255, 255, 255)) last = x;
    }
  }
  return picture.copy(0, 0, std::min(picture.width(), last + 1 + 2 * picture.width() / kPictureWidth),
                      picture.height());
}

// One cell: the number, its digits in the base, the numerals and the words;
// `scale` picks the strips the numerals come from. A PDF or SVG takes them
// drawn from the glyphs' strokes at the highest ratio, four pixels a
// picture pixel (about 580 dpi on paper).
// An input that is no number has a cell with the input alone.
void PaintCell(QPainter& painter, const QRectF& cell, const PictureCell& input, const PictureRequest& request,
               double scale) {
  const std::uint64_t n = input.n;
  const QRectF inner =
      cell.adjusted(ChartLayout::kPadding, ChartLayout::kPadding, -ChartLayout::kPadding, -ChartLayout::kPadding);
  painter.setPen(QColor(0xc0, 0xc0, 0xc0));
  painter.drawRect(cell);
  painter.setPen(Qt::black);
  QFont font("Liberation Sans");
  font.setPointSizeF(11);
  font.setBold(true);
  painter.setFont(font);
  const QRectF header(inner.left(), inner.top(), inner.width(), 14);
  if (input.invalid) {
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(*input.invalid).simplified());
    return;
  }
  const OutputBase base = request.base12 ? OutputBase::Duodecimal : OutputBase::Decimal;
  const Spelling spelling = SpellNumber(n, base, {});
  painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, QString::number(n));
  font.setBold(false);
  font.setPointSizeF(9);
  painter.setFont(font);
  painter.drawText(
      header, Qt::AlignRight | Qt::AlignVCenter,
      QStringLiteral("%1 (base %2)").arg(QString::fromStdString(spelling.digits), request.base12 ? "12" : "10"));
  const QImage numerals = CutAfterInk(Picture(n, request, scale));
  QSizeF size = QSizeF(numerals.size()) * (kPointsPerPicturePixel / scale);
  if (size.width() > inner.width()) size *= inner.width() / size.width();
  const QRectF picture(QPointF(inner.left(), header.bottom() + 2), size);
  painter.drawImage(picture, numerals);
  const QRectF words(inner.left(), picture.bottom() + 2, inner.width(), inner.bottom() - picture.bottom() - 2);
  painter.drawText(words, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(spelling.words));
}

void PaintChart(QPainter& painter, const ChartLayout& layout, const PictureRequest& request, double scale,
                const std::function<void()>& newPage) {
  for (std::size_t i = 0; i < request.cells.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index > 0 && index % layout.CellsPerPage() == 0 && newPage) newPage();
    PaintCell(painter, layout.Cell(index), request.cells[i], request, scale);
  }
}

// A chart in `format`, one of pdf, png and svg.
QByteArray Chart(const PictureRequest& request, const QString& format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSizeF page = PageSizeOf(request.paper).size(QPageSize::Point);
  if (format == "pdf") {
    QPdfWriter writer(&buffer);
    writer.setPageSize(PageSizeOf(request.paper));
    writer.setPageMargins({0, 0, 0, 0}, QPageLayout::Point);
    writer.setResolution(72);
    writer.setTitle("Tengwar numerals");
    writer.setCreator("velkaro-cli");
    QPainter painter(&writer);
    PaintChart(painter, {page, request.columns}, request, kMaxPictureRatio, [&writer] { writer.newPage(); });
    painter.end();
    return bytes;
  }
  // A picture is one tall page that holds every cell.
  const int rows = static_cast<int>((request.cells.size() + static_cast<std::size_t>(request.columns) - 1) /
                                    static_cast<std::size_t>(request.columns));
  const ChartLayout tall{{page.width(), 2 * ChartLayout::kMargin + rows * ChartLayout::kCellHeight}, request.columns};
  if (format == "svg") {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(tall.page.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), tall.page));
    generator.setTitle("Tengwar numerals");
    QPainter painter(&generator);
    PaintChart(painter, tall, request, kMaxPictureRatio, {});
    painter.end();
    return bytes;
  }
  // Two pixels a point: each pixel of the numerals is one of the window's picture.
  QImage image((tall.page * 2).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.scale(2, 2);
  PaintChart(painter, tall, request, 1, {});
  painter.end();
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
    bytes = Chart(request, format);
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
