// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.hpp"

#include <QLibraryInfo>
#include <QMessageBox>
#include <exception>

namespace velkaro {
namespace {

// Plain text: a message may quote a path or an address from the settings file.
void ShowError(QWidget* owner, const QString& message) {
  QMessageBox box(QMessageBox::Critical, "Velkaro", message, QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace

VelkaroApplication::VelkaroApplication(int& argc, char** argv, Reporter reporter)
    : QApplication(argc, argv), reporter_(std::move(reporter)) {
  UseLanguage(QLocale::system());
}

void VelkaroApplication::UseLanguage(const QLocale& locale) {
  removeTranslator(&ours_);
  removeTranslator(&qts_);
  // English is the language of the sources: nothing to load, and Qt's own stays English too.
  if (!ours_.load(locale, "velkaro", "_", ":/i18n")) return;
  installTranslator(&ours_);
  if (qts_.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) installTranslator(&qts_);
}

bool VelkaroApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    Report(QString::fromStdString(failure.what()));
  }
  return true;
}

void VelkaroApplication::ReportFailure(const QString& message) {
  if (auto* application = dynamic_cast<VelkaroApplication*>(QCoreApplication::instance())) {
    application->Report(message);
  } else {
    ShowError(nullptr, message);
  }
}

void VelkaroApplication::Report(const QString& message) {
  if (reporter_) {
    reporter_(message);
  } else {
    ShowError(activeWindow(), message);
  }
}

}  // namespace velkaro
