// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window: its controls, its state between conversions, and the wiring
// from events to the conversions of the words and glyphs libraries.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/links.hpp"
#include "app/numerals_option_items.hpp"
#include "app/picture_saver.hpp"
#include "app/settings.hpp"
#include "app/window_key.hpp"
#include "app/window_state.hpp"
#include "words/reader.hpp"
#include "words/switches.hpp"

class QAction;
class QCheckBox;
class QMenu;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace velkaro {

class DatesDialog;
class HelpWindow;
class IndicatorStyle;
class LinkIcon;
class NumeralBox;
class WordsLabel;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Settings come from `iniPath`, or from the file beside the program.
  explicit MainWindow(std::optional<SettingsLocation> iniPath = std::nullopt, QWidget* parent = nullptr);

  // The flows: number to words, digits and glyphs; words to number.
  void ShowQuenya();
  void ShowNumber();

  // Asks where to save a picture, here and in the Dates window.
  void SetPicturePathChooser(PictureSaver::PathChooser chooser) { pictureSaver_.SetPathChooser(std::move(chooser)); }

  const std::string& ShownDigits() const { return shownDigits_; }

  // Closes as a signal asks: saves, and reports a failure on standard error without asking.
  void CloseWithoutAsking();

  // The one sentence of an Error in the window's language, "Unable to write to FILE".
  static QString FailureSentence(const Error& failure);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void WireEvents();

  void FormCreate(std::optional<SettingsLocation> iniPath);
  Result<bool> FormClose();
  // After a failed save: the failure, its reason, and whether to close all the same.
  bool AskToCloseWithoutSaving(const Error& failure);
  // A report puts the system's reason after a write's sentence.
  static QString FailureReport(const Error& failure);
  // Says what failed in the window's language.
  static void ReportFailure(const Error& failure);

  void btQuenyaClick();
  void Respell();  // a switch or the base changed
  void btCopyClick();
  void edNumberKeyDown(QKeyEvent* key);
  void btNumberClick();
  void edQuenyaKeyDown(QKeyEvent* key);
  bool FormKeyUp(QKeyEvent* key);
  void mailIconClick();
  void webIconClick();
  void OpenLink(const Link& link);
  void ShowLinks();

  qreal PictureScale() const;
  void DrawShownNumber();
  // The shown number's whole picture, wider than the box where the box cuts it.
  QImage WholePicture() const;
  void CopyPicture();
  void SavePicture();
  void CopyNumerals();
  void OpenNumeralMenu(const QPoint& at);
  // A check item of the numerals menu, chosen: redraws and respells.
  void SetNumeralOption(std::size_t item, bool on);
  // The check items' states: ticked as the conventions are, and off where they change nothing.
  void UpdateNumeralItems();
  // Numerals typed or pasted as text: the fields show them in the window's own numerals font.
  void ShowNumeralsAsText(const QString& text);
  void UseNumeralsFont(QWidget* control) const;
  // The words field's text read as numerals, in the window's base and order.
  void ShowNumerals(const std::string& typed);
  void ShowHelp();
  void ShowDates();
  // Names the base on the notice line, or for a few seconds what was just done.
  void ShowBaseNotice();
  void ShowNotice(const QString& notice);
  void SetNoticeLine(const QString& notice);

  static QString ReadResultText(const ReadResult& result);
  // The words label's hint: each word with its standing, one a line, then the ordinal and fraction of `n`.
  static QString WordsHint(const std::string& words, bool late, std::uint32_t n);
  // The late words fix the stems' and tens' switches and count in tens.
  void UpdateLateControls();
  WindowState State() const;
  void Render(const WindowState& state);
  void ApplySettings(const Settings& settings);
  void FocusIfReady(QWidget* control);
  void UpdateBaseTabStop();
  void OpenContextMenu(QWidget* focused);

  // Controls, named for their jobs; tests find them by these object names.
  QGroupBox* numberGroup;
  QLineEdit* edNumber;
  QFrame* basePanel;
  QLabel* outputBaseLabel;
  QLabel* equalsLabel;
  QLabel* lbBase;
  QRadioButton* rb10;
  QRadioButton* rb12;
  QPushButton* btQuenya;
  QPushButton* btCopy;
  WordsLabel* lbQuenya;
  QCheckBox* cbDiacritics;
  QCheckBox* cbLate;
  NumeralBox* imgNumber;
  QGroupBox* wordsGroup;
  QLineEdit* edQuenya;
  QLabel* lbNumber;
  QPushButton* btNumber;
  QLabel* footerLabel;
  LinkIcon* mailIcon;
  LinkIcon* webIcon;

  // The numerals' context menu, made when first opened: a menu made at start
  // costs the window about a tenth of its start-up.
  QMenu* numeralMenu = nullptr;
  HelpWindow* helpWindow_ = nullptr;    // made when first asked for
  DatesDialog* datesDialog_ = nullptr;  // likewise
  QTimer* noticeTimer_;
  IndicatorStyle* indicators_;

  // Run-time state.
  std::array<QCheckBox*, kSwitches.size()> switchBoxes_{};  // in kSwitches' order, named as kSwitchControls
  // The number as last spelled: what the picture and its menu show.
  std::string shownDigits_;
  // Why the number field's text was shown as 0, while the field holds it.
  QString numberFault_;
  QString numberFaultText_;  // what the field showed for it
  QString numeralsFamily_;   // the numerals font's, once loaded
  bool closingWithoutAsking_ = false;
  bool shownBase12_ = true;
  NumeralConventions shownConventions_;  // the marks, ring and order it was drawn in
  // The numerals menu's ring, lines and order (its check items, once made).
  NumeralConventions numerals_;
  DateChoices dates_;  // the Dates window's, as last chosen or loaded
  std::array<QAction*, kNumeralOptionItems.size()> numeralItems_{};
  SettingsLocation iniPath_;
  Settings saved_;  // as loaded or last saved: a save writes only what differs from it
  bool ready_ = false;
  Link webLink_;
  Link mailLink_;
  PictureSaver pictureSaver_;     // for the Dates window's pictures too
  WindowKey baseKey_{Qt::Key_B};  // the accelerator of "output base" in the window's language
  bool openingMenuFromKey_ = false;
};

}  // namespace velkaro
