// The window's controls as a UI test tool or a screen reader reaches them: by their object
// names, so that the tests need nothing of the window's insides.
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>
#include <string>

#include "app/link_icon.hpp"
#include "app/numeral_box.hpp"

namespace velkaro {

template <typename Control>
Control* FindControl(const QObject& window, const char* name) {
  auto* control = window.findChild<Control*>(name);
  if (control == nullptr) throw std::logic_error(std::string("the window has no control named ") + name);
  return control;
}

struct WindowControls {
  explicit WindowControls(const QObject& window)
      : numberGroup(FindControl<QGroupBox>(window, "numberGroup")),
        edNumber(FindControl<QLineEdit>(window, "edNumber")),
        cbShort(FindControl<QCheckBox>(window, "cbShort")),
        cbToldo(FindControl<QCheckBox>(window, "cbToldo")),
        cbQuaine(FindControl<QCheckBox>(window, "cbQuaine")),
        cbYunque(FindControl<QCheckBox>(window, "cbYunque")),
        cbAr(FindControl<QCheckBox>(window, "cbAr")),
        cbHiFirst(FindControl<QCheckBox>(window, "cbHiFirst")),
        basePanel(FindControl<QFrame>(window, "basePanel")),
        outputBaseLabel(FindControl<QLabel>(window, "outputBaseLabel")),
        equalsLabel(FindControl<QLabel>(window, "equalsLabel")),
        lbBase(FindControl<QLabel>(window, "lbBase")),
        rb10(FindControl<QRadioButton>(window, "rb10")),
        rb12(FindControl<QRadioButton>(window, "rb12")),
        btQuenya(FindControl<QPushButton>(window, "btQuenya")),
        btCopy(FindControl<QPushButton>(window, "btCopy")),
        lbQuenya(FindControl<QLabel>(window, "lbQuenya")),
        cbDiacritics(FindControl<QCheckBox>(window, "cbDiacritics")),
        imgNumber(FindControl<NumeralBox>(window, "imgNumber")),
        wordsGroup(FindControl<QGroupBox>(window, "wordsGroup")),
        edQuenya(FindControl<QLineEdit>(window, "edQuenya")),
        lbNumber(FindControl<QLabel>(window, "lbNumber")),
        btNumber(FindControl<QPushButton>(window, "btNumber")),
        footerLabel(FindControl<QLabel>(window, "footerLabel")),
        mailIcon(FindControl<LinkIcon>(window, "mailIcon")),
        webIcon(FindControl<LinkIcon>(window, "webIcon")),
        numeralMenu(FindControl<QMenu>(window, "numeralMenu")),
        actCopyPicture(FindControl<QAction>(window, "actCopyPicture")),
        actSavePicture(FindControl<QAction>(window, "actSavePicture")),
        actCopyNumerals(FindControl<QAction>(window, "actCopyNumerals")) {}

  QGroupBox* numberGroup;
  QLineEdit* edNumber;
  QCheckBox* cbShort;
  QCheckBox* cbToldo;
  QCheckBox* cbQuaine;
  QCheckBox* cbYunque;
  QCheckBox* cbAr;
  QCheckBox* cbHiFirst;
  QFrame* basePanel;
  QLabel* outputBaseLabel;
  QLabel* equalsLabel;
  QLabel* lbBase;
  QRadioButton* rb10;
  QRadioButton* rb12;
  QPushButton* btQuenya;
  QPushButton* btCopy;
  QLabel* lbQuenya;
  QCheckBox* cbDiacritics;
  NumeralBox* imgNumber;
  QGroupBox* wordsGroup;
  QLineEdit* edQuenya;
  QLabel* lbNumber;
  QPushButton* btNumber;
  QLabel* footerLabel;
  LinkIcon* mailIcon;
  LinkIcon* webIcon;
  QMenu* numeralMenu;
  QAction* actCopyPicture;
  QAction* actSavePicture;
  QAction* actCopyNumerals;
};

}  // namespace velkaro
