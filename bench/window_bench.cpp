// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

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

// A field of the window, by its object name; each benchmark finds it once, outside the timing.
QLineEdit& Field(const velkaro::MainWindow& form, const char* name) { return *form.findChild<QLineEdit*>(name); }

void ShowQuenya(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  QLineEdit& number = Field(form, "edNumber");
  std::int64_t n = 2147483647;
  for (auto _ : state) {
    number.setText(QString::number(n));
    form.ShowQuenya();
    n -= 7919;
  }
}
BENCHMARK(ShowQuenya)->Unit(benchmark::kMicrosecond);

void ShowQuenyaMegabyte(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  QLineEdit& number = Field(form, "edNumber");
  const QString pasted(1 << 20, QChar('7'));
  for (auto _ : state) {
    state.PauseTiming();  // the paste is the line edit's own work; Enter is ours, the rewrite kept for undo too
    number.setText(pasted);
    state.ResumeTiming();
    form.ShowQuenya();
  }
}
BENCHMARK(ShowQuenyaMegabyte)->Unit(benchmark::kMillisecond);

// Where a long paste spends its time, before Enter: the field's own text
// and layout (Qt's), and drawing the one long line (Qt's).
void PasteMegabyte(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  QLineEdit& number = Field(form, "edNumber");
  const QString pasted(1 << 20, QChar('7'));
  for (auto _ : state) {
    number.setText(pasted);
    state.PauseTiming();
    number.setText("1");
    state.ResumeTiming();
  }
}
BENCHMARK(PasteMegabyte)->Unit(benchmark::kMillisecond);

// Ctrl+V: the field records each pasted character for undo.
void PasteMegabyteFromClipboard(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  QLineEdit& number = Field(form, "edNumber");
  QGuiApplication::clipboard()->setText(QString(1 << 20, QChar('7')));
  for (auto _ : state) {
    number.selectAll();
    number.paste();
    state.PauseTiming();
    number.setText("1");
    state.ResumeTiming();
  }
}
BENCHMARK(PasteMegabyteFromClipboard)->Unit(benchmark::kMillisecond);

void DrawMegabyteField(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  QLineEdit& number = Field(form, "edNumber");
  number.setText(QString(1 << 20, QChar('7')));
  for (auto _ : state) benchmark::DoNotOptimize(number.grab());
  number.setText("1");
}
BENCHMARK(DrawMegabyteField)->Unit(benchmark::kMillisecond);

void ShowNumberMegabyte(benchmark::State& state) {
  velkaro::MainWindow& form = Window();
  QLineEdit& words = Field(form, "edQuenya");
  QString pasted;
  while (pasted.size() < (1 << 20)) pasted += "nertë cainen foo ";
  words.setText(pasted.left(1 << 20));
  for (auto _ : state) form.ShowNumber();
}
BENCHMARK(ShowNumberMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
