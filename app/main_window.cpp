// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/application.hpp"
#include "app/captioned_group_box.hpp"
#include "app/dates_dialog.hpp"
#include "app/help_window.hpp"
#include "app/indicator_style.hpp"
#include "app/link_icon.hpp"
#include "app/links.hpp"
#include "app/mnemonic_label.hpp"
#include "app/numerals_box.hpp"
#include "app/numerals_font.hpp"
#include "app/switch_controls.hpp"
#include "app/window_captions.hpp"
#include "app/window_fonts.hpp"
#include "app/window_frame.hpp"
#include "app/words_label.hpp"
#include "glyphs/numerals_picture.hpp"
#include "glyphs/numerals_reader.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"
#include "glyphs/picture_file.hpp"
#include "words/hints.hpp"
#include "words/late_numbers.hpp"
#include "words/lexicon.hpp"
#include "words/reader.hpp"
#include "words/spell_number.hpp"
#include "words/text.hpp"
#include "words/word_standing.hpp"

namespace velkaro {
namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The field shows the magnitude; only -2147483648, whose magnitude is no
// 32-bit integer, keeps its sign, so that reading the field again gives the same number.
QString NumberFieldText(std::uint32_t n) {
  return n > std::uint32_t{INT32_MAX} ? QString::number(-static_cast<qint64>(n)) : QString::number(n);
}

// Rewrites a field as an edit of its own, so that Ctrl+Z brings back what was
// typed. The field's undo keeps one step per character: past a length no
// one types, the rewrite starts a new history instead of taking 1 MB of steps.
void RewriteField(QLineEdit* field, const QString& text) {
  constexpr qsizetype kLongestUndoneText = 1 << 12;
  if (field->text() == text) return;
  if (field->text().size() > kLongestUndoneText) {
    field->setText(text);
    return;
  }
  field->selectAll();
  field->insert(text);
}

bool IsMenuKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

bool IsArrowKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Up ||
         key.key() == Qt::Key_Down;
}

QString MailHint() { return MainWindow::tr("send me an email"); }
QString WebHint() { return MainWindow::tr("visit my web page"); }

template <typename Control>
Control* Placed(Control* control, const char* name, const QRect& place) {
  control->setObjectName(name);
  control->setGeometry(place);
  return control;
}

template <typename Control>
Control* Placed(Control* control, const char* name, int left, int top, int width, int height) {
  return Placed(control, name, QRect(left, top, width, height));
}

// A hint on hover that a screen reader reads too.
void Explain(QWidget* control, const QString& hint) {
  control->setToolTip(hint);
  control->setAccessibleDescription(hint);
}

// Typed text as a notice quotes it: a long paste is cut, the line being short.
QString Quoted(const std::string& typed) {
  constexpr qsizetype kLongestQuote = 24;
  const QString text = Text(typed);
  return text.size() > kLongestQuote ? text.left(kLongestQuote - 1) + "…" : text;
}

// How long a notice stands before the line shows the base again.
constexpr std::chrono::milliseconds kNoticeTime{3000};

}  // namespace

MainWindow::MainWindow(std::optional<SettingsLocation> iniPath, QWidget* parent)
    : QWidget(parent),
      pictureSaver_(
          [](QWidget* owner, const QString& suggested) {
            QFileDialog dialog(owner, tr("Save picture as"), suggested, tr("PNG pictures (*.png)"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDefaultSuffix("png");
            return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
          },
          &MainWindow::ReportFailure) {
  setObjectName("mainWindow");
  BuildControls();
  WireEvents();
  FormCreate(std::move(iniPath));
}

void MainWindow::BuildControls() {
  setWindowTitle(" Velkaro " VELKARO_VERSION);
  setWindowIcon(ApplicationIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWindowSize);

  const auto [font, typed] = MakeWindowFonts();
  setFont(font);

  numberGroup = Placed(new CaptionedGroupBox(tr(" input whole numbers base 10 "), this), "numberGroup", 8, 8, 276, 273);
  edNumber = Placed(new QLineEdit(numberGroup), "edNumber", 8, 19, 137, 21);
  // A field keeps all of a long paste: cutting it silently would change the result.
  constexpr int kLongestText = 1 << 24;
  edNumber->setMaxLength(kLongestText);
  edNumber->setFont(typed);
  // Captions that are Quenya words read the same in every language.
  for (std::size_t i = 0; i < kSwitchControls.size(); ++i) {
    const SwitchControl& control = kSwitchControls[i];
    switchBoxes_[i] = Placed(new QCheckBox(tr(kSwitches[i].caption), numberGroup), control.objectName, control.place);
    Explain(switchBoxes_[i], tr(kSwitches[i].hint));
  }
  basePanel = Placed(new QFrame(numberGroup), "basePanel", 120, 83, 145, 37);
  basePanel->setFrameShape(QFrame::NoFrame);
  // Its letter is underlined as an accelerator, but the key is the window's own.
  const QString baseCaption = tr(captions::kOutputBase);
  baseKey_ = WindowKey(QKeySequence::mnemonic(baseCaption)[0].key());
  outputBaseLabel = Placed(new MnemonicLabel(baseCaption, basePanel), "outputBaseLabel", 8, 4, 56, 17);
  outputBaseLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // on the line of the "10" and "12" beside it
  equalsLabel = Placed(new QLabel("=", basePanel), "equalsLabel", 11, 22, 6, 13);
  // The two result labels grow with their text, up to what is beside them.
  lbBase = Placed(new QLabel(basePanel), "lbBase", 27, 24, 118, 13);
  rb10 = Placed(new QRadioButton("10", basePanel), "rb10", 69, 4, 33, 17);
  rb12 = Placed(new QRadioButton("12", basePanel), "rb12", 108, 4, 33, 17);
  rb12->setChecked(true);
  UpdateBaseTabStop();
  btQuenya = Placed(new QPushButton(tr(captions::kQuenya), numberGroup), "btQuenya", 192, 13, 75, 25);
  btCopy = Placed(new QPushButton(tr(captions::kCopy), numberGroup), "btCopy", 192, 37, 75, 25);
  lbQuenya = Placed(new WordsLabel(numberGroup), "lbQuenya", 10, 128, 255, 65);
  QFont bold = font;
  bold.setBold(true);
  bold.setPixelSize(13);
  lbQuenya->setFont(bold);
  lbQuenya->setWordWrap(true);
  lbQuenya->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cbDiacritics = Placed(new QCheckBox(tr(captions::kDiacritics), numberGroup), "cbDiacritics", 9, 196, 64, 17);
  Explain(cbDiacritics, tr(captions::kDiacriticsHint));
  cbDiacritics->setChecked(true);
  // Beside the diacritics, on the only line wide enough in every language: the specified controls keep their places.
  cbLate = Placed(new QCheckBox(tr(captions::kLate), numberGroup), "cbLate", 80, 196, 188, 17);
  Explain(cbLate, tr(captions::kLateHint));
  imgNumber = Placed(new NumeralBox(numberGroup), "imgNumber", 8, 216, 260, 49);
  imgNumber->setContextMenuPolicy(Qt::CustomContextMenu);
  imgNumber->setFocusPolicy(Qt::StrongFocus);
  imgNumber->setToolTip(tr("Right-click, or press the Menu key, for more"));

  wordsGroup =
      Placed(new CaptionedGroupBox(tr(" input number as words in quenya  "), this), "wordsGroup", 8, 288, 276, 73);
  edQuenya = Placed(new QLineEdit(wordsGroup), "edQuenya", 8, 16, 257, 21);
  edQuenya->setMaxLength(kLongestText);
  edQuenya->setFont(typed);
  lbNumber = Placed(new QLabel(wordsGroup), "lbNumber", 8, 48, 182, 13);
  bold.setPixelSize(11);
  lbNumber->setFont(bold);
  btNumber = Placed(new QPushButton(tr(captions::kNumber), wordsGroup), "btNumber", 192, 40, 75, 25);

  // The notice line: the base, or for a while what was just done.
  footerLabel = Placed(new QLabel(this), "footerLabel", 7, 368, 232, 13);
  noticeTimer_ = new QTimer(this);
  noticeTimer_->setSingleShot(true);
  noticeTimer_->setInterval(kNoticeTime);
  mailIcon = Placed(new LinkIcon("mail.png", MailHint(), this), "mailIcon", 245, 368, 16, 16);
  webIcon = Placed(new LinkIcon("web.png", WebHint(), this), "webIcon", 267, 368, 16, 16);

  // Names for screen readers: the edit fields after their group boxes, the icons after their hints.
  edNumber->setAccessibleName(numberGroup->title().trimmed());
  edQuenya->setAccessibleName(wordsGroup->title().trimmed());
  mailIcon->setAccessibleName(mailIcon->toolTip());
  webIcon->setAccessibleName(webIcon->toolTip());
  outputBaseLabel->setAccessibleName(QString(baseCaption).remove('&'));
  imgNumber->setAccessibleName(tr("Tengwar numerals"));

  // Tab order, within each parent as designed; the picture, the words and the icons after them.
  std::vector<QWidget*> order = {edNumber};
  order.insert(order.end(), switchBoxes_.begin(), switchBoxes_.end());
  order.insert(order.end(), {rb10, rb12, btQuenya, btCopy, lbQuenya, cbDiacritics, cbLate, imgNumber, edQuenya,
                             btNumber, mailIcon, webIcon});
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  for (QLabel* label : {outputBaseLabel, equalsLabel, lbBase, lbNumber, footerLabel})
    label->setFocusPolicy(Qt::NoFocus);
  // Every control holds its own font, so that no style sheet or desktop font resizes it.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (!control->testAttribute(Qt::WA_SetFont)) control->setFont(font);
  }
  outputBaseLabel->resize(std::max(outputBaseLabel->width(), outputBaseLabel->sizeHint().width()),
                          outputBaseLabel->height());
  // Visible on a dark desktop too.
  indicators_ = new IndicatorStyle();
  indicators_->setParent(this);
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{cbDiacritics, cbLate, rb10, rb12})
    button->setStyle(indicators_);
  for (QCheckBox* box : switchBoxes_) box->setStyle(indicators_);
}

void MainWindow::WireEvents() {
  connect(btQuenya, &QPushButton::clicked, this, &MainWindow::btQuenyaClick);
  connect(btCopy, &QPushButton::clicked, this, &MainWindow::btCopyClick);
  connect(btNumber, &QPushButton::clicked, this, &MainWindow::btNumberClick);
  for (QCheckBox* option : switchBoxes_) connect(option, &QCheckBox::toggled, this, &MainWindow::Respell);
  connect(cbDiacritics, &QCheckBox::toggled, this, &MainWindow::Respell);
  connect(cbLate, &QCheckBox::toggled, this, [this] {
    UpdateLateControls();
    Respell();
  });
  // A radio button "clicks" when it becomes checked, not when it is unchecked.
  for (QRadioButton* base : {rb10, rb12}) {
    connect(base, &QRadioButton::toggled, this, [this](bool checked) {
      UpdateBaseTabStop();
      if (checked) Respell();
    });
  }
  connect(imgNumber, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { OpenNumeralMenu(at); });
  connect(noticeTimer_, &QTimer::timeout, this, &MainWindow::ShowBaseNotice);
  // The reason a number was shown as 0 stands until the field is edited.
  connect(edNumber, &QLineEdit::textChanged, this, [this] {
    if (!noticeTimer_->isActive()) ShowBaseNotice();
  });
  for (QLineEdit* field : {edNumber, edQuenya}) {
    connect(field, &QLineEdit::textChanged, this, &MainWindow::ShowNumeralsAsText);
  }
  connect(new QShortcut(captions::kHelpKey, this), &QShortcut::activated, this, &MainWindow::ShowHelp);
  connect(new QShortcut(captions::kDatesKey, this), &QShortcut::activated, this, &MainWindow::ShowDates);
  // Quits as a close does, and so saves.
  connect(new QShortcut(captions::kQuitKey, this), &QShortcut::activated, this, &QWidget::close);
  connect(mailIcon, &LinkIcon::clicked, this, &MainWindow::mailIconClick);
  connect(webIcon, &LinkIcon::clicked, this, &MainWindow::webIconClick);
  // The session's end saves as a close does, and after a failure asks as a close does; the
  // session may still go on.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] {
    if (const Result<bool> saved = FormClose(); !saved.ok() && AskToCloseWithoutSaving(saved.error())) {
      closingWithoutAsking_ = true;
      close();
    }
  });
  // Key preview: the window sees its controls' keys before they do.
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

void MainWindow::FormCreate(std::optional<SettingsLocation> iniPath) {
  ready_ = false;
  iniPath_ = iniPath ? std::move(*iniPath) : LocateSettings();
  ApplySettings(LoadSettings(iniPath_));
  ShowQuenya();
  ShowNumber();
  CentreOnDesktop(*this);
  edNumber->setFocus();
  ready_ = true;
}

Result<bool> MainWindow::FormClose() {
  // Only what changed here is written, so another window's change to other keys survives.
  const Settings shown = WithState(saved_, State());
  Result<bool> saved = SaveSettings(iniPath_, shown, saved_);
  if (saved.ok()) saved_ = shown;
  return saved;
}

bool MainWindow::AskToCloseWithoutSaving(const Error& failure) {
  // What is lost is the settings: the user may keep the window and mend the file first.
  QMessageBox box(QMessageBox::Warning, "Velkaro", FailureSentence(failure), QMessageBox::Cancel, this);
  box.setObjectName("closeQuestion");
  box.setTextFormat(Qt::PlainText);  // the path comes from the file system
  const QString question = tr("Close without saving?");
  const QString reason = Text(failure.reason);
  box.setInformativeText(reason.isEmpty() ? question : reason + "\n\n" + question);
  QPushButton* closeAnyway = box.addButton(tr("Close &without saving"), QMessageBox::DestructiveRole);
  closeAnyway->setObjectName("btCloseWithoutSaving");
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == closeAnyway;
}

void MainWindow::CloseWithoutAsking() {
  if (const Result<bool> saved = FormClose(); !saved.ok()) {
    std::fprintf(stderr, "velkaro: %s\n", FailureReport(saved.error()).toLocal8Bit().constData());
  }
  closingWithoutAsking_ = true;
  close();
}

QString MainWindow::FailureSentence(const Error& failure) {
  const QString path = Text(failure.path);
  switch (failure.action) {
    case Error::Action::kWrite:
      return tr("Unable to write to %1").arg(path);
    case Error::Action::kCreateFolder:
      return tr("Unable to create the folder %1").arg(path);
    case Error::Action::kOpenLink:
      return tr("The link was not opened: %1.").arg(Text(failure.reason));
    case Error::Action::kWatchSignals:
      return tr("Closing by a signal will not save the settings: %1").arg(Text(failure.reason));
    case Error::Action::kReadNumerals: {
      const QString sentence = tr(NumeralsFaultSentence(failure));
      // Formatted only where it names the detail: arg() warns of a sentence with no place for it.
      return sentence.contains("%1") ? sentence.arg(Text(failure.reason)) : sentence;
    }
    case Error::Action::kRead:
    case Error::Action::kDecode:
    case Error::Action::kEncode:
    case Error::Action::kWriteToTerminal:
    case Error::Action::kRequest:
    case Error::Action::kReadDate:
      break;  // velkaro-cli's, or a read, which the settings report as the write it kept from being done
  }
  return Text(failure.reason);
}

QString MainWindow::FailureReport(const Error& failure) {
  return failure.action == Error::Action::kWrite
             ? tr("Unable to write to %1: %2").arg(Text(failure.path), Text(failure.reason))
             : FailureSentence(failure);
}

void MainWindow::ReportFailure(const Error& failure) { VelkaroApplication::ReportFailure(FailureReport(failure)); }

void MainWindow::ShowQuenya() {
  const WindowState state = State();
  const std::string& typed = state.numberText;
  const std::uint32_t n = NumberFieldValue(typed);
  RewriteField(edNumber, NumberFieldText(n));
  // Unreadable text shows as 0; the hint and the notice line say why.
  const bool readable = IntegerOfText(Trim(typed)).has_value();
  edNumber->setToolTip(readable ? QString() : tr("not a whole number from −2147483648 to 2147483647"));
  numberFault_ =
      readable || Trim(typed).empty()
          ? QString()
          : tr("%1 is not a whole number from −2147483648 to 2147483647").arg(Quoted(std::string(Trim(typed))));
  numberFaultText_ = edNumber->text();
  const bool base12 = state.base12;
  const Spelling spelling = SpellInStyle(n, state.Style());
  lbBase->setText(Text(spelling.digits));
  const std::uint32_t base = base12 ? 12 : 10;
  lbBase->setToolTip(
      tr("%1 in base %2 = %3").arg(Text(spelling.digits)).arg(base).arg(Text(PlaceValues(spelling.digits, base))));
  shownDigits_ = spelling.digits;
  shownBase12_ = base12;
  shownConventions_ = state.Conventions();
  if (!noticeTimer_->isActive()) ShowBaseNotice();
  lbQuenya->SetWords(Text(spelling.words));
  Explain(lbQuenya, WordsHint(spelling.words, state.late, n));
  DrawShownNumber();
  UpdateNumeralItems();
  if (datesDialog_ != nullptr) datesDialog_->SetStyle(state.Style());
}

qreal MainWindow::PictureScale() const { return PictureScaleOf(*this); }

void MainWindow::DrawShownNumber() {
  imgNumber->SetPicture(NumeralPicture(shownDigits_, shownBase12_, shownConventions_, PictureScale()));
  const QString order = shownConventions_.highestFirst ? tr("%1 in base %2, highest digit first")
                                                       : tr("%1 in base %2, least significant digit first");
  imgNumber->setAccessibleDescription(order.arg(Text(shownDigits_), shownBase12_ ? "12" : "10"));
}

QImage MainWindow::WholePicture() const {
  return NumeralPicture(shownDigits_, shownBase12_, shownConventions_, imgNumber->Picture().devicePixelRatio(),
                        NumeralsPictureWidth(shownDigits_, shownBase12_));
}

void MainWindow::CopyPicture() {
  QGuiApplication::clipboard()->setImage(WholePicture());
  ShowNotice(tr("Copied the picture"));
}

void MainWindow::SavePicture() {
  if (const std::optional<QString> saved =
          pictureSaver_.Save(this, WholePicture(), PictureFileName(shownDigits_, shownBase12_))) {
    ShowNotice(tr("Saved %1").arg(*saved));
  }
}

void MainWindow::OpenNumeralMenu(const QPoint& at) {
  if (numeralMenu == nullptr) {
    numeralMenu = new QMenu(this);
    numeralMenu->setObjectName("numeralMenu");
    const struct {
      const char* name;
      QString caption;
      void (MainWindow::*run)();
    } entries[] = {{"actCopyPicture", tr("&Copy picture"), &MainWindow::CopyPicture},
                   {"actSavePicture", tr("&Save picture as…"), &MainWindow::SavePicture},
                   {"actCopyNumerals", tr("Copy &numerals as text"), &MainWindow::CopyNumerals},
                   // The key after a tab, as a menu shows an action's shortcut: Ctrl+D is the window's own.
                   {"actDates", tr(captions::kDates) + '\t' + captions::kDatesKey.toString(QKeySequence::NativeText),
                    &MainWindow::ShowDates},
                   {"actHelp", tr("&Help"), &MainWindow::ShowHelp}};
    for (const auto& entry : entries) {
      QAction* action = numeralMenu->addAction(entry.caption);
      action->setObjectName(entry.name);
      connect(action, &QAction::triggered, this, entry.run);
      if (entry.run != &MainWindow::CopyNumerals) continue;
      // The conventions of the picture and of the copied text, after the copy, set apart from the commands.
      numeralMenu->addSeparator();
      for (std::size_t i = 0; i < kNumeralOptionItems.size(); ++i) {
        QAction* item = numeralMenu->addAction(tr(kNumeralOptionItems[i].caption));
        item->setObjectName(kNumeralOptionItems[i].objectName);
        item->setCheckable(true);
        item->setChecked(numerals_.*kNumeralOptionItems[i].member);
        // Triggered, not toggled: only the user's choice respells, not Render's.
        connect(item, &QAction::triggered, this, [this, i](bool on) { SetNumeralOption(i, on); });
        numeralItems_[i] = item;
      }
      numeralMenu->addSeparator();
    }
    UpdateNumeralItems();
    // As every control: the window's font, its check items outlined on a dark desktop, and its
    // keys seen by the window first.
    numeralMenu->setFont(font());
    numeralMenu->setStyle(indicators_);
    numeralMenu->installEventFilter(this);
  }
  numeralMenu->popup(imgNumber->mapToGlobal(at));
}

void MainWindow::SetNumeralOption(std::size_t item, bool on) {
  numerals_.*kNumeralOptionItems[item].member = on;
  Respell();
}

void MainWindow::UpdateNumeralItems() {
  for (std::size_t i = 0; i < numeralItems_.size(); ++i) {
    if (numeralItems_[i] == nullptr) continue;
    numeralItems_[i]->setChecked(numerals_.*kNumeralOptionItems[i].member);
    numeralItems_[i]->setEnabled(cbDiacritics->isChecked() || !kNumeralOptionItems[i].needsMarks);
  }
}

void MainWindow::CopyNumerals() {
  QGuiApplication::clipboard()->setText(Text(NumeralsText(shownDigits_, shownBase12_, shownConventions_)));
  ShowNotice(tr("Copied the numerals as text"));
}

void MainWindow::ShowNumeralsAsText(const QString& text) {
  if (!numeralsFamily_.isEmpty() || !HoldsNumerals(Utf8(text))) return;
  numeralsFamily_ = NumeralsFontFamily();
  for (QWidget* control : std::initializer_list<QWidget*>{edNumber, edQuenya, lbQuenya, helpWindow_}) {
    if (control != nullptr) UseNumeralsFont(control);
  }
}

void MainWindow::UseNumeralsFont(QWidget* control) const {
  if (numeralsFamily_.isEmpty()) return;
  QFont font = control->font();
  // After the window's own family: only what it lacks, the private-use numerals, comes from this one.
  font.setFamilies({font.family(), numeralsFamily_});
  control->setFont(font);
}

void MainWindow::ShowNumerals(const std::string& typed) {
  const Result<NumeralsReading> read = ReadNumerals(typed, {rb12->isChecked(), numerals_.highestFirst});
  if (!read.ok()) {
    lbNumber->setText(tr("not a number"));
    edQuenya->setToolTip(FailureSentence(read.error()));
    return;
  }
  const NumeralsReading& reading = read.value();
  lbNumber->setText(Text((reading.negative ? "-" : "") + std::to_string(reading.magnitude)));
  edQuenya->setToolTip(QString());
}

void MainWindow::ShowNumber() {
  const std::string typed = Utf8(edQuenya->text());
  if (HoldsNumerals(typed)) return ShowNumerals(typed);
  const bool late = cbLate->isChecked();
  // Late words highest first are the smaller-first ones in reverse, read from the last.
  const ReadResult result = late ? late::ReadLate(typed, State().switches.HiFirst) : ReadQuenya(typed);
  lbNumber->setText(ReadResultText(result));
  // The list names words that the tables' reader does not know, which the late reader may.
  const std::string unknown = late ? std::string() : UnknownWordsList(typed);
  edQuenya->setToolTip(unknown.empty() ? QString() : tr("not recognised: %1").arg(Text(unknown)));
}

QString MainWindow::WordsHint(const std::string& words, bool late, std::uint32_t n) {
  QStringList lines;
  for (const WordStanding& standing : StandingsOfPhrase(words, late ? CountingWords::Late : CountingWords::Tables)) {
    lines << Text(WordStandingLine(standing));
  }
  const auto addForm = [&](lexicon::Kind kind, const QString& line) {
    if (const std::vector<lexicon::Form> forms = lexicon::FormsOf(kind, n); !forms.empty()) {
      lines << line.arg(Text(forms.front().text), Text(lexicon::StandingText(*forms.front().entry)));
    }
  };
  addForm(lexicon::Kind::Ordinal, tr("ordinal: %1, %2"));
  addForm(lexicon::Kind::Fraction, tr("fraction 1/%1: %2, %3").arg(n));
  return lines.join('\n');
}

void MainWindow::UpdateLateControls() {
  const bool late = cbLate->isChecked();
  for (std::size_t i = 0; i < kSwitches.size(); ++i)
    switchBoxes_[i]->setEnabled(!late || !late::FixedByLateWords(kSwitches[i]));
}

QString MainWindow::ReadResultText(const ReadResult& result) {
  const std::string notANumber = Utf8(tr("not a number"));
  const std::string withErrors = Utf8(tr("%1 - %2 error(s)"));
  return Text(FormatReadResult(result, {notANumber, withErrors}));
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Moving to a screen of another density redraws the numerals for it.
  connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::DrawShownNumber, Qt::UniqueConnection);
  if (imgNumber->Picture().devicePixelRatio() != PictureScale()) DrawShownNumber();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closingWithoutAsking_) return event->accept();
  const Result<bool> saved = FormClose();
  if (saved.ok() || AskToCloseWithoutSaving(saved.error())) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt+B belongs to the window, and no Alt combination types into a field.
    const bool mouseButtonHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (baseKey_.Press(key->key(), key->modifiers(), key->isAutoRepeat(), mouseButtonHeld) !=
        WindowKey::Verdict::Pass) {
      return true;
    }
    if ((key->modifiers() & Qt::AltModifier) && qobject_cast<QLineEdit*>(watched)) return true;
    if (IsMenuKey(*key)) {
      OpenContextMenu(static_cast<QWidget*>(watched));
      return true;
    }
    if (watched == edNumber) edNumberKeyDown(key);
    if (watched == edQuenya) edQuenyaKeyDown(key);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (auto* button = qobject_cast<QPushButton*>(watched); button && enter && plain) {
      button->animateClick();
      return true;
    }
    if ((watched == rb10 || watched == rb12) && IsArrowKey(*key)) {
      (watched == rb10 ? rb12 : rb10)->setChecked(true);
      return true;
    }
  } else if (event->type() == QEvent::KeyRelease) {
    if (FormKeyUp(static_cast<QKeyEvent*>(event))) return true;
  } else if (event->type() == QEvent::ContextMenu && !openingMenuFromKey_ &&
             static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    return true;  // the desktop's copy of the Menu key: the key press has opened the menu already
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::OpenContextMenu(QWidget* focused) {
  // The fields and the picture have menus of their own; elsewhere the numerals' menu opens.
  if (focused != imgNumber && !qobject_cast<QLineEdit*>(focused)) {
    OpenNumeralMenu(imgNumber->rect().center());
    return;
  }
  const auto* field = qobject_cast<QLineEdit*>(focused);
  const QPoint at = field ? field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() : focused->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
  openingMenuFromKey_ = true;
  QCoreApplication::sendEvent(focused, &request);
  openingMenuFromKey_ = false;
}

void MainWindow::btQuenyaClick() {
  ShowQuenya();
  FocusIfReady(edNumber);
}

void MainWindow::Respell() { btQuenyaClick(); }

void MainWindow::btCopyClick() {
  QGuiApplication::clipboard()->setText(lbQuenya->text());
  ShowNotice(tr("Copied: %1").arg(lbQuenya->text()));
  FocusIfReady(edNumber);
}

void MainWindow::ShowNotice(const QString& notice) {
  SetNoticeLine(notice);
  noticeTimer_->start();
}

void MainWindow::ShowBaseNotice() {
  if (!numberFault_.isEmpty() && edNumber->text() == numberFaultText_) return SetNoticeLine(numberFault_);
  // The notice names how the words count: the late words count in tens in either base.
  const bool wordsInTwelves = shownBase12_ && !cbLate->isChecked();
  SetNoticeLine(wordsInTwelves ? tr("Quenya numbers in twelves") : tr("Quenya numbers in tens"));
}

void MainWindow::SetNoticeLine(const QString& notice) {
  // A long notice is cut to the line; a screen reader reads all of it.
  footerLabel->setText(footerLabel->fontMetrics().elidedText(notice, Qt::ElideRight, footerLabel->width()));
  footerLabel->setAccessibleName(notice);
}

void MainWindow::ShowHelp() {
  if (helpWindow_ == nullptr) {
    helpWindow_ = new HelpWindow({Text(saved_.ProgUrl), Text(saved_.ProgEmail)}, this);
    helpWindow_->setFont(font());
    UseNumeralsFont(helpWindow_);
  }
  helpWindow_->show();
  helpWindow_->raise();
  helpWindow_->activateWindow();
}

void MainWindow::ShowDates() {
  if (datesDialog_ == nullptr) {
    datesDialog_ = new DatesDialog(dates_, State().Style(), pictureSaver_, this);
    connect(datesDialog_, &DatesDialog::ChoicesChanged, this, [this](const DateChoices& choices) { dates_ = choices; });
  }
  datesDialog_->show();
  datesDialog_->raise();
  datesDialog_->activateWindow();
}

void MainWindow::edNumberKeyDown(QKeyEvent* key) {
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ShowQuenya();
}

void MainWindow::btNumberClick() {
  ShowNumber();
  FocusIfReady(edQuenya);
}

void MainWindow::edQuenyaKeyDown(QKeyEvent* key) {
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ShowNumber();
}

bool MainWindow::FormKeyUp(QKeyEvent* key) {
  const WindowKey::Verdict verdict = baseKey_.Release(key->key(), key->isAutoRepeat());
  if (verdict == WindowKey::Verdict::Act) (rb10->isChecked() ? rb12 : rb10)->setChecked(true);
  return verdict != WindowKey::Verdict::Pass;
}

void MainWindow::mailIconClick() { OpenLink(mailLink_); }

void MainWindow::webIconClick() { OpenLink(webLink_); }

void MainWindow::OpenLink(const Link& link) {
  if (link.url) {
    QDesktopServices::openUrl(*link.url);
  } else {
    ReportFailure(Error{Error::Action::kOpenLink, {}, link.refusal.toStdString()});
  }
}

void MainWindow::ShowLinks() {
  const auto show = [](LinkIcon* icon, const QString& hint, const Link& link) {
    // Rich text with the address escaped: the address comes from the settings file.
    icon->setToolTip(
        link.url ? hint
                 : Qt::convertFromPlainText(tr("%1 (not opened: %2)").arg(hint, link.refusal), Qt::WhiteSpaceNormal));
    icon->setAccessibleDescription(link.refusal);
  };
  show(mailIcon, MailHint(), mailLink_);
  show(webIcon, WebHint(), webLink_);
}

WindowState MainWindow::State() const {
  WindowState state{Utf8(edNumber->text()), rb12->isChecked(), cbDiacritics->isChecked(), {}, Utf8(edQuenya->text())};
  for (std::size_t i = 0; i < kSwitches.size(); ++i) state.switches.*kSwitches[i].member = switchBoxes_[i]->isChecked();
  state.numerals = numerals_;
  state.late = cbLate->isChecked();
  state.dates = dates_;
  return state;
}

void MainWindow::Render(const WindowState& state) {
  edNumber->setText(Text(state.numberText));
  for (std::size_t i = 0; i < kSwitches.size(); ++i) switchBoxes_[i]->setChecked(state.switches.*kSwitches[i].member);
  cbDiacritics->setChecked(state.marked);
  cbLate->setChecked(state.late);
  UpdateLateControls();
  numerals_ = state.numerals;
  dates_ = state.dates;
  UpdateNumeralItems();
  edQuenya->setText(Text(state.words));
  (state.base12 ? rb12 : rb10)->setChecked(true);
}

void MainWindow::ApplySettings(const Settings& s) {
  saved_ = s;
  Render(StateOf(s));
  mailLink_ = MailLink(s.ProgEmail);
  webLink_ = WebLink(s.ProgUrl);
  ShowLinks();
}

void MainWindow::UpdateBaseTabStop() {
  // Tab reaches the pair of base buttons at the checked one; the arrows move between them.
  for (QRadioButton* base : {rb10, rb12}) base->setFocusPolicy(base->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void MainWindow::FocusIfReady(QWidget* control) {
  if (ready_) control->setFocus();
}

}  // namespace velkaro
