// Velkaro: Quenya number words and Tengwar numerals.
#include <QWindow>
#include <iostream>

#include "app/application.hpp"
#include "app/main_window.hpp"
#include "app/signal_saver.hpp"

namespace {

// With VELKARO_REPORT_EXPOSED set, prints "exposed" once the window is first
// on screen: a test under a compositor waits for it.
class ExposureReporter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      std::cout << "exposed" << std::endl;
      watched->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  velkaro::VelkaroApplication application(argc, argv);
  // Wayland's app id, and the desktop entry that gives the window its icon and name.
  QGuiApplication::setDesktopFileName("io.github.velkaro.Velkaro");
  velkaro::MainWindow form;
  ExposureReporter exposureReporter;
  const velkaro::SignalSaver signalSaver;  // SIGTERM, SIGINT, SIGHUP close the window and so save
  form.show();
  if (qEnvironmentVariableIsSet("VELKARO_REPORT_EXPOSED")) form.windowHandle()->installEventFilter(&exposureReporter);
  return velkaro::VelkaroApplication::exec();
}
