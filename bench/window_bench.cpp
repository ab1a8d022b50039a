// The window's number-to-words flow: one frame is 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "main_window.hpp"

namespace {

velkaro::TForm1& Window() {
  static int argc = 1;
  static char name[] = "velkaro_bench";
  static char* argv[] = {name, nullptr};
  static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  static QTemporaryDir settings;
  static velkaro::TForm1 form(velkaro::SettingsLocation{settings.filePath("velkaro.ini"), {}});
  (void)offscreen;
  return form;
}

void ShowQuenya(benchmark::State& state) {
  velkaro::TForm1& form = Window();
  std::int64_t n = 2147483647;
  for (auto _ : state) {
    form.edNumber->setText(QString::number(n));
    form.ShowQuenya();
    n -= 7919;
  }
}
BENCHMARK(ShowQuenya)->Unit(benchmark::kMicrosecond);

void ShowQuenyaMegabyte(benchmark::State& state) {
  velkaro::TForm1& form = Window();
  const QString pasted(1 << 20, QChar('7'));
  for (auto _ : state) {
    state.PauseTiming();  // the paste is the line edit's own work; Enter is ours
    form.edNumber->setText(pasted);
    state.ResumeTiming();
    form.ShowQuenya();
  }
}
BENCHMARK(ShowQuenyaMegabyte)->Unit(benchmark::kMillisecond);

void ShowNumberMegabyte(benchmark::State& state) {
  velkaro::TForm1& form = Window();
  QString pasted;
  while (pasted.size() < (1 << 20)) pasted += "nertë cainen foo ";
  form.edQuenya->setText(pasted.left(1 << 20));
  for (auto _ : state) form.ShowNumber();
}
BENCHMARK(ShowNumberMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
