// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/picture_pages.hpp"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cmath>
#include <cstring>

#include "glyphs/picture_file.hpp"
#include "io/output_file.hpp"
#include "io/write_all.hpp"

namespace velkaro {
namespace {

// What a painter writes, handed to a descriptor in blocks as it comes: a
// PDF goes to its file while it is painted, never held whole.
class DescriptorDevice : public QIODevice {
 public:
  explicit DescriptorDevice(int fd) : fd_(fd) { open(QIODevice::WriteOnly); }
  bool isSequential() const override { return true; }
  // Writes what is held; 0, or the errno of the first write that failed.
  int Finish() {
    Pass();
    return error_;
  }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    held_.append(data, static_cast<std::size_t>(size));
    if (held_.size() >= kBlock) Pass();
    return size;
  }

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  void Pass() {
    if (error_ == 0) error_ = WriteAll(fd_, held_);
    held_.clear();
  }
  int fd_;
  int error_ = 0;
  std::string held_;
};

int WritePdf(const PictureRequest& request, const PagedPicture& picture, int fd) {
  DescriptorDevice device(fd);
  QPdfWriter writer(&device);
  writer.setPageSize(PageSizeOf(request.paper));
  writer.setPageMargins({0, 0, 0, 0}, QPageLayout::Point);
  writer.setResolution(72);
  writer.setTitle(picture.title);
  writer.setCreator("velkaro-cli");
  QPainter painter(&writer);
  for (int page = 0; page < picture.pages; ++page) {
    if (page != 0) writer.newPage();
    picture.paint(painter, page, false);
  }
  painter.end();
  return device.Finish();
}

// One page as SVG. Qt names only the font itself: each font list gets a
// generic family last, for a reader without Liberation Sans.
QByteArray SvgPage(const PagedPicture& picture, int page) {
  const QSizeF size = picture.pictureSize(page);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setResolution(72);
  generator.setSize(size.toSize());
  generator.setViewBox(QRectF(QPointF(0, 0), size));
  generator.setTitle(picture.title);
  QPainter painter(&generator);
  picture.paint(painter, page, false);
  painter.end();
  static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
  return QString::fromUtf8(bytes).replace(family, QStringLiteral("font-family=\"\\1, sans-serif\"")).toUtf8();
}

// One page as PNG. Two pixels a point: each pixel of a chart's numerals is
// one of the window's picture. The text is set as on a device of a point a
// pixel, which the painter's scale doubles; the file then says what the
// pixels are, 144 an inch.
QByteArray PngPage(const PagedPicture& picture, int page) {
  QImage image((picture.pictureSize(page) * 2).toSize(), QImage::Format_RGB32);
  image.setDotsPerMeterX(kPointsPerMetre);
  image.setDotsPerMeterY(kPointsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(2, 2);
  picture.paint(painter, page, true);
  painter.end();
  image.setDotsPerMeterX(2 * kPointsPerMetre);
  image.setDotsPerMeterY(2 * kPointsPerMetre);
  return PngBytes(image);
}

// "c.png" for page 2 of 3 is "c-2.png"; a picture of one page keeps its name.
QString PageFileName(const QString& output, int page, int pages) {
  if (pages == 1) return output;
  const QFileInfo info(output);
  const QString name = info.completeBaseName() + "-" + QString::number(page);
  const QString file = info.suffix().isEmpty() ? name : name + "." + info.suffix();
  return info.path() == "." && !output.startsWith("./") ? file : info.path() + "/" + file;
}

}  // namespace

QPageSize PageSizeOf(Paper paper) { return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4); }

const char* PaperName(Paper paper) { return paper == Paper::Letter ? "letter" : "a4"; }

QFont PageFont(double points, bool bold) {
  QFont font("Liberation Sans");
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QPainterPath OnTheGrid(QPainterPath path) {
  constexpr double kGrid = 128;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element element = path.elementAt(i);
    path.setElementPositionAt(i, std::round(element.x * kGrid) / kGrid, std::round(element.y * kGrid) / kGrid);
  }
  return path;
}

Result<void> WritePages(const PictureRequest& request, const PagedPicture& picture, const QString& format,
                        const QString& output, int outFd) {
  const bool toStandardOutput = request.output == "-";
  const std::string command(request.command);
  if (format == "pdf") {
    const auto write = [&](int fd) { return WritePdf(request, picture, fd); };
    if (!toStandardOutput) return WriteOutputFile(output, write);
    if (const int reason = write(outFd)) return Error{Error::Action::kWrite, "standard output", std::strerror(reason)};
    return {};
  }
  if (toStandardOutput && picture.pages > 1) {
    return Error{Error::Action::kRequest, "-o -",
                 "a " + format.toUpper().toStdString() + " " + command + " of " + std::to_string(picture.pages) +
                     " pages is a file a page, which standard output cannot take; use -o FILE, or --format pdf"};
  }
  for (int page = 0; page < picture.pages; ++page) {
    const QByteArray bytes = format == "png" ? PngPage(picture, page) : SvgPage(picture, page);
    const Result<void> written = toStandardOutput
                                     ? WriteToDescriptor(outFd, "standard output", bytes)
                                     : WriteOutputFile(PageFileName(output, page + 1, picture.pages), bytes);
    if (!written.ok()) return written;
  }
  if (picture.pages > 1 && request.note) {
    request.note(command + ": " + std::to_string(picture.pages) +
                 " pages, a file each: " + PageFileName(output, 1, picture.pages).toStdString() + " to " +
                 PageFileName(output, picture.pages, picture.pages).toStdString());
  }
  return {};
}

}  // namespace velkaro
