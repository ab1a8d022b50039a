// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/signal_saver.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>

namespace velkaro {
namespace {

// The socket pair: the handler writes to [1], the event loop reads [0].
int gSignalSocket[2] = {-1, -1};

// Runs inside the signal handler, so it only writes the signal number as one byte and then
// restores errno, which write may change for the interrupted code.
void OnSignal(int signal) {
  const int savedErrno = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(gSignalSocket[1], &number, 1);
  errno = savedErrno;
}

}  // namespace

SignalSaver::SignalSaver(std::function<void()> close) : close_(std::move(close)) {}

Result<void> SignalSaver::Watch() {
  // Non-blocking, so neither the handler's write nor the drain loop's read can block;
  // close-on-exec keeps the sockets out of child processes.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, gSignalSocket) != 0) {
    return Error{Error::Action::kWatchSignals, {}, std::strerror(errno)};
  }
  notifier_ = new QSocketNotifier(gSignalSocket[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &SignalSaver::CloseWindowsAndQuit);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes system calls the signal interrupts instead of failing them with EINTR.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous_[i]);
  installed_ = true;
  return {};
}

// The handlers go back first, so no signal writes to a socket being closed.
SignalSaver::~SignalSaver() {
  RestoreHandlers();
  delete notifier_;
  for (int& socket : gSignalSocket) {
    if (socket >= 0) ::close(socket);
    socket = -1;
  }
}

void SignalSaver::RestoreHandlers() {
  if (!installed_) return;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
  installed_ = false;
}

void SignalSaver::CloseWindowsAndQuit() {
  char numbers[16];
  // Reads until the non-blocking socket is empty, so several queued signals cause one close.
  while (::read(gSignalSocket[0], numbers, sizeof numbers) > 0) {
  }
  // A second signal, while the windows close, ends the program at once.
  RestoreHandlers();
  notifier_->setEnabled(false);
  // close_ runs first, so the windows close without asking before closeAllWindows and quit end the
  // event loop.
  close_();
  QApplication::closeAllWindows();
  QCoreApplication::quit();
}

}  // namespace velkaro
