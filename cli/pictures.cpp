// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/pictures.hpp"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <functional>
#include <optional>

#include "io/output_file.hpp"
#include "glyphs/numeral_picture.hpp"
#include "glyphs/picture_file.hpp"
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

QImage Picture(std::uint32_t n, const PictureRequest& request, double scale) {
  const OutputBase base = request.base12 ? OutputBase::Duodecimal : OutputBase::Decimal;
  return NumeralPicture(DigitsInBase(n, base), request.base12, request.marked, scale);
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
void PaintCell(QPainter& painter, const QRectF& cell, std::uint32_t n, const PictureRequest& request, double scale) {
  const OutputBase base = request.base12 ? OutputBase::Duodecimal : OutputBase::Decimal;
  const Spelling spelling = SpellNumber(n, base, {});
  const QRectF inner = cell.adjusted(ChartLayout::kPadding, ChartLayout::kPadding, -ChartLayout::kPadding,
                                     -ChartLayout::kPadding);
  painter.setPen(QColor(0xc0, 0xc0, 0xc0));
  painter.drawRect(cell);
  painter.setPen(Qt::black);
  QFont font("Liberation Sans");
  font.setPointSizeF(11);
  font.setBold(true);
  painter.setFont(font);
  const QRectF header(inner.left(), inner.top(), inner.width(), 14);
  painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, QString::number(n));
  font.setBold(false);
  font.setPointSizeF(9);
  painter.setFont(font);
  painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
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
  for (std::size_t i = 0; i < request.numbers.size(); ++i) {
    const int index = static_cast<int>(i);
    if (index > 0 && index % layout.CellsPerPage() == 0 && newPage) newPage();
    PaintCell(painter, layout.Cell(index), request.numbers[i], request, scale);
  }
}

std::optional<QByteArray> Chart(const PictureRequest& request, const QString& output, QString& error) {
  const QString suffix = QFileInfo(output).suffix().toLower();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QSizeF page = PageSizeOf(request.paper).size(QPageSize::Point);
  if (suffix == "pdf") {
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
  const int rows = static_cast<int>((request.numbers.size() + static_cast<std::size_t>(request.columns) - 1) /
                                    static_cast<std::size_t>(request.columns));
  const ChartLayout tall{{page.width(), 2 * ChartLayout::kMargin + rows * ChartLayout::kCellHeight},
                         request.columns};
  if (suffix == "svg") {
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
  if (suffix == "png") {
    // Two pixels a point: each pixel of the numerals is one of the window's picture.
    QImage image((tall.page * 2).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(2, 2);
    PaintChart(painter, tall, request, 1, {});
    painter.end();
    return PngBytes(image);
  }
  error = "cannot write " + output + ": the name must end in .pdf, .png or .svg";
  return std::nullopt;
}

}  // namespace

int RunPictureCommand(const PictureRequest& request, int outFd, std::string& error) {
  EnsureGuiApplication();
  const QString output = QFile::decodeName(request.output.c_str());
  QString failure;
  std::optional<QByteArray> bytes;
  if (request.command == "draw") {
    bytes = PngBytes(Picture(request.numbers.front(), request, request.scale));
  } else {
    bytes = Chart(request, output, failure);
  }
  if (bytes) {
    const bool toStandardOutput = request.output == "-";
    if (const auto reason =
            toStandardOutput ? WriteToDescriptor(outFd, *bytes) : WriteOutputFile(output, *bytes)) {
      failure = "cannot write " + (toStandardOutput ? QStringLiteral("standard output") : output) + ": " +
                *reason;
    }
  }
  error = failure.toStdString();
  return failure.isEmpty() ? 0 : 1;
}

}  // namespace velkaro
