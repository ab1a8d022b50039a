// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// With VELKARO_REPORT_EXPOSED set, a program prints "exposed" once its window
// is first on screen: tests under a compositor and the start-up benchmark
// wait for it. Header only, so that the benchmark's floors report alike.
#pragma once

#include <QEvent>
#include <QWindow>
#include <cstdio>

namespace velkaro {

class ExposureReporter : public QObject {
 public:
  // Watches `window` when the variable is set; does nothing otherwise.
  explicit ExposureReporter(QWindow* window) {
    if (window != nullptr && qEnvironmentVariableIsSet("VELKARO_REPORT_EXPOSED")) window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      std::fputs("exposed\n", stdout);
      std::fflush(stdout);
      watched->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace velkaro
