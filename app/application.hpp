// The application object: an unexpected failure in any event handler is
// reported in an error box with its message, and the program goes on.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>

namespace velkaro {

class VelkaroApplication : public QApplication {
 public:
  using Reporter = std::function<void(const QString& message)>;

  // Without a reporter, failures are shown in a message box.
  VelkaroApplication(int& argc, char** argv, Reporter reporter = {});

  bool notify(QObject* receiver, QEvent* event) override;

  // Reports a failure through the running application's reporter.
  static void ReportFailure(const std::exception& failure);

 private:
  void Report(const QString& message);
  Reporter reporter_;
};

}  // namespace velkaro
