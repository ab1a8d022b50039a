// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Velkaro: Quenya number words and Tengwar numerals.
#include <cstdio>
#include <optional>
#include <string_view>

#include "app/application.hpp"
#include "app/exposure_report.hpp"
#include "app/main_window.hpp"
#include "app/signal_saver.hpp"

namespace {

constexpr std::string_view kUsage =
    "Usage: velkaro [QT-OPTION]...\n"
    "Spells whole numbers as Quenya number words and draws them as Tengwar numerals\n"
    "in a window, and reads Quenya number words back; velkaro-cli does the same on\n"
    "the command line.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Qt's standard options, such as -platform NAME and -style NAME, are accepted.\n";

// --help and --version are answered before the application starts, which
// needs a display: without one Qt would end the program with an abort.
std::optional<int> AnswerWithoutWindow(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    std::string_view answer;
    if (argument == "--help" || argument == "-h") answer = kUsage;
    if (argument == "--version") answer = "velkaro " VELKARO_VERSION "\n";
    if (answer.empty()) continue;
    const bool written = std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size();
    if (std::fflush(stdout) != 0 || !written) {
      std::perror("velkaro: cannot write standard output");
      return 1;
    }
    return 0;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = AnswerWithoutWindow(argc, argv)) return *status;
  velkaro::VelkaroApplication application(argc, argv);
  // Wayland's app id, and the desktop entry that gives the window its icon and name.
  QGuiApplication::setDesktopFileName("io.github.velkaro.Velkaro");
  velkaro::MainWindow form;
  // SIGTERM, SIGINT, SIGHUP close the window and so save; a failure goes to standard error.
  velkaro::SignalSaver signalSaver([&form] { form.CloseWithoutAsking(); });
  if (const velkaro::Result<void> watched = signalSaver.Watch(); !watched.ok()) {
    std::fprintf(stderr, "velkaro: %s\n",
                 velkaro::MainWindow::FailureSentence(watched.error()).toLocal8Bit().constData());
  }
  form.show();
  const velkaro::ExposureReporter exposureReporter(form.windowHandle());
  return velkaro::VelkaroApplication::exec();
}
