// The first floor for start-up: a Qt Widgets program that only shows an empty window of Velkaro's size.
#include <QApplication>
#include <QWidget>

#include "app/exposure_report.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("empty");
  window.setFixedSize(292, 387);
  window.show();
  const velkaro::ExposureReporter exposureReporter(window.windowHandle());
  return QApplication::exec();
}
