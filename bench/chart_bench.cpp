// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli's chart of 1..1000 as a PDF, a cell at a time, next to Qt
// writing the same cells' text alone into a PDF at fixed places: the floor
// of any chart that Qt's PDF writer writes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "cli/pictures.hpp"
#include "words/spell_number.hpp"

namespace {

constexpr int kCells = 1000;

// Time a cell: the counter is the time of one iteration divided among its cells.
void CountCells(benchmark::State& state) {
  state.counters["cell"] =
      benchmark::Counter(kCells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ChartPdf(benchmark::State& state) {
  velkaro::PictureRequest request;
  request.command = "chart";
  for (int n = 1; n <= kCells; ++n) request.cells.push_back(n);
  request.output = "-";
  request.format = "pdf";
  const int sink = open("/dev/null", O_WRONLY);
  for (auto _ : state) {
    if (const velkaro::Result<void> done = velkaro::RunPictureCommand(request, sink); !done.ok()) {
      state.SkipWithError(done.error().reason.c_str());
    }
  }
  close(sink);
  CountCells(state);
}
BENCHMARK(ChartPdf)->Unit(benchmark::kMillisecond);

void QtPdfOfTheCellsText(benchmark::State& state) {
  struct Cell {
    QString number;
    QString digits;
    QString words;
  };
  std::vector<Cell> cells;
  for (int n = 1; n <= kCells; ++n) {
    const velkaro::Spelling spelling =
        velkaro::SpellNumber(static_cast<std::uint64_t>(n), velkaro::OutputBase::Duodecimal, {});
    cells.push_back({QString::number(n), QString::fromStdString(spelling.digits) + " (base 12)",
                     QString::fromStdString(spelling.words)});
  }
  QFont bold("Liberation Sans");
  bold.setPointSizeF(11);
  bold.setBold(true);
  QFont text("Liberation Sans");
  text.setPointSizeF(9);
  for (auto _ : state) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int i = 0; i < kCells; ++i) {
      if (i > 0 && i % 28 == 0) writer.newPage();
      const QPointF at(36 + (i % 4) * 130, 36 + (i % 28 / 4) * 84);
      painter.setFont(bold);
      painter.drawText(at + QPointF(4, 14), cells[static_cast<std::size_t>(i)].number);
      painter.setFont(text);
      painter.drawText(at + QPointF(60, 14), cells[static_cast<std::size_t>(i)].digits);
      painter.drawText(at + QPointF(4, 60), cells[static_cast<std::size_t>(i)].words);
    }
    painter.end();
    benchmark::DoNotOptimize(bytes.data());
  }
  CountCells(state);
}
BENCHMARK(QtPdfOfTheCellsText)->Unit(benchmark::kMillisecond);

}  // namespace

// Text needs a QGuiApplication, on no screen; the chart finds this one.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
