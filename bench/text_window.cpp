// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The second floor for start-up: a window of Velkaro's size, where Velkaro
// opens, that shows text in the same font, set up as Velkaro sets it, with a
// line edit and a check box, as any window with text pays for fontconfig and
// the fonts.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include "app/exposure_report.hpp"
#include "app/window_fonts.hpp"
#include "app/window_frame.hpp"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("text");
  window.setFixedSize(velkaro::kWindowSize);
  velkaro::CentreOnDesktop(window);
  const auto [font, typed] = velkaro::MakeWindowFonts();  // as Velkaro's: shaped in the field only
  window.setFont(font);
  auto* field = new QLineEdit("2023", &window);
  field->setGeometry(8, 19, 137, 21);
  field->setFont(typed);
  auto* option = new QCheckBox("high numbers first", &window);
  option->setGeometry(8, 43, 137, 17);
  window.show();
  const velkaro::ExposureReporter exposureReporter(window.windowHandle());
  return QApplication::exec();
}
