// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGINT and SIGHUP end the program as closing its windows would,
// so that each window saves its state. The handler only writes the signal
// to a socket; the closing runs in the event loop.
#pragma once

#include <QObject>
#include <array>
#include <csignal>
#include <functional>

#include "io/error.hpp"

class QSocketNotifier;

namespace velkaro {

class SignalSaver : public QObject {
  Q_OBJECT

 public:
  // `close` closes the program's windows without asking anything: no one may be there to answer.
  explicit SignalSaver(std::function<void()> close);
  // Starts watching for the signals; a kWatchSignals failure where the system gives no socket for
  // them, after which a signal ends the program as it would without us.
  Result<void> Watch();
  ~SignalSaver() override;
  SignalSaver(const SignalSaver&) = delete;
  SignalSaver& operator=(const SignalSaver&) = delete;

 private:
  void CloseWindowsAndQuit();
  void RestoreHandlers();

  static constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};
  std::array<struct sigaction, kSignals.size()> previous_{};
  bool installed_ = false;
  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> close_;
};

}  // namespace velkaro
