#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "app/application.hpp"
#include "app/link_icon.hpp"
#include "app/links.hpp"
#include "app/main_window.hpp"
#include "app/numeral_box.hpp"
#include "glyphs/numeral_picture.hpp"
#include "glyphs/numerals_text.hpp"
#include "words/spell_number.hpp"
#include "words/text.hpp"

namespace velkaro {
namespace {

QStringList gReported;  // what the application reported, in this test program

class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;
  Q_INVOKABLE void Open(const QUrl& url) { opened.append(url); }
};

class Window : public testing::Test {
 protected:
  void SetUp() override {
    gReported.clear();
    for (const char* scheme : {"mailto", "http", "https", "file"}) {
      QDesktopServices::setUrlHandler(scheme, &recorder_, "Open");
    }
  }
  void TearDown() override {
    for (const char* scheme : {"mailto", "http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
  }

  SettingsLocation Location() const { return {dir_.filePath("velkaro.ini"), {}}; }

  void PutSettings(const QByteArray& text) const {
    QFile file(Location().path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QByteArray SavedSettings() const {
    QFile file(Location().path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  std::unique_ptr<MainWindow> Open() const {
    auto form = std::make_unique<MainWindow>(Location());
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return form;
  }

  // Through the window, as the keyboard sends it: accelerators see it too.
  static void PressInWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }

  static void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // Every caption, and the widths they must keep to.
  static void ExpectCaptionsFit(const MainWindow& form) {
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
      const QString caption = QString(button->text()).remove('&');
      const int indicator = qobject_cast<const QPushButton*>(button) ? 8 : 20;
      EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + indicator, button->width())
          << button->objectName().toStdString() << ": " << caption.toStdString();
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      if (label->textFormat() == Qt::RichText || label->wordWrap() || label->pixmap().isNull() == false) continue;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(QString(label->text()).remove('&')), label->width())
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    EXPECT_LE(form.outputBaseLabel->sizeHint().width(), form.outputBaseLabel->width());
    EXPECT_LE(form.outputBaseLabel->geometry().right(), form.rb10->geometry().left());
    EXPECT_LE(form.outputBaseLabel->sizeHint().height(), form.outputBaseLabel->height());  // the underline too
    for (const QGroupBox* box : form.findChildren<QGroupBox*>()) {
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 16, box->width()) << box->title().toStdString();
    }
    for (const QAction* action : form.numeralMenu->actions()) EXPECT_FALSE(action->text().isEmpty());
  }

  // "output &base" as the window's language writes it.
  static QString BaseCaption() { return MainWindow::tr("output &base"); }

  static void ExpectUniqueAccelerators(const MainWindow& form) {
    const auto expectUnique = [](const QStringList& captions) {
      QSet<QKeyCombination> seen;
      for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        ASSERT_FALSE(key.isEmpty()) << caption.toStdString();
        EXPECT_FALSE(seen.contains(key[0])) << caption.toStdString();
        seen.insert(key[0]);
      }
    };
    QStringList window{BaseCaption()};
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
      if (button->text().contains('&')) window << button->text();
    }
    expectUnique(window);
    QStringList menu;
    for (const QAction* action : form.numeralMenu->actions()) menu << action->text();
    expectUnique(menu);
  }

  static QStringList SomeCaptions(const MainWindow& form) {
    return {form.numberGroup->title(), form.btCopy->text(), form.footerLabel->text(), form.imgNumber->toolTip()};
  }

  QTemporaryDir dir_;
  UrlRecorder recorder_;
};

TEST_F(Window, StartsWithTheDefaultsWhenThereIsNoSettingsFile) {
  const auto form = Open();
  EXPECT_EQ(form->windowTitle(), " Velkaro " VELKARO_VERSION);
  EXPECT_EQ(form->size(), QSize(292, 387));
  EXPECT_EQ(form->edNumber->text(), "1");
  EXPECT_EQ(form->lbBase->text(), "1");
  EXPECT_EQ(form->lbQuenya->text(), "minë");
  EXPECT_EQ(form->edQuenya->text(), "minë");
  EXPECT_EQ(form->lbNumber->text(), "1");
  EXPECT_TRUE(form->rb12->isChecked());
  EXPECT_TRUE(form->cbDiacritics->isChecked());
  EXPECT_EQ(form->imgNumber->Picture(), NumeralPicture("1", true, true));
  EXPECT_EQ(QApplication::focusWidget(), form->edNumber);
}

TEST_F(Window, SpellsATypedNumberInEitherBase) {
  const auto form = Open();
  Type(form->edNumber, "2023");
  EXPECT_EQ(form->lbBase->text(), "1207");
  EXPECT_EQ(form->lbQuenya->text(), "otso attatuxa mencë");
  EXPECT_EQ(form->ShownDigits(), "1207");
  EXPECT_EQ(form->imgNumber->Picture(), NumeralPicture("1207", true, true));
  QTest::mouseClick(form->rb10, Qt::LeftButton);
  EXPECT_EQ(form->lbBase->text(), "2023");
  EXPECT_EQ(form->lbQuenya->text(), "neldë attacainen atta-10^3");
  EXPECT_EQ(form->imgNumber->Picture(), NumeralPicture("2023", false, true));
  QTest::mouseClick(form->cbDiacritics, Qt::LeftButton);
  EXPECT_EQ(form->imgNumber->Picture(), NumeralPicture("2023", false, false));
}

TEST_F(Window, NormalisesTheNumberField) {
  const auto form = Open();
  const std::pair<const char*, const char*> cases[] = {
      {"007", "7"},         {"abc", "0"},          {"-5", "5"}, {"$1F", "31"}, {"99999999999", "0"},
      {"-2147483648", "-2147483648"}, {"$80000000", "-2147483648"}};  // no positive 32-bit counterpart
  for (const auto& [typed, shown] : cases) {
    Type(form->edNumber, typed);
    EXPECT_EQ(form->edNumber->text(), shown) << typed;
  }
  Type(form->edNumber, "99999999999");
  EXPECT_EQ(form->lbQuenya->text(), "úqua");
  EXPECT_EQ(form->lbBase->text(), "0");
  EXPECT_EQ(QApplication::focusWidget(), form->edNumber);  // Enter keeps the focus
}

TEST_F(Window, TheLowestNumberStaysItselfThroughEveryActionAndARestart) {
  QString spelled;
  {
    const auto form = Open();
    Type(form->edNumber, "-2147483648");
    spelled = form->lbQuenya->text();
    EXPECT_NE(spelled, "úqua");
    QTest::keyClick(form->edNumber, Qt::Key_Return);
    QTest::mouseClick(form->cbToldo, Qt::LeftButton);
    QTest::mouseClick(form->cbToldo, Qt::LeftButton);
    PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier);
    PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier);
    QTest::mouseClick(form->btQuenya, Qt::LeftButton);
    EXPECT_EQ(form->lbQuenya->text(), spelled);
    EXPECT_EQ(form->ShownDigits(), DigitsInBase(2147483648u, OutputBase::Duodecimal));
    form->close();
  }
  EXPECT_TRUE(SavedSettings().contains("\nDecimalNumber=-2147483648\n"));
  const auto form = Open();
  EXPECT_EQ(form->edNumber->text(), "-2147483648");
  EXPECT_EQ(form->lbQuenya->text(), spelled);
}

TEST_F(Window, OptionClicksRecomputeAndReturnTheFocusToTheNumber) {
  const auto form = Open();
  Type(form->edNumber, "140");
  QCheckBox* const options[] = {form->cbShort, form->cbToldo, form->cbQuaine, form->cbYunque,
                                form->cbAr,    form->cbHiFirst, form->cbDiacritics};
  for (QCheckBox* option : options) {
    QTest::mouseClick(option, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form->edNumber) << option->objectName().toStdString();
  }
  EXPECT_EQ(form->lbQuenya->text(), "minqueyunquë ar toldo");
  PressInWindow(form.get(), Qt::Key_D, Qt::AltModifier);  // the accelerator of "tol&do (8)"
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form->cbToldo->isChecked(); }));  // buttons animate the click
  EXPECT_EQ(form->lbQuenya->text(), "minqueyunquë ar tolto");
  EXPECT_EQ(QApplication::focusWidget(), form->edNumber);
}

TEST_F(Window, AltBTogglesTheBaseAndNothingElseDoes) {
  const auto form = Open();
  Type(form->edNumber, "25");
  PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(form->rb10->isChecked());
  EXPECT_EQ(form->lbBase->text(), "25");
  EXPECT_EQ(form->lbQuenya->text(), "lempë attacainen");
  PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(form->rb12->isChecked());
  EXPECT_EQ(form->lbQuenya->text(), "minë attarasta");
  PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier);
  PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_TRUE(form->rb12->isChecked());
  // Letting go of Alt before B still counts; pressing B alone does not.
  QTest::keyPress(form->windowHandle(), Qt::Key_B, Qt::AltModifier);
  QTest::keyRelease(form->windowHandle(), Qt::Key_B, Qt::NoModifier);
  EXPECT_TRUE(form->rb10->isChecked());
  QTest::keyPress(form->windowHandle(), Qt::Key_B, Qt::NoModifier);
  QTest::keyRelease(form->windowHandle(), Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(form->rb10->isChecked());
  form->rb12->setChecked(true);
  form->edNumber->setText("25");
  EXPECT_EQ(form->edNumber->text(), "25");
}

TEST_F(Window, TabVisitsEveryControlOnceAndEntersTheBasesAtTheCheckedOne) {
  const auto form = Open();
  const std::vector<QWidget*> expected = {form->cbShort,   form->cbToldo,      form->cbQuaine,  form->cbYunque,
                                          form->cbAr,      form->cbHiFirst,    form->rb12,      form->btQuenya,
                                          form->btCopy,    form->lbQuenya,     form->cbDiacritics, form->imgNumber,
                                          form->edQuenya,  form->btNumber,     form->mailIcon,    form->webIcon,
                                          form->edNumber};
  std::vector<QWidget*> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);
  EXPECT_TRUE(form->rb12->isChecked());  // visiting changed nothing
  QTest::mouseClick(form->rb10, Qt::LeftButton);
  form->cbHiFirst->setFocus();
  QTest::keyClick(form->cbHiFirst, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->rb10);
  QTest::keyClick(form->rb10, Qt::Key_Right);  // the arrows move between the bases
  EXPECT_TRUE(form->rb12->isChecked());
  EXPECT_EQ(form->lbBase->text(), "1");
}

TEST_F(Window, EnterAndSpacePressAFocusedButtonOrIcon) {
  PutSettings("[Settings]\nprogEmail=elf@example.com\n");
  const auto form = Open();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    QGuiApplication::clipboard()->clear();
    form->edNumber->setText("2023");  // typed, not yet converted
    form->btQuenya->setFocus();
    QTest::keyClick(form->btQuenya, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->lbQuenya->text() == "otso attatuxa mencë"; }));
    form->btCopy->setFocus();
    QTest::keyClick(form->btCopy, key);
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "otso attatuxa mencë"; }));
    form->edQuenya->setText("tuxa");
    form->btNumber->setFocus();
    QTest::keyClick(form->btNumber, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->lbNumber->text() == "144"; }));
    form->mailIcon->setFocus();
    QTest::keyClick(form->mailIcon, key);
    form->edNumber->setText("1");
    form->btQuenya->click();
  }
  EXPECT_EQ(recorder_.opened.size(), 3);
  EXPECT_EQ(recorder_.opened.value(0), QUrl("mailto:elf@example.com"));
}

TEST_F(Window, TheMenuKeyOpensTheMenuOfWhatHasTheFocus) {
  const auto form = Open();
  for (const QKeyCombination key : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    form->imgNumber->setFocus();
    QTest::keyClick(form->imgNumber, key.key(), key.keyboardModifiers());
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->numeralMenu->isVisible(); }));
    form->numeralMenu->hide();
    // A field opens its own edit menu, which runs until it is closed.
    QWidget* opened = nullptr;
    QTimer::singleShot(50, [&] {
      opened = QApplication::activePopupWidget();
      if (opened) opened->close();
    });
    form->edNumber->setFocus();
    QTest::keyClick(form->edNumber, key.key(), key.keyboardModifiers());
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened != nullptr; }));
    EXPECT_NE(opened, form->numeralMenu);
    EXPECT_FALSE(form->numeralMenu->isVisible());
  }
}

TEST_F(Window, ThePictureAndTheIconsShowWhenTheyHaveTheFocus) {
  const auto form = Open();
  const std::pair<QWidget*, QWidget*> before[] = {{form->cbDiacritics, form->imgNumber}, {form->btNumber, form->mailIcon}};
  for (const auto& [previous, control] : before) {
    previous->setFocus();
    const QImage unfocused = control->grab().toImage();
    QTest::keyClick(previous, Qt::Key_Tab);  // styles draw the frame after a move by keyboard
    ASSERT_EQ(QApplication::focusWidget(), control);
    EXPECT_NE(control->grab().toImage(), unfocused) << control->objectName().toStdString();
  }
}

TEST_F(Window, UndoBringsBackWhatWasTypedBeforeTheFieldWasRewritten) {
  const auto form = Open();
  Type(form->edNumber, "$1F");
  EXPECT_EQ(form->edNumber->text(), "31");
  QTest::keyClick(form->edNumber, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(form->edNumber->text(), "$1F");
}

TEST_F(Window, TheWordsCanBeSelectedWithoutMovingTheFocusOfTheFlows) {
  const auto form = Open();
  Type(form->edNumber, "2023");
  form->lbQuenya->setFocus();
  QTest::keyClick(form->lbQuenya, Qt::Key_Home);
  for (int i = 0; i < 4; ++i) QTest::keyClick(form->lbQuenya, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(form->lbQuenya->selectedText(), "otso");
  QTest::mouseClick(form->cbAr, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), form->edNumber);
}

TEST_F(Window, HintsExplainTheDigitsTheUnknownWordsAndUnreadableNumbers) {
  const auto form = Open();
  const std::tuple<const char*, bool, const char*> digits[] = {
      {"2023", true, "1207 in base 12 = 1×1728 + 2×144 + 0×12 + 7"},
      {"2023", false, "2023 in base 10 = 2×1000 + 0×100 + 2×10 + 3"},
      {"100000", true, "49a54 in base 12 = 4×12⁴ + 9×12³ + 10×12² + 5×12 + 4"},
      {"0", true, "0 in base 12 = 0"},
  };
  for (const auto& [typed, base12, hint] : digits) {
    (base12 ? form->rb12 : form->rb10)->setChecked(true);
    Type(form->edNumber, typed);
    EXPECT_EQ(form->lbBase->toolTip(), QString::fromUtf8(hint));
  }
  for (const char* unreadable : {"99999999999", "12abc"}) {
    Type(form->edNumber, unreadable);
    EXPECT_EQ(form->edNumber->text(), "0");
    EXPECT_EQ(form->edNumber->toolTip(), "not a whole number from −2147483648 to 2147483647") << unreadable;
  }
  Type(form->edNumber, "12");
  EXPECT_EQ(form->edNumber->toolTip(), "");
  form->edQuenya->setText("nertë cainen foo bar");
  QTest::keyClick(form->edQuenya, Qt::Key_Return);
  EXPECT_EQ(form->edQuenya->toolTip(), "not recognised: foo, bar");
  Type(form->edQuenya, QString("foo ").repeated(20));
  EXPECT_EQ(form->edQuenya->toolTip(), "not recognised: foo, foo, foo, foo, foo, foo, foo, foo, …");
  Type(form->edQuenya, "tuxa");
  EXPECT_EQ(form->edQuenya->toolTip(), "");
  EXPECT_TRUE(form->imgNumber->toolTip().contains("Menu key"));
}

// A dark desktop: the Fusion style with a dark palette and a style sheet that sets only colours.
TEST_F(Window, ADarkDesktopKeepsEveryCaptionReadableAndInPlace) {
  const QPalette light = QApplication::palette();
  const QString style = QApplication::style()->name();  // setStyle deletes the style in use
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
  dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
  std::unique_ptr<MainWindow> forms[2];
  forms[0] = Open();  // open before the change, and so following it
  QApplication::setPalette(dark);
  qApp->setStyleSheet("QCheckBox, QRadioButton, QPushButton, QLabel { color: #eeeeee; }");
  forms[1] = Open();
  for (const auto& form : forms) {
    ExpectCaptionsFit(*form);
    for (const QWidget* control : form->findChildren<QWidget*>()) {
      EXPECT_LE(QFontInfo(control->font()).pixelSize(), 13) << control->objectName().toStdString();
    }
    // The caption of the first group box is drawn light on dark.
    const QImage caption = form->numberGroup->grab(QRect(8, 0, 100, form->numberGroup->fontMetrics().height())).toImage();
    int lightPixels = 0;
    for (int y = 0; y < caption.height(); ++y) {
      for (int x = 0; x < caption.width(); ++x) lightPixels += qGray(caption.pixel(x, y)) > 0xa0;
    }
    EXPECT_GT(lightPixels, 20);
    EXPECT_EQ(qGray(caption.pixel(0, 0)), qGray(dark.color(QPalette::Window).rgb()));
  }
  qApp->setStyleSheet({});
  QApplication::setPalette(light);
  QApplication::setStyle(style);
}

// Run again by ctest on a system without Liberation Sans; here it checks the font in use.
TEST_F(Window, WithoutTheWindowsFontTheCaptionsStillFit) {
  const auto form = Open();
  const bool withoutLiberation = qEnvironmentVariable("FONTCONFIG_FILE").endsWith("without-liberation.conf");
  EXPECT_EQ(QFontInfo(form->cbShort->font()).family() != "Liberation Sans", withoutLiberation)
      << QFontInfo(form->cbShort->font()).family().toStdString();
  ExpectCaptionsFit(*form);
}

TEST_F(Window, CopyPutsTheWordsOnTheClipboard) {
  const auto form = Open();
  Type(form->edNumber, "0");
  QTest::mouseClick(form->btCopy, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "úqua");
  Type(form->edNumber, "2023");
  PressInWindow(form.get(), Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "otso attatuxa mencë"; }));
  EXPECT_EQ(QApplication::focusWidget(), form->edNumber);
}

TEST_F(Window, ReadsTypedWords) {
  const auto form = Open();
  form->edQuenya->setFocus();
  form->edQuenya->setText("nertë cainen foo bar");
  QTest::keyClick(form->edQuenya, Qt::Key_Return);
  EXPECT_EQ(form->lbNumber->text(), "19 - 2 error(s)");
  EXPECT_EQ(QApplication::focusWidget(), form->edQuenya);
  form->edQuenya->setText("attamencë tuxa nertë");
  form->edNumber->setFocus();
  QTest::mouseClick(form->btNumber, Qt::LeftButton);
  EXPECT_EQ(form->lbNumber->text(), "3609");
  EXPECT_EQ(QApplication::focusWidget(), form->edQuenya);
  EXPECT_EQ(form->edQuenya->text(), "attamencë tuxa nertë");  // never rewritten
}

TEST_F(Window, SettingsAreSavedOnCloseAndComeBack) {
  PutSettings("; kept\n[Settings]\nprogURL=https://example.com/\n");
  {
    const auto form = Open();
    Type(form->edNumber, "2023");
    QTest::mouseClick(form->cbYunque, Qt::LeftButton);
    QTest::mouseClick(form->rb10, Qt::LeftButton);
    form->edQuenya->setText("  tuxa  ");
    form->edNumber->setText("not a number");  // edited after the last conversion
    form->close();
  }
  EXPECT_EQ(SavedSettings(),
            "; kept\n[Settings]\nprogURL=https://example.com/\nDecimalNumber=1\nShort34=0\nToldo=0\nQuaine=0\n"
            "Yunque=1\nAr=0\nHiFirst=0\nQuenyaNumber=tuxa\nBase12=0\nDiacritics=1\n");
  PutSettings("[Settings]\nDecimalNumber=-25\nToldo=1\nBase12=0\nDiacritics=0\nQuenyaNumber=atta, atta\n");
  const auto form = Open();
  EXPECT_EQ(form->edNumber->text(), "25");
  EXPECT_TRUE(form->cbToldo->isChecked());
  EXPECT_TRUE(form->rb10->isChecked());
  EXPECT_FALSE(form->cbDiacritics->isChecked());
  EXPECT_EQ(form->lbQuenya->text(), "lempë attacainen");
  EXPECT_EQ(form->lbNumber->text(), "4");
  EXPECT_EQ(form->imgNumber->Picture(), NumeralPicture("25", false, false));
}

// What the session manager's save request does, without a session manager:
// the window never looks at the manager it is handed.
void RequestSessionSave() {
  const QMetaMethod request = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
  int unusedManager = 0;
  void* arguments[] = {nullptr, &unusedManager};
  QMetaObject::activate(qGuiApp, request.enclosingMetaObject(),
                        request.methodIndex() - request.enclosingMetaObject()->methodOffset(), arguments);
}

TEST_F(Window, TheSessionsEndSavesAsAClose) {
  const auto form = Open();
  Type(form->edNumber, "2023");
  QTest::mouseClick(form->cbAr, Qt::LeftButton);
  RequestSessionSave();
  EXPECT_TRUE(SavedSettings().contains("\nDecimalNumber=2023\n"));
  EXPECT_TRUE(SavedSettings().contains("\nAr=1\n"));
  EXPECT_TRUE(form->isVisible());  // the session may yet be cancelled
  Type(form->edNumber, "12");
  form->close();
  EXPECT_TRUE(SavedSettings().contains("\nDecimalNumber=12\n"));
  EXPECT_EQ(gReported, QStringList());
}

TEST_F(Window, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowCloses) {
  ASSERT_TRUE(QDir().mkpath(Location().path));
  const auto form = Open();
  form->close();
  ASSERT_EQ(gReported.size(), 1);
  EXPECT_EQ(gReported.front().toStdString(), ("Unable to write to " + Location().path + ": Is a directory").toStdString());
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Window, LinksOpenTheConfiguredAddressesOrTheDefaults) {
  struct Case {
    QByteArray settings;
    QList<QUrl> opened;  // by the mail icon, then the web icon
  };
  const Case cases[] = {
      {"progURL=https://example.com/quenya?x=1\nprogEmail=elf@example.com\n",
       {QUrl("mailto:elf@example.com"), QUrl("https://example.com/quenya?x=1")}},
      {"progEmail=mailto:elf@example.com\n", {QUrl("mailto:elf@example.com"), QUrl("https://velkaro.example.org/")}},
      {"", {QUrl("mailto:velkaro@example.org"), QUrl("https://velkaro.example.org/")}},
  };
  for (const Case& c : cases) {
    recorder_.opened.clear();
    PutSettings("[Settings]\n" + c.settings);
    const auto form = Open();
    QTest::mouseClick(form->mailIcon, Qt::LeftButton);
    QTest::mouseClick(form->webIcon, Qt::LeftButton);
    EXPECT_EQ(recorder_.opened, c.opened) << c.settings.toStdString();
    EXPECT_EQ(form->mailIcon->toolTip(), "send me an email");
    EXPECT_EQ(form->webIcon->toolTip(), "visit my web page");
    EXPECT_EQ(form->webIcon->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(gReported, QStringList());
  }
}

TEST_F(Window, UnsafeLinksAreNotOpenedAndTheIconsSayWhy) {
  const char* const cases[] = {
      "progURL=file:///etc/passwd\nprogEmail=elf@example.com?attach=/etc/passwd\n",
      "progURL=javascript:alert(1)\nprogEmail=elf@example.com%0Abcc:all@example.com\n",
      "progURL=/usr/bin/xterm\nprogEmail=no-at-sign\n",
      "progURL=https://\nprogEmail=a@b@c\n",
      "progURL=<b>x</b>\nprogEmail=@example.com\n",
  };
  for (const char* settings : cases) {
    gReported.clear();
    PutSettings(QByteArray("[Settings]\n") + settings);
    const auto form = Open();
    EXPECT_TRUE(form->mailIcon->toolTip().contains("not opened")) << settings;
    EXPECT_TRUE(form->webIcon->toolTip().contains("not opened: “")) << settings;
    EXPECT_FALSE(form->webIcon->toolTip().contains("<b>")) << settings;  // the address is shown, not rendered
    QTest::mouseClick(form->mailIcon, Qt::LeftButton);
    QTest::mouseClick(form->webIcon, Qt::LeftButton);
    ASSERT_EQ(gReported.size(), 2) << settings;
    EXPECT_TRUE(gReported[0].startsWith("The link was not opened: “")) << gReported[0].toStdString();
    EXPECT_TRUE(gReported[0].endsWith("is not a plain mail address.")) << gReported[0].toStdString();
    EXPECT_TRUE(gReported[1].endsWith("is not an http or https address.")) << gReported[1].toStdString();
  }
  EXPECT_EQ(recorder_.opened, QList<QUrl>());
}

TEST_F(Window, ALinkOpensOnlyWhenTheButtonComesUpOnItsIcon) {
  const auto form = Open();
  const QPoint outside = form->mailIcon->rect().bottomRight() + QPoint(4, 4);
  for (LinkIcon* icon : {form->mailIcon, form->webIcon}) {
    QTest::mousePress(icon, Qt::LeftButton, {}, icon->rect().center());
    QTest::mouseRelease(icon, Qt::LeftButton, {}, outside);  // dragged away before letting go
  }
  EXPECT_EQ(recorder_.opened, QList<QUrl>());
  QTest::mouseClick(form->webIcon, Qt::LeftButton);
  EXPECT_EQ(recorder_.opened, QList<QUrl>{QUrl("https://velkaro.example.org/")});
}

TEST_F(Window, AltCombinationsTypeNothingIntoTheFields) {
  const auto form = Open();
  for (QLineEdit* field : {form->edNumber, form->edQuenya}) {
    field->setFocus();
    const QString before = field->text();
    for (const Qt::Key key : {Qt::Key_K, Qt::Key_7, Qt::Key_Space, Qt::Key_Minus}) {
      for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
        QTest::keyClick(field, key, modifiers);
        EXPECT_EQ(field->text(), before) << field->objectName().toStdString() << " " << key;
      }
    }
  }
}

// An event handler that fails as an unexpected exception would.
class FailingReceiver : public QObject {
 public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("the handler failed");
    return QObject::event(event);
  }
};

TEST_F(Window, AFailureInAnEventHandlerIsReportedAndTheProgramGoesOn) {
  FailingReceiver receiver;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&receiver, &event);
  EXPECT_EQ(gReported, QStringList{"the handler failed"});
}

TEST(Links, OnlyPlainMailAddressesAndWebPagesAreOpened) {
  const std::pair<const char*, const char*> mail[] = {
      {"elf@example.com", "mailto:elf@example.com"},
      {"mailto:elf@example.com", "mailto:elf@example.com"},
      {"MailTo:elf@example.com", "mailto:elf@example.com"},
      {"élf@example.com", "mailto:%C3%A9lf@example.com"},
      {"@example.com", nullptr},
      {"elf@", nullptr},
      {"mailto:@example.com", nullptr},
      {"mailto:elf@", nullptr},
      {"mailto:", nullptr},
      {"mailto:mailto:elf@example.com", nullptr},
      {"", nullptr},
      {"elf@example.com?cc=all@example.com", nullptr},
  };
  for (const auto& [address, url] : mail) {
    const Link link = MailLink(address);
    EXPECT_EQ(link.url, url ? std::optional(QUrl(url)) : std::nullopt) << address;
    EXPECT_EQ(link.refusal.isEmpty(), url != nullptr) << address;
  }
  const std::pair<const char*, bool> web[] = {
      {"https://example.com/", true}, {"http://example.com/x?y=1", true}, {"ftp://example.com/", false},
      {"https://", false},            {"example.com", false},             {"", false},
  };
  for (const auto& [address, opened] : web) {
    const Link link = WebLink(address);
    EXPECT_EQ(link.url.has_value(), opened) << address;
    EXPECT_EQ(link.refusal.isEmpty(), opened) << address;
  }
}

TEST_F(Window, TheNumeralMenuCopiesAndSavesWhatIsShown) {
  const auto form = Open();
  Type(form->edNumber, "2023");
  form->actCopyPicture->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            NumeralPicture("1207", true, true));
  form->actCopyNumerals->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(NumeralsText("1207", true, true)));

  QString offered;
  QString answer = dir_.filePath("numerals.png");
  form->SetPicturePathChooser([&](QWidget*, const QString& suggested) {
    offered = suggested;
    return answer;
  });
  form->actSavePicture->trigger();
  EXPECT_EQ(offered, "velkaro-1207-base12.png");
  EXPECT_EQ(QImage(answer).convertToFormat(QImage::Format_RGB32), NumeralPicture("1207", true, true));

  QTest::mouseClick(form->rb10, Qt::LeftButton);
  answer = dir_.filePath("typed without an extension");
  form->actSavePicture->trigger();
  EXPECT_EQ(offered, dir_.filePath("velkaro-2023-base10.png"));  // where the last picture went
  EXPECT_EQ(QImage(answer + ".png").convertToFormat(QImage::Format_RGB32), NumeralPicture("2023", false, true));
  EXPECT_FALSE(QFile::exists(answer));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("elsewhere"));
  answer = dir_.filePath("elsewhere/numerals.picture");
  form->actSavePicture->trigger();
  EXPECT_TRUE(QFile::exists(answer));  // an extension of the user's own is kept
  form->actSavePicture->trigger();
  EXPECT_EQ(offered, dir_.filePath("elsewhere/velkaro-2023-base10.png"));
  answer = dir_.filePath("missing/numerals.png");
  form->actSavePicture->trigger();
  ASSERT_EQ(gReported.size(), 1);
  EXPECT_TRUE(gReported.front().startsWith("Unable to write to " + answer + ": "));
  answer.clear();  // cancelled
  form->actSavePicture->trigger();
  EXPECT_EQ(gReported.size(), 1);
  EXPECT_EQ(offered, dir_.filePath("elsewhere/velkaro-2023-base10.png"));  // a failed save moves nothing
}

TEST_F(Window, TheNumeralMenuOpensOnARightClickAndOnTheMenuKey) {
  const auto form = Open();
  const QPoint inPicture = form->imgNumber->mapTo(form.get(), QPoint(20, 20));
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, inPicture);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->numeralMenu->isVisible(); }));
  form->numeralMenu->hide();
  PressInWindow(form.get(), Qt::Key_Menu, {});
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->numeralMenu->isVisible(); }));
  EXPECT_EQ(form->numeralMenu->actions().size(), 3);
  form->numeralMenu->hide();
}

TEST_F(Window, EveryControlHasAnAccessibleName) {
  const auto form = Open();
  Type(form->edNumber, "2023");
  auto name = [](QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  };
  EXPECT_EQ(name(form->edNumber), "input whole numbers base 10");
  EXPECT_EQ(name(form->edQuenya), "input number as words in quenya");
  EXPECT_EQ(name(form->cbShort), "short 4, 5");
  EXPECT_EQ(name(form->btQuenya), "Quenya");
  EXPECT_EQ(name(form->mailIcon), "send me an email");
  EXPECT_EQ(name(form->webIcon), "visit my web page");
  EXPECT_EQ(name(form->lbBase), "1207");
  EXPECT_EQ(name(form->lbQuenya), "otso attatuxa mencë");
  EXPECT_EQ(name(form->lbNumber), "1");
  EXPECT_EQ(name(form->imgNumber), "Tengwar numerals");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(form->imgNumber)->text(QAccessible::Description),
            "1207 in base 12, least significant digit first");
  for (QWidget* control : form->findChildren<QWidget*>()) {
    if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus) continue;
    EXPECT_FALSE(name(control).isEmpty()) << control->objectName().toStdString();
  }
}

TEST_F(Window, AMegabytePasteIsAnsweredInFull) {
  const auto form = Open();
  form->edNumber->setText(QString(1 << 20, QChar('7')));
  QTest::keyClick(form->edNumber, Qt::Key_Return);
  EXPECT_EQ(form->edNumber->text(), "0");
  EXPECT_EQ(form->lbQuenya->text(), "úqua");
  const int repeats = (1 << 20) / 10;  // "nertë foo " is ten characters
  form->edQuenya->setText(QString("nertë foo ").repeated(repeats));
  QTest::keyClick(form->edQuenya, Qt::Key_Return);
  EXPECT_EQ(form->lbNumber->text(), QStringLiteral("%1 - %2 error(s)").arg(9 * repeats).arg(repeats));
}

TEST_F(Window, StaysConsistentUnderAThousandPresses) {
  const auto form = Open();
  form->edNumber->setText("2023");
  for (int i = 0; i < 1000; ++i) QTest::keyClick(form->edNumber, Qt::Key_Return);
  EXPECT_EQ(form->lbQuenya->text(), "otso attatuxa mencë");
  QCheckBox* const options[] = {form->cbShort, form->cbToldo, form->cbQuaine, form->cbYunque,
                                form->cbAr,    form->cbHiFirst, form->cbDiacritics};
  for (int i = 0; i < 1000; ++i) {
    for (QCheckBox* option : options) option->toggle();
    (i % 2 == 0 ? form->rb10 : form->rb12)->setChecked(true);
  }
  EXPECT_TRUE(form->rb12->isChecked());
  EXPECT_FALSE(form->cbToldo->isChecked());
  EXPECT_EQ(form->lbBase->text(), "1207");
  EXPECT_EQ(form->lbQuenya->text(), "otso attatuxa mencë");
  EXPECT_EQ(form->imgNumber->Picture(), NumeralPicture("1207", true, true));
}

TEST_F(Window, HostileSettingsFilesGiveTheDefaultsAndAreKeptOnClose) {
  QByteArray garbage(1 << 16, '\0');
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) >> 3);
  const QByteArray cases[] = {garbage, QByteArray("\0\0[Settings]\0Toldo=1", 20), QByteArray(10 << 20, '=')};
  for (const QByteArray& bytes : cases) {
    PutSettings(bytes);
    {
      const auto form = Open();
      EXPECT_EQ(form->edNumber->text(), "1");
      EXPECT_FALSE(form->cbToldo->isChecked());
      EXPECT_EQ(form->lbQuenya->text(), "minë");
      form->close();
    }
    EXPECT_EQ(gReported, QStringList());
    const QByteArray saved = SavedSettings();
    if (IsValidUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
      EXPECT_TRUE(saved.startsWith(bytes));
    }
    EXPECT_TRUE(saved.contains("DecimalNumber=1"));
  }
}

TEST_F(Window, ControlsSitWhereDesignedAndTheirCaptionsFit) {
  const auto form = Open();
  EXPECT_EQ(form->edNumber->geometry(), QRect(8, 19, 137, 21));
  EXPECT_EQ(form->edNumber->parentWidget(), form->numberGroup);
  EXPECT_EQ(form->rb12->geometry(), QRect(108, 4, 33, 17));
  EXPECT_EQ(form->rb12->parentWidget(), form->basePanel);
  // "output base" reads on the line of "10" and "12".
  EXPECT_EQ(form->outputBaseLabel->geometry().center().y(), form->rb10->geometry().center().y());
  EXPECT_EQ(form->outputBaseLabel->height(), form->rb10->height());
  EXPECT_TRUE(form->outputBaseLabel->alignment() & Qt::AlignVCenter);
  EXPECT_EQ(form->imgNumber->geometry(), QRect(8, 216, 260, 49));
  EXPECT_EQ(form->webIcon->geometry(), QRect(267, 368, 16, 16));
  EXPECT_EQ(form->mailIcon->pixmap().size(), QSize(16, 16));
  EXPECT_EQ(form->webIcon->pixmap().size(), QSize(16, 16));
  EXPECT_FALSE(form->windowIcon().isNull());
  ExpectCaptionsFit(*form);
}

TEST_F(Window, EveryLanguageFitsTheLayoutWithUniqueAccelerators) {
  auto* application = static_cast<VelkaroApplication*>(qApp);
  const QStringList english = SomeCaptions(*Open());
  ExpectUniqueAccelerators(*Open());
  for (const char* language : {"de", "es", "fi", "fr", "nl"}) {
    SCOPED_TRACE(language);
    application->UseLanguage(QLocale(language));
    const auto form = Open();
    const QStringList translated = SomeCaptions(*form);
    for (qsizetype i = 0; i < english.size(); ++i) EXPECT_NE(translated[i], english[i]);
    EXPECT_EQ(form->cbToldo->text(), "tol&do (8)");  // Quenya words read the same everywhere
    EXPECT_EQ(form->windowTitle(), " Velkaro " VELKARO_VERSION);
    ExpectCaptionsFit(*form);
    ExpectUniqueAccelerators(*form);
    // The window's own key for the base is the letter its caption underlines.
    PressInWindow(form.get(), QKeySequence::mnemonic(BaseCaption())[0].key(), Qt::AltModifier);
    EXPECT_TRUE(form->rb10->isChecked());
    form->edQuenya->setText("nertë foo");
    QTest::keyClick(form->edQuenya, Qt::Key_Return);
    EXPECT_TRUE(form->lbNumber->text().startsWith("9 - 1 "));
    EXPECT_NE(form->lbNumber->text(), "9 - 1 error(s)");
  }
  application->UseLanguage(QLocale(QLocale::English));
}

}  // namespace
}  // namespace velkaro

int main(int argc, char* argv[]) {
  // Tests never need a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  velkaro::VelkaroApplication application(argc, argv,
                                          [](const QString& message) { velkaro::gReported.append(message); });
  application.UseLanguage(QLocale(QLocale::English));  // whatever the locale of the machine
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

#include "window_test.moc"
