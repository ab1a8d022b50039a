#include "application.hpp"

#include <QMessageBox>

namespace velkaro {
namespace {

const char* const kErrorTitle = "Velkaro";

}  // namespace


VelkaroApplication::VelkaroApplication(int& argc, char** argv, Reporter reporter)
    : QApplication(argc, argv), reporter_(std::move(reporter)) {}

bool VelkaroApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    Report(QString::fromStdString(failure.what()));
  }
  return true;
}

void VelkaroApplication::ReportFailure(const std::exception& failure) {
  const QString message = QString::fromStdString(failure.what());
  if (auto* application = dynamic_cast<VelkaroApplication*>(QCoreApplication::instance())) {
    application->Report(message);
  } else {
    QMessageBox::critical(nullptr, kErrorTitle, message);
  }
}

void VelkaroApplication::Report(const QString& message) {
  if (reporter_) {
    reporter_(message);
  } else {
    QMessageBox::critical(activeWindow(), kErrorTitle, message);
  }
}

}  // namespace velkaro
