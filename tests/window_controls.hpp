// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls as a UI test tool or a screen reader reaches them: by their object
// names, so that the tests need nothing of the window's insides.
#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>
#include <string>

#include "app/link_icon.hpp"
#include "app/numerals_box.hpp"

namespace velkaro {

// The child of `parent` named `name`; a missing one fails the test that asked.
template <typename Control>
Control* FindNamed(const QObject& parent, const char* name) {
  auto* control = parent.findChild<Control*>(name);
  if (control == nullptr) {
    throw std::logic_error("no control named " + std::string(name) + " in " + parent.objectName().toStdString());
  }
  return control;
}

// Each control is found as the value is made.
class WindowControls {
 public:
  explicit WindowControls(const QObject& window) : window_(&window) {}

 private:
  const QObject* window_;  // first, so that the controls below can be found in it

  template <typename Control>
  Control* Find(const char* name) const {
    return FindNamed<Control>(*window_, name);
  }

 public:
  QGroupBox* numberGroup = Find<QGroupBox>("numberGroup");
  QLineEdit* edNumber = Find<QLineEdit>("edNumber");
  QCheckBox* cbShort = Find<QCheckBox>("cbShort");
  QCheckBox* cbToldo = Find<QCheckBox>("cbToldo");
  QCheckBox* cbQuaine = Find<QCheckBox>("cbQuaine");
  QCheckBox* cbYunque = Find<QCheckBox>("cbYunque");
  QCheckBox* cbAr = Find<QCheckBox>("cbAr");
  QCheckBox* cbHiFirst = Find<QCheckBox>("cbHiFirst");
  QFrame* basePanel = Find<QFrame>("basePanel");
  QLabel* outputBaseLabel = Find<QLabel>("outputBaseLabel");
  QLabel* equalsLabel = Find<QLabel>("equalsLabel");
  QLabel* lbBase = Find<QLabel>("lbBase");
  QRadioButton* rb10 = Find<QRadioButton>("rb10");
  QRadioButton* rb12 = Find<QRadioButton>("rb12");
  QPushButton* btQuenya = Find<QPushButton>("btQuenya");
  QPushButton* btCopy = Find<QPushButton>("btCopy");
  QLabel* lbQuenya = Find<QLabel>("lbQuenya");
  QCheckBox* cbDiacritics = Find<QCheckBox>("cbDiacritics");
  QCheckBox* cbLate = Find<QCheckBox>("cbLate");
  NumeralBox* imgNumber = Find<NumeralBox>("imgNumber");
  QGroupBox* wordsGroup = Find<QGroupBox>("wordsGroup");
  QLineEdit* edQuenya = Find<QLineEdit>("edQuenya");
  QLabel* lbNumber = Find<QLabel>("lbNumber");
  QPushButton* btNumber = Find<QPushButton>("btNumber");
  QLabel* footerLabel = Find<QLabel>("footerLabel");
  LinkIcon* mailIcon = Find<LinkIcon>("mailIcon");
  LinkIcon* webIcon = Find<LinkIcon>("webIcon");
};

// The numerals' menu, which the window makes when it is first opened: opened
// here as a user opens it, with the Menu key on the numerals, and closed.
class NumeralMenuControls {
 public:
  explicit NumeralMenuControls(const WindowControls& ui) : menu(Opened(ui)) {}

 private:
  static QMenu* Opened(const WindowControls& ui) {
    QWidget* const focused = QApplication::focusWidget();
    ui.imgNumber->setFocus();
    QTest::keyClick(ui.imgNumber, Qt::Key_Menu);
    auto* menu = ui.imgNumber->window()->findChild<QMenu*>("numeralMenu");
    if (menu == nullptr || !QTest::qWaitFor([&] { return menu->isVisible(); })) {
      throw std::logic_error("the Menu key on the numerals opened no menu");
    }
    menu->hide();
    if (focused != nullptr) focused->setFocus();
    return menu;
  }

 public:
  QMenu* menu;
  QAction* actCopyPicture = FindNamed<QAction>(*menu, "actCopyPicture");
  QAction* actSavePicture = FindNamed<QAction>(*menu, "actSavePicture");
  QAction* actCopyNumerals = FindNamed<QAction>(*menu, "actCopyNumerals");
};

// The Dates window, opened as a user opens it, with Ctrl+D in the main window.
class DatesControls {
 public:
  explicit DatesControls(const WindowControls& ui) : dialog(Opened(ui)) {}

 private:
  static QDialog* Opened(const WindowControls& ui) {
    QTest::keyClick(ui.edNumber->window()->windowHandle(), Qt::Key_D, Qt::ControlModifier);
    auto* dialog = ui.edNumber->window()->findChild<QDialog*>("datesDialog");
    if (dialog == nullptr || !QTest::qWaitFor([&] { return dialog->isVisible(); })) {
      throw std::logic_error("Ctrl+D opened no Dates window");
    }
    return dialog;
  }

  template <typename Control>
  Control* Find(const char* name) const {
    return FindNamed<Control>(*dialog, name);
  }

 public:
  QDialog* dialog;
  QDateEdit* edDate = Find<QDateEdit>("edDate");
  QComboBox* cbReckoning = Find<QComboBox>("cbReckoning");
  QComboBox* cbYestare = Find<QComboBox>("cbYestare");
  QComboBox* cbImladrisEpoch = Find<QComboBox>("cbImladrisEpoch");
  QLabel* lbWeekday = Find<QLabel>("lbWeekday");
  QLabel* lbPeriod = Find<QLabel>("lbPeriod");
  QLabel* lbPeriodCaption = Find<QLabel>("lbPeriodCaption");
  QLabel* lbDayCaption = Find<QLabel>("lbDayCaption");
  QLabel* lbDayDigits = Find<QLabel>("lbDayDigits");
  QLabel* lbDayWords = Find<QLabel>("lbDayWords");
  NumeralBox* imgDay = Find<NumeralBox>("imgDay");
  QLabel* lbYearDigits = Find<QLabel>("lbYearDigits");
  QLabel* lbYearWords = Find<QLabel>("lbYearWords");
  NumeralBox* imgYear = Find<NumeralBox>("imgYear");
  QLabel* lbYenDigits = Find<QLabel>("lbYenDigits");
  QLabel* lbLoaDigits = Find<QLabel>("lbLoaDigits");
  QLabel* lbFault = Find<QLabel>("lbFault");
  QLabel* lbNotice = Find<QLabel>("lbNotice");
  QPushButton* btCopyText = Find<QPushButton>("btCopyText");
  QPushButton* btCopyPicture = Find<QPushButton>("btCopyPicture");
  QPushButton* btSavePicture = Find<QPushButton>("btSavePicture");
};

}  // namespace velkaro
