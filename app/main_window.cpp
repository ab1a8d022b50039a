#include "main_window.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextDocument>
#include <QWindow>

#include "application.hpp"
#include "captioned_group_box.hpp"
#include "link_icon.hpp"
#include "links.hpp"
#include "numeral_box.hpp"
#include "numeral_picture.hpp"
#include "numerals_text.hpp"
#include "app/output_file.hpp"
#include "words/hints.hpp"
#include "glyphs/picture_file.hpp"
#include "reader.hpp"
#include "spell.hpp"
#include "text.hpp"

namespace velkaro {
namespace {

constexpr QSize kClientSize(292, 387);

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

// "output &base" as rich text with the "b" underlined.
QString UnderlinedAccelerator(const QString& caption) {
  const qsizetype at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.size()) return caption.toHtmlEscaped();
  return caption.left(at).toHtmlEscaped() + "<u>" + QString(caption[at + 1]).toHtmlEscaped() + "</u>" +
         caption.mid(at + 2).toHtmlEscaped();
}

bool IsMenuKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

bool IsArrowKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Up ||
         key.key() == Qt::Key_Down;
}


QString MailHint() { return TForm1::tr("send me an email"); }
QString WebHint() { return TForm1::tr("visit my web page"); }

template <typename Control>
Control* Placed(Control* control, const char* name, int left, int top, int width, int height) {
  control->setObjectName(name);
  control->setGeometry(left, top, width, height);
  return control;
}

}  // namespace

TForm1::TForm1(std::optional<SettingsLocation> iniPath, QWidget* parent)
    : QWidget(parent), choosePicturePath_([](QWidget* owner, const QString& suggested) {
        QFileDialog dialog(owner, tr("Save picture as"), suggested, tr("PNG pictures (*.png)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("png");
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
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

  GroupBox1 = Placed(new CaptionedGroupBox(tr(" input whole numbers base 10 "), this), "GroupBox1", 8, 8, 276, 273);
  edNumber = Placed(new QLineEdit(GroupBox1), "edNumber", 8, 19, 137, 21);
  // A field keeps all of a long paste: cutting it silently would change the result.
  constexpr int kLongestText = 1 << 24;
  edNumber->setMaxLength(kLongestText);
  // Captions that are Quenya words read the same in every language.
  cbShort = Placed(new QCheckBox(tr("&short 4, 5"), GroupBox1), "cbShort", 8, 43, 105, 17);
  cbToldo = Placed(new QCheckBox("tol&do (8)", GroupBox1), "cbToldo", 8, 59, 97, 17);
  cbQuaine = Placed(new QCheckBox("q&uainë (10)", GroupBox1), "cbQuaine", 8, 75, 97, 17);
  cbYunque = Placed(new QCheckBox("&yunquë (12)", GroupBox1), "cbYunque", 8, 91, 97, 17);
  cbAr = Placed(new QCheckBox("&ar", GroupBox1), "cbAr", 128, 51, 49, 17);
  cbHiFirst = Placed(new QCheckBox(tr("high numbers &first"), GroupBox1), "cbHiFirst", 128, 67, 137, 17);
  Panel1 = Placed(new QFrame(GroupBox1), "Panel1", 120, 83, 145, 37);
  Panel1->setFrameShape(QFrame::NoFrame);
  // Its letter is underlined as an accelerator, but the key is the window's own.
  const QString baseCaption = tr("output &base");
  baseKey_ = QKeySequence::mnemonic(baseCaption)[0].key();
  Label5 = Placed(new QLabel(UnderlinedAccelerator(baseCaption), Panel1), "Label5", 8, 4, 56, 17);
  Label5->setTextFormat(Qt::RichText);
  Label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);  // on the line of the "10" and "12" beside it
  Label2 = Placed(new QLabel("=", Panel1), "Label2", 11, 22, 6, 13);
  // The two result labels grow with their text, up to what is beside them.
  lbBase = Placed(new QLabel(Panel1), "lbBase", 27, 24, 118, 13);
  rb10 = Placed(new QRadioButton("10", Panel1), "rb10", 69, 4, 33, 17);
  rb12 = Placed(new QRadioButton("12", Panel1), "rb12", 108, 4, 33, 17);
  rb12->setChecked(true);
  UpdateBaseTabStop();
  btQuenya = Placed(new QPushButton(tr("&Quenya"), GroupBox1), "btQuenya", 192, 13, 75, 25);
  btCopy = Placed(new QPushButton(tr("&Copy"), GroupBox1), "btCopy", 192, 37, 75, 25);
  lbQuenya = Placed(new QLabel(GroupBox1), "lbQuenya", 10, 128, 255, 65);
  QFont bold = font;
  bold.setBold(true);
  bold.setPixelSize(13);
  lbQuenya->setFont(bold);
  lbQuenya->setWordWrap(true);
  lbQuenya->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbQuenya->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  lbQuenya->setFocusPolicy(Qt::StrongFocus);  // reached by Tab too, so that the keyboard can select
  cbDiacritics = Placed(new QCheckBox(tr("d&iacritics"), GroupBox1), "cbDiacritics", 9, 196, 64, 17);
  cbDiacritics->setChecked(true);
  imgNumber = Placed(new NumeralBox(GroupBox1), "imgNumber", 8, 216, 260, 49);
  imgNumber->setContextMenuPolicy(Qt::CustomContextMenu);
  imgNumber->setFocusPolicy(Qt::StrongFocus);
  imgNumber->setToolTip(tr("Right-click, or press the Menu key, for more"));
  numeralMenu = new QMenu(this);
  actCopyPicture = numeralMenu->addAction(tr("&Copy picture"));
  actSavePicture = numeralMenu->addAction(tr("&Save picture as…"));
  actCopyNumerals = numeralMenu->addAction(tr("Copy &numerals as text"));

  GroupBox2 =
      Placed(new CaptionedGroupBox(tr(" input number as words in quenya  "), this), "GroupBox2", 8, 288, 276, 73);
  edQuenya = Placed(new QLineEdit(GroupBox2), "edQuenya", 8, 16, 257, 21);
  edQuenya->setMaxLength(kLongestText);
  lbNumber = Placed(new QLabel(GroupBox2), "lbNumber", 8, 48, 182, 13);
  bold.setPixelSize(11);
  lbNumber->setFont(bold);
  btNumber = Placed(new QPushButton(tr("&Number"), GroupBox2), "btNumber", 192, 40, 75, 25);

  Label1 = Placed(new QLabel(tr("Quenya numbers in twelves"), this), "Label1", 7, 368, 140, 13);
  Image1 = Placed(new LinkIcon(":/icons/mail.png", MailHint(), this), "Image1", 245, 368, 16, 16);
  Image2 = Placed(new LinkIcon(":/icons/web.png", WebHint(), this), "Image2", 267, 368, 16, 16);

  // Names for screen readers: the edit fields after their group boxes, the icons after their hints.
  edNumber->setAccessibleName(GroupBox1->title().trimmed());
  edQuenya->setAccessibleName(GroupBox2->title().trimmed());
  Image1->setAccessibleName(Image1->toolTip());
  Image2->setAccessibleName(Image2->toolTip());
  Label5->setAccessibleName(QString(baseCaption).remove('&'));
  imgNumber->setAccessibleName(tr("Tengwar numerals"));

  // Tab order, within each parent as designed; the picture, the words and the icons after them.
  QWidget* order[] = {edNumber,     cbShort,   cbToldo,  cbQuaine, cbYunque, cbAr,   cbHiFirst, rb10,  rb12,
                      btQuenya,     btCopy,    lbQuenya, cbDiacritics, imgNumber, edQuenya, btNumber, Image1, Image2};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  for (QLabel* label : {Label5, Label2, lbBase, lbNumber, Label1}) label->setFocusPolicy(Qt::NoFocus);
  // Every control holds its own font, so that no style sheet or desktop font resizes it.
  for (QWidget* control : findChildren<QWidget*>()) {
    if (!control->testAttribute(Qt::WA_SetFont)) control->setFont(font);
  }
  Label5->resize(std::max(Label5->width(), Label5->sizeHint().width()), Label5->height());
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
      UpdateBaseTabStop();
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
  // The session's end saves as a close does; the session may still go on.
  connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TForm1::SaveState);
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

void TForm1::SaveState() {
  try {
    FormClose();
  } catch (const std::exception& failure) {
    VelkaroApplication::ReportFailure(failure);
  }
}

void TForm1::FormDestroy() { vocabulary_.reset(); }

void TForm1::ShowQuenya() {
  const bool base12 = rb12->isChecked();
  const std::string typed = Utf8(edNumber->text());
  const std::uint32_t n = NumberFieldValue(typed);
  RewriteField(edNumber, NumberFieldText(n));
  // Unreadable text shows as 0; the hint says why.
  edNumber->setToolTip(IntegerOfText(Trim(typed)) ? QString() : tr("not a whole number from −2147483648 to 2147483647"));
  const Spelling spelling =
      SpellNumber(n, base12 ? OutputBase::Duodecimal : OutputBase::Decimal, OptionsFromControls());
  lbBase->setText(Text(spelling.digits));
  const std::uint32_t base = base12 ? 12 : 10;
  lbBase->setToolTip(
      tr("%1 in base %2 = %3").arg(Text(spelling.digits)).arg(base).arg(Text(PlaceValues(spelling.digits, base))));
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
  imgNumber->setAccessibleDescription(tr("%1 in base %2, least significant digit first")
                                          .arg(Text(shownDigits_), rb12->isChecked() ? "12" : "10"));
}

void TForm1::CopyPicture() { QGuiApplication::clipboard()->setImage(imgNumber->Picture()); }

void TForm1::SavePicture() {
  const QString name = PictureFileName(shownDigits_, rb12->isChecked());
  QString path = choosePicturePath_(this, lastPictureFolder_.isEmpty() ? name : QDir(lastPictureFolder_).filePath(name));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += ".png";
  if (const auto reason = WriteOutputFile(path, PngBytes(imgNumber->Picture()))) {
    VelkaroApplication::ReportFailure(
        std::runtime_error(tr("Unable to write to %1: %2").arg(path, *reason).toStdString()));
  } else {
    lastPictureFolder_ = QFileInfo(path).absolutePath();
  }
}

void TForm1::CopyNumerals() {
  QGuiApplication::clipboard()->setText(Text(NumeralsText(shownDigits_, rb12->isChecked(), cbDiacritics->isChecked())));
}

void TForm1::ShowNumber() {
  const std::string typed = Utf8(edQuenya->text());
  const ReadResult result = ReadQuenya(typed, *vocabulary_);
  lbNumber->setText(ReadResultText(result));
  const std::string unknown = UnknownWordsList(typed, *vocabulary_);
  edQuenya->setToolTip(unknown.empty() ? QString() : tr("not recognised: %1").arg(Text(unknown)));
}

QString TForm1::ReadResultText(const ReadResult& result) {
  // As FormatReadResult writes it, in the window's language.
  if (result.sum == 0) return tr("not a number");
  if (result.errors > 0) return tr("%1 - %2 error(s)").arg(result.sum).arg(result.errors);
  return QString::number(result.sum);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Moving to a screen of another density redraws the numerals for it.
  connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::DrawShownNumber, Qt::UniqueConnection);
  if (imgNumber->Picture().devicePixelRatio() != PictureScale()) DrawShownNumber();
}

void TForm1::closeEvent(QCloseEvent* event) {
  SaveState();  // a failure is reported; the window closes all the same
  event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Alt+B belongs to the window, and no Alt combination types into a field.
    if (key->key() == baseKey_ && !key->isAutoRepeat()) {
      altBPressed_ = key->modifiers() == Qt::AltModifier && QGuiApplication::mouseButtons() == Qt::NoButton;
    }
    if (altBPressed_ && key->key() == baseKey_) return true;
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

void TForm1::OpenContextMenu(QWidget* focused) {
  // The fields and the picture have menus of their own; elsewhere the numerals' menu opens.
  if (focused != imgNumber && !qobject_cast<QLineEdit*>(focused)) {
    numeralMenu->popup(imgNumber->mapToGlobal(imgNumber->rect().center()));
    return;
  }
  const auto* field = qobject_cast<QLineEdit*>(focused);
  const QPoint at = field ? field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() : focused->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
  openingMenuFromKey_ = true;
  QCoreApplication::sendEvent(focused, &request);
  openingMenuFromKey_ = false;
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
  if (key->key() != baseKey_ || !altBPressed_) return false;
  if (key->isAutoRepeat()) return true;
  altBPressed_ = false;
  (rb10->isChecked() ? rb12 : rb10)->setChecked(true);
  return true;
}

void TForm1::Image1Click() { OpenLink(mailLink_); }

void TForm1::Image2Click() { OpenLink(webLink_); }

void TForm1::OpenLink(const Link& link) {
  if (link.url) {
    QDesktopServices::openUrl(*link.url);
  } else {
    VelkaroApplication::ReportFailure(std::runtime_error(tr("The link was not opened: %1.").arg(link.refusal).toStdString()));
  }
}

void TForm1::ShowLinks() {
  const auto show = [](LinkIcon* icon, const QString& hint, const Link& link) {
    // Rich text with the address escaped: the address comes from the settings file.
    icon->setToolTip(link.url ? hint : Qt::convertFromPlainText(tr("%1 (not opened: %2)").arg(hint, link.refusal), Qt::WhiteSpaceNormal));
    icon->setAccessibleDescription(link.refusal);
  };
  show(Image1, MailHint(), mailLink_);
  show(Image2, WebHint(), webLink_);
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
  mailLink_ = MailLink(s.ProgEmail);
  webLink_ = WebLink(s.ProgUrl);
  ShowLinks();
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

void TForm1::UpdateBaseTabStop() {
  // Tab reaches the pair of base buttons at the checked one; the arrows move between them.
  for (QRadioButton* base : {rb10, rb12}) base->setFocusPolicy(base->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void TForm1::FocusIfReady(QWidget* control) {
  if (ready_) control->setFocus();
}

}  // namespace velkaro
