// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Velkaro: Quenya number words and Tengwar numerals.
#include "app/application.hpp"
#include "app/exposure_report.hpp"
#include "app/main_window.hpp"
#include "app/signal_saver.hpp"

int main(int argc, char* argv[]) {
  velkaro::VelkaroApplication application(argc, argv);
  // Wayland's app id, and the desktop entry that gives the window its icon and name.
  QGuiApplication::setDesktopFileName("io.github.velkaro.Velkaro");
  velkaro::MainWindow form;
  const velkaro::SignalSaver signalSaver;  // SIGTERM, SIGINT, SIGHUP close the window and so save
  form.show();
  const velkaro::ExposureReporter exposureReporter(form.windowHandle());
  return velkaro::VelkaroApplication::exec();
}
