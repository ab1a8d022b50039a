// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The first floor for start-up: a Qt Widgets program that only shows an empty
// window of Velkaro's size, where Velkaro opens.
#include <QApplication>
#include <QWidget>

#include "app/exposure_report.hpp"
#include "app/window_frame.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("empty");
  window.setFixedSize(velkaro::kWindowSize);
  velkaro::CentreOnDesktop(window);
  window.show();
  const velkaro::ExposureReporter exposureReporter(window.windowHandle());
  return QApplication::exec();
}
