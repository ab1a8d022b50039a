#include "main_window.hpp"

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
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "application.hpp"
#include "captioned_group_box.hpp"
#include "link_icon.hpp"
#include "links.hpp"
#include "numeral_box.hpp"
#include "numeral_picture.hpp"
#include "numerals_text.hpp"
#include "app/output_file.hpp"
#include "glyphs/picture_file.hpp"
#include "reader.hpp"
#include "spell.hpp"
#include "text.hpp"

namespace velkaro {
namespace {

constexpr QSize kClientSize(292, 387);

std::string Utf8(const QString& text) { return text.toStdString(); }
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

template <typename Control>
Control* Placed(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
  return control;
}

}  // namespace

TForm1::TForm1(std::optional<SettingsLocation> iniPath, QWidget* parent)
    : QWidget(parent), choosePicturePath_([](QWidget* owner, const QString& suggested) {
        return QFileDialog::getSaveFileName(owner, "Save picture as", suggested, "PNG pictures (*.png)");
      }) {
  setObjectName("Form1");
  BuildControls();
  WireEvents();
  FormCreate(std::move(iniPath));
}

TForm1::~TForm1() { FormDestroy(); }

void TForm1::BuildControls() {
  setWindowTitle(" Velkaro 2.3");
  setWindowIcon(ApplicationIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);

  QFont font("Liberation Sans");
  font.setPixelSize(11);
  setFont(font);

  GroupBox1 = Placed(new CaptionedGroupBox(" input whole numbers base 10 ", this), "GroupBox1", 8, 8, 276, 273);
  edNumber = Placed(new QLineEdit(GroupBox1), "edNumber", 8, 19, 137, 21);
  // A field keeps all of a long paste: cutting it silently would change the result.
  constexpr int kLongestText = 1 << 24;
  edNumber->setMaxLength(kLongestText);
  cbShort = Placed(new QCheckBox("&short 4, 5", GroupBox1), "cbShort", 8, 43, 105, 17);
  cbToldo = Placed(new QCheckBox("tol&do (8)", GroupBox1), "cbToldo", 8, 59, 97, 17);
  cbQuaine = Placed(new QCheckBox("q&uainë (10)", GroupBox1), "cbQuaine", 8, 75, 97, 17);
  cbYunque = Placed(new QCheckBox("&yunquë (12)", GroupBox1), "cbYunque", 8, 91, 97, 17);
  cbAr = Placed(new QCheckBox("&ar", GroupBox1), "cbAr", 128, 51, 49, 17);
  cbHiFirst = Placed(new QCheckBox("high numbers &first", GroupBox1), "cbHiFirst", 128, 67, 137, 17);
  Panel1 = Placed(new QFrame(GroupBox1), "Panel1", 120, 83, 145, 37);
  Panel1->setFrameShape(QFrame::NoFrame);
  // The "b" is underlined as an accelerator, but Alt+B is the window's own key.
  Label5 = Placed(new QLabel("output <u>b</u>ase", Panel1), "Label5", 8, 4, 56, 13);
  Label5->setTextFormat(Qt::RichText);
  Label5->resize(std::max(Label5->width(), Label5->sizeHint().width()), Label5->height());
  Label2 = Placed(new QLabel("=", Panel1), "Label2", 11, 22, 6, 13);
  // The two result labels grow with their text, up to what is beside them.
  lbBase = Placed(new QLabel(Panel1), "lbBase", 27, 24, 118, 13);
  rb10 = Placed(new QRadioButton("10", Panel1), "rb10", 69, 4, 33, 17);
  rb12 = Placed(new QRadioButton("12", Panel1), "rb12", 108, 4, 33, 17);
  rb12->setChecked(true);
  btQuenya = Placed(new QPushButton("&Quenya", GroupBox1), "btQuenya", 192, 13, 75, 25);
  btCopy = Placed(new QPushButton("&Copy", GroupBox1), "btCopy", 192, 37, 75, 25);
  lbQuenya = Placed(new QLabel(GroupBox1), "lbQuenya", 10, 128, 255, 65);
  QFont bold = font;
  bold.setBold(true);
  bold.setPixelSize(13);
  lbQuenya->setFont(bold);
  lbQuenya->setWordWrap(true);
  lbQuenya->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  cbDiacritics = Placed(new QCheckBox("d&iacritics", GroupBox1), "cbDiacritics", 9, 196, 64, 17);
  cbDiacritics->setChecked(true);
  imgNumber = Placed(new NumeralBox(GroupBox1), "imgNumber", 8, 216, 260, 49);
  imgNumber->setContextMenuPolicy(Qt::CustomContextMenu);
  numeralMenu = new QMenu(this);
  actCopyPicture = numeralMenu->addAction("Copy picture");
  actSavePicture = numeralMenu->addAction("Save picture as…");
  actCopyNumerals = numeralMenu->addAction("Copy numerals as text");

  GroupBox2 = Placed(new CaptionedGroupBox(" input number as words in quenya  ", this), "GroupBox2", 8, 288, 276, 73);
  edQuenya = Placed(new QLineEdit(GroupBox2), "edQuenya", 8, 16, 257, 21);
  edQuenya->setMaxLength(kLongestText);
  lbNumber = Placed(new QLabel(GroupBox2), "lbNumber", 8, 48, 182, 13);
  bold.setPixelSize(11);
  lbNumber->setFont(bold);
  btNumber = Placed(new QPushButton("&Number", GroupBox2), "btNumber", 192, 40, 75, 25);

  Label1 = Placed(new QLabel("Quenya numbers in twelves", this), "Label1", 7, 368, 140, 13);
  Image1 = Placed(new LinkIcon(":/icons/mail.png", "send me an email", this), "Image1", 245, 368, 16, 16);
  Image2 = Placed(new LinkIcon(":/icons/web.png", "visit my web page", this), "Image2", 267, 368, 16, 16);

  // Names for screen readers: the edit fields after their group boxes, the icons after their hints.
  edNumber->setAccessibleName(GroupBox1->title().trimmed());
  edQuenya->setAccessibleName(GroupBox2->title().trimmed());
  Image1->setAccessibleName(Image1->toolTip());
  Image2->setAccessibleName(Image2->toolTip());
  Label5->setAccessibleName("output base");
  imgNumber->setAccessibleName("Tengwar numerals");

  // Tab order, within each parent as designed.
  QWidget* order[] = {edNumber, cbShort, cbToldo, cbQuaine, cbYunque,     cbAr,     cbHiFirst, rb10,
                      rb12,     btQuenya, btCopy, cbDiacritics, edQuenya, btNumber};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  for (QLabel* label : {Label5, Label2, lbBase, lbQuenya, lbNumber, Label1}) label->setFocusPolicy(Qt::NoFocus);
}

void TForm1::WireEvents() {
  connect(btQuenya, &QPushButton::clicked, this, &TForm1::btQuenyaClick);
  connect(btCopy, &QPushButton::clicked, this, &TForm1::btCopyClick);
  connect(btNumber, &QPushButton::clicked, this, &TForm1::btNumberClick);
  for (QCheckBox* option : {cbShort, cbToldo, cbQuaine, cbYunque, cbAr, cbHiFirst, cbDiacritics}) {
    connect(option, &QCheckBox::toggled, this, &TForm1::cbShortClick);
  }
  // A radio button "clicks" when it becomes checked, not when it is unchecked.
  for (QRadioButton* base : {rb10, rb12}) {
    connect(base, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) cbShortClick();
    });
  }
  connect(imgNumber, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { numeralMenu->popup(imgNumber->mapToGlobal(at)); });
  connect(actCopyPicture, &QAction::triggered, this, &TForm1::CopyPicture);
  connect(actSavePicture, &QAction::triggered, this, &TForm1::SavePicture);
  connect(actCopyNumerals, &QAction::triggered, this, &TForm1::CopyNumerals);
  connect(Image1, &LinkIcon::clicked, this, &TForm1::Image1Click);
  connect(Image2, &LinkIcon::clicked, this, &TForm1::Image2Click);
  // Key preview: the window sees its controls' keys before they do.
  for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

void TForm1::FormCreate(std::optional<SettingsLocation> iniPath) {
  ready_ = false;
  iniPath_ = iniPath ? std::move(*iniPath) : LocateSettings();
  ApplySettings(LoadSettings(iniPath_));
  vocabulary_.emplace(Vocabulary::BuiltIn());
  ShowQuenya();
  ShowNumber();
  // Centred on the desktop when first shown.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(kClientSize.width() / 2, kClientSize.height() / 2));
  }
  edNumber->setFocus();
  ready_ = true;
}

void TForm1::FormClose() { SaveSettings(iniPath_, SettingsFromControls()); }

void TForm1::FormDestroy() { vocabulary_.reset(); }

void TForm1::ShowQuenya() {
  const bool base12 = rb12->isChecked();
  const std::uint32_t n = NumberFieldValue(Utf8(edNumber->text()));
  edNumber->setText(QString::number(n));
  const Spelling spelling =
      SpellNumber(n, base12 ? OutputBase::Duodecimal : OutputBase::Decimal, OptionsFromControls());
  lbBase->setText(Text(spelling.digits));
  shownDigits_ = spelling.digits;
  lbQuenya->setText(Text(spelling.words));
  DrawShownNumber();
}

qreal TForm1::PictureScale() const {
  // Drawn for the screen's density: sharp at 1.25 or 1.5 as well as at 2.
  return std::clamp(devicePixelRatio(), 1.0, kMaxPictureRatio);
}

void TForm1::DrawShownNumber() {
  imgNumber->SetPicture(NumeralPicture(shownDigits_, rb12->isChecked(), cbDiacritics->isChecked(), PictureScale()));
  imgNumber->setAccessibleDescription(QStringLiteral("%1 in base %2, least significant digit first")
                                          .arg(Text(shownDigits_), rb12->isChecked() ? "12" : "10"));
}

void TForm1::CopyPicture() { QGuiApplication::clipboard()->setImage(imgNumber->Picture()); }

void TForm1::SavePicture() {
  const QString path = choosePicturePath_(this, PictureFileName(shownDigits_, rb12->isChecked()));
  if (path.isEmpty()) return;
  if (const auto reason = WriteOutputFile(path, PngBytes(imgNumber->Picture()))) {
    VelkaroApplication::ReportFailure(std::runtime_error(("Unable to write to " + path + ": " + *reason).toStdString()));
  }
}

void TForm1::CopyNumerals() {
  QGuiApplication::clipboard()->setText(Text(NumeralsText(shownDigits_, rb12->isChecked(), cbDiacritics->isChecked())));
}

void TForm1::ShowNumber() {
  lbNumber->setText(Text(FormatReadResult(ReadQuenya(Utf8(edQuenya->text()), *vocabulary_))));
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Moving to a screen of another density redraws the numerals for it.
  connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::DrawShownNumber, Qt::UniqueConnection);
  if (imgNumber->Picture().devicePixelRatio() != PictureScale()) DrawShownNumber();
}

void TForm1::closeEvent(QCloseEvent* event) {
  try {
    FormClose();
  } catch (const std::exception& failure) {
    VelkaroApplication::ReportFailure(failure);  // reported; the window closes all the same
  }
  event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt+B belongs to the window, and no Alt combination types into a field.
    if (key->key() == Qt::Key_B && !key->isAutoRepeat()) {
      altBPressed_ = key->modifiers() == Qt::AltModifier && QGuiApplication::mouseButtons() == Qt::NoButton;
    }
    if (altBPressed_ && key->key() == Qt::Key_B) return true;
    if ((key->modifiers() & Qt::AltModifier) && qobject_cast<QLineEdit*>(watched)) return true;
    if (key->key() == Qt::Key_Menu) {
      numeralMenu->popup(imgNumber->mapToGlobal(imgNumber->rect().center()));
      return true;
    }
    if (watched == edNumber) edNumberKeyDown(key);
    if (watched == edQuenya) edQuenyaKeyDown(key);
  } else if (event->type() == QEvent::KeyRelease) {
    if (FormKeyUp(static_cast<QKeyEvent*>(event))) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::btQuenyaClick() {
  ShowQuenya();
  FocusIfReady(edNumber);
}

void TForm1::cbShortClick() { btQuenyaClick(); }

void TForm1::btCopyClick() {
  QGuiApplication::clipboard()->setText(lbQuenya->text());
  FocusIfReady(edNumber);
}

void TForm1::edNumberKeyDown(QKeyEvent* key) {
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ShowQuenya();
}

void TForm1::btNumberClick() {
  ShowNumber();
  FocusIfReady(edQuenya);
}

void TForm1::edQuenyaKeyDown(QKeyEvent* key) {
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ShowNumber();
}

bool TForm1::FormKeyUp(QKeyEvent* key) {
  // Alt+B acts when B comes up, also when Alt was let go first; what
  // counts is that B went down with exactly Alt held.
  if (key->key() != Qt::Key_B || !altBPressed_) return false;
  if (key->isAutoRepeat()) return true;
  altBPressed_ = false;
  (rb10->isChecked() ? rb12 : rb10)->setChecked(true);
  return true;
}

void TForm1::Image1Click() {
  if (const auto url = MailLink(progEmail_)) QDesktopServices::openUrl(*url);
}

void TForm1::Image2Click() {
  if (const auto url = WebLink(progUrl_)) QDesktopServices::openUrl(*url);
}

SpellOptions TForm1::OptionsFromControls() const {
  return {cbAr->isChecked(),     cbShort->isChecked(),  cbToldo->isChecked(),
          cbQuaine->isChecked(), cbYunque->isChecked(), cbHiFirst->isChecked()};
}

void TForm1::ApplySettings(const Settings& s) {
  edNumber->setText(QString::number(s.DecimalNumber));
  cbShort->setChecked(s.Short34);
  cbToldo->setChecked(s.Toldo);
  cbQuaine->setChecked(s.Quaine);
  cbYunque->setChecked(s.Yunque);
  cbAr->setChecked(s.Ar);
  cbHiFirst->setChecked(s.HiFirst);
  cbDiacritics->setChecked(s.Diacritics);
  edQuenya->setText(Text(s.QuenyaNumber));
  (s.Base12 ? rb12 : rb10)->setChecked(true);
  progUrl_ = s.ProgUrl;
  progEmail_ = s.ProgEmail;
}

Settings TForm1::SettingsFromControls() const {
  Settings s;
  s.DecimalNumber = SavedNumber(Utf8(edNumber->text()));
  s.Short34 = cbShort->isChecked();
  s.Toldo = cbToldo->isChecked();
  s.Quaine = cbQuaine->isChecked();
  s.Yunque = cbYunque->isChecked();
  s.Ar = cbAr->isChecked();
  s.HiFirst = cbHiFirst->isChecked();
  s.QuenyaNumber = Utf8(edQuenya->text());
  s.Base12 = rb12->isChecked();
  s.Diacritics = cbDiacritics->isChecked();
  return s;
}

void TForm1::FocusIfReady(QWidget* control) {
  if (ready_) control->setFocus();
}

}  // namespace velkaro
