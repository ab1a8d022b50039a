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

// Each control is found as the value is made; a missing one fails the test that asked.
class WindowControls {
 public:
  explicit WindowControls(const QObject& window) : window_(&window) {}

 private:
  const QObject* window_;  // first, so that the controls below can be found in it

  template <typename Control>
  Control* Find(const char* name) const {
    auto* control = window_->findChild<Control*>(name);
    if (control == nullptr) throw std::logic_error(std::string("the window has no control named ") + name);
    return control;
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
  NumeralBox* imgNumber = Find<NumeralBox>("imgNumber");
  QGroupBox* wordsGroup = Find<QGroupBox>("wordsGroup");
  QLineEdit* edQuenya = Find<QLineEdit>("edQuenya");
  QLabel* lbNumber = Find<QLabel>("lbNumber");
  QPushButton* btNumber = Find<QPushButton>("btNumber");
  QLabel* footerLabel = Find<QLabel>("footerLabel");
  LinkIcon* mailIcon = Find<LinkIcon>("mailIcon");
  LinkIcon* webIcon = Find<LinkIcon>("webIcon");
  QMenu* numeralMenu = Find<QMenu>("numeralMenu");
  QAction* actCopyPicture = Find<QAction>("actCopyPicture");
  QAction* actSavePicture = Find<QAction>("actSavePicture");
  QAction* actCopyNumerals = Find<QAction>("actCopyNumerals");
};

}  // namespace velkaro
