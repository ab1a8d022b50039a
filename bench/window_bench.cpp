// The window's number-to-words flow: one frame is 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "app/main_window.hpp"

namespace {

velkaro::MainWindow& Window() {
  static int argc = 1;
  static char name[] = "velkaro_bench";
  static char* argv[] = {name, nullptr};
  static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  static QTemporaryDir settings;
  static velkaro::MainWindow form(velkaro::SettingsLocation{settings.filePath("velkaro.ini"), {}});
  (void)offscreen;
  return form;
}

void ShowQuenya(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  std::int64_t n = 2147483647;
  for (auto _ : state) {
    form.edNumber->setText(QString::number(n));
    form.ShowQuenya();
    n -= 7919;
  }
}
BENCHMARK(ShowQuenya)->Unit(benchmark::kMicrosecond);

void ShowQuenyaMegabyte(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  const QString pasted(1 << 20, QChar('7'));
  for (auto _ : state) {
    state.PauseTiming();  // the paste is the line edit's own work; Enter is ours, the rewrite kept for undo too
    form.edNumber->setText(pasted);
    state.ResumeTiming();
    form.ShowQuenya();
  }
}
BENCHMARK(ShowQuenyaMegabyte)->Unit(benchmark::kMillisecond);

// Where a long paste spends its time, before Enter: the field's own text
// and layout (Qt's), and drawing the one long line (Qt's).
void PasteMegabyte(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  const QString pasted(1 << 20, QChar('7'));
  for (auto _ : state) {
    form.edNumber->setText(pasted);
    state.PauseTiming();
    form.edNumber->setText("1");
    state.ResumeTiming();
  }
}
BENCHMARK(PasteMegabyte)->Unit(benchmark::kMillisecond);

// Ctrl+V: the field records each pasted character for undo.
void PasteMegabyteFromClipboard(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  QGuiApplication::clipboard()->setText(QString(1 << 20, QChar('7')));
  for (auto _ : state) {
    form.edNumber->selectAll();
    form.edNumber->paste();
    state.PauseTiming();
    form.edNumber->setText("1");
    state.ResumeTiming();
  }
}
BENCHMARK(PasteMegabyteFromClipboard)->Unit(benchmark::kMillisecond);

void DrawMegabyteField(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  form.edNumber->setText(QString(1 << 20, QChar('7')));
  for (auto _ : state) benchmark::DoNotOptimize(form.edNumber->grab());
  form.edNumber->setText("1");
}
BENCHMARK(DrawMegabyteField)->Unit(benchmark::kMillisecond);

void ShowNumberMegabyte(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  QString pasted;
  while (pasted.size() < (1 << 20)) pasted += "nertë cainen foo ";
  form.edQuenya->setText(pasted.left(1 << 20));
  for (auto _ : state) form.ShowNumber();
}
BENCHMARK(ShowNumberMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
