// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Dates window: a day in one of the reckonings, its numbers in the main
// window's Quenya words and Tengwar numerals, to copy or save.
#pragma once

#include <QDate>
#include <QDialog>
#include <QImage>
#include <array>

#include "app/date_choices.hpp"
#include "app/date_view.hpp"
#include "app/number_style.hpp"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace velkaro {

class NumeralBox;
class PictureSaver;

class DatesDialog : public QDialog {
  Q_OBJECT

 public:
  DatesDialog(const DateChoices& choices, const NumberStyle& style, PictureSaver& saver, QWidget* parent);

  // The main window's words or numerals changed: the numbers follow them.
  void SetStyle(const NumberStyle& style);

 signals:
  void ChoicesChanged(const DateChoices& choices);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // What the window shows: the day, the reckoning and conventions, and the main window's style.
  struct State {
    QDate date;
    DateChoices choices;
    NumberStyle style;
  };

  // The controls of one number: its caption, its digits, its words and its numerals.
  struct NumberRow {
    QLabel* caption;
    QLabel* digits;
    QLabel* words;
    NumeralBox* numerals;
  };

  void BuildControls(const QFont& font);
  void WireEvents();
  // The choices as the controls show them, into the state; then shown.
  void ReadControls();
  void Render();
  QString NumberCaption(DateNumberRole role) const;
  QString PeriodCaption() const;
  QImage NumberPicture(const DateNumber& number) const;
  // Every number's picture, one under another: what Copy picture and Save picture give.
  QImage WholePicture() const;
  void CopyText();
  void CopyPicture();
  void SavePicture();

  QDateEdit* edDate;
  QComboBox* cbReckoning;
  std::array<QComboBox*, kDateConventionRows.size()> conventionBoxes_{};  // in kDateConventionRows' order
  QGroupBox* resultGroup;
  QLabel* lbWeekdayCaption;
  QLabel* lbWeekday;
  QLabel* lbPeriodCaption;
  QLabel* lbPeriod;
  std::array<NumberRow, 4> numberRows_{};  // in DateNumberRole's order
  QLabel* lbFault;
  QLabel* lbNotice;
  QPushButton* btCopyText;
  QPushButton* btCopyPicture;
  QPushButton* btSavePicture;

  State state_;
  DateResult<DatesView> view_{DateFault::NotADate};  // what Render made of the state
  PictureSaver& pictureSaver_;
};

}  // namespace velkaro
