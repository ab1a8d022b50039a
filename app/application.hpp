// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: an unexpected failure in any event handler is
// reported in an error box with its message, and the program goes on.
// It speaks the language of the user's locale (LANG, LANGUAGE).
#pragma once

#include <QApplication>
#include <QLocale>
#include <QTranslator>
#include <functional>

namespace velkaro {

class VelkaroApplication : public QApplication {
 public:
  using Reporter = std::function<void(const QString& message)>;

  // Without a reporter, failures are shown in a message box.
  VelkaroApplication(int& argc, char** argv, Reporter reporter = {});

  bool notify(QObject* receiver, QEvent* event) override;

  // Reports a failure, said in a sentence, through the running application's reporter.
  static void ReportFailure(const QString& message);

  // Captions, hints and messages of windows made from now on, and Qt's own
  // dialogs and menus, in the first language of `locale` we have; English
  // when there is none.
  void UseLanguage(const QLocale& locale);

 private:
  void Report(const QString& message);
  Reporter reporter_;
  QTranslator ours_;
  QTranslator qts_;
};

}  // namespace velkaro
