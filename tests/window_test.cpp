// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/application.hpp"
#include "app/date_choices.hpp"
#include "app/indicator_style.hpp"
#include "app/link_icon.hpp"
#include "app/links.hpp"
#include "app/main_window.hpp"
#include "app/numerals_box.hpp"
#include "app/numerals_option_items.hpp"
#include "app/signal_saver.hpp"
#include "dates/date_lines.hpp"
#include "glyphs/numerals_picture.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"
#include "tests/date_vectors.hpp"
#include "tests/qt_messages.hpp"
#include "tests/read_cases.hpp"
#include "tests/window_controls.hpp"
#include "words/late_numbers.hpp"
#include "words/spell_number.hpp"
#include "words/text.hpp"

namespace velkaro {
namespace {

// Every message the application reports through the callback installed in main lands here. The
// Window fixture clears it in SetUp, so each test sees only its own reports.
QStringList gReported;  // what the application reported, in this test program

// Registered as the URL handler for the link schemes, so opening a link records the URL instead of
// starting any program.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;
  // Q_INVOKABLE because QDesktopServices calls the handler by its method name, "Open".
  Q_INVOKABLE void Open(const QUrl& url) { opened.append(url); }
};

// An event handler that fails as an unexpected exception would.
class FailingReceiver : public QObject {
 public:
  // Only QEvent::User throws. Every other event goes to QObject::event, so the object behaves
  // normally otherwise.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("the handler failed");
    return QObject::event(event);
  }
};

// What the session manager's save request does, without a session manager:
// the window never looks at the manager it is handed.
void RequestSessionSave() {
  // The signal is emitted directly through QMetaObject::activate. Its index is made relative to
  // the enclosing class's method offset, as activate expects, and the first argument slot, for a
  // return value, is left null.
  const QMetaMethod request = QMetaMethod::fromSignal(&QGuiApplication::commitDataRequest);
  int unusedManager = 0;
  void* arguments[] = {nullptr, &unusedManager};
  QMetaObject::activate(qGuiApp, request.enclosingMetaObject(),
                        request.methodIndex() - request.enclosingMetaObject()->methodOffset(), arguments);
}

// Sets an environment variable for the life of the value.
class ScopedEnvironment {
 public:
  // The old value and whether the variable was set are kept for the destructor. A null QByteArray
  // unsets the variable rather than setting it to an empty value.
  ScopedEnvironment(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    value.isNull() ? qunsetenv(name) : qputenv(name, value);
  }
  // A variable that was set before gets its old value back, even an empty one. One that was not
  // set is removed.
  ~ScopedEnvironment() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }
  // Copying is deleted, so the restore in the destructor happens exactly once.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

// A file this process may only read, even run as root (as CI runs): for the life of the value the
// thread gives up root's power to write any file, the permissions then holding for it as for a user.
class ReadOnlyFile {
 public:
  // The file is made read-only for everyone. Then the thread's capabilities are read,
  // CAP_DAC_OVERRIDE is dropped from the effective set, and the reduced set is applied. The
  // constructor throws when either system call fails.
  explicit ReadOnlyFile(const QString& path) : path_(path) {
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (syscall(SYS_capget, &header_, saved_) != 0) throw std::runtime_error("capget failed");
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    // CAP_DAC_OVERRIDE is below 32, so its bit lives in the first data word. Without dropping it,
    // root could write the file despite its permissions.
    reduced[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    if (syscall(SYS_capset, &header_, reduced) != 0) throw std::runtime_error("capset failed");
  }
  // The saved capabilities are restored first, then the owner gets read and write back, so the
  // temporary directory can be cleaned up.
  ~ReadOnlyFile() {
    syscall(SYS_capset, &header_, saved_);
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

 private:
  QString path_;
  // Capability version 3 uses two data words, which is why both arrays hold two. Pid 0 names the
  // calling thread.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

// The question a close asks after a failed save, answered as soon as it is shown: by its
// Close without saving button, or by Cancel.
class CloseQuestionAnswerer {
 public:
  // A 10 ms timer polls for the active modal widget. Each time it is the QMessageBox named
  // closeQuestion, its text, informative text and button captions are recorded, the count goes up,
  // and the chosen button is clicked. The timer keeps running, so every question asked during the
  // value's life is answered.
  explicit CloseQuestionAnswerer(bool closeWithoutSaving) {
    timer_.callOnTimeout([this, closeWithoutSaving] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || box->objectName() != "closeQuestion") return;
      ++asked;
      text = box->text();
      informative = box->informativeText();
      buttons.clear();
      // The list is refilled on each question, so it holds the buttons of the last one asked.
      for (const QAbstractButton* button : box->buttons()) buttons << button->text();
      (closeWithoutSaving ? FindNamed<QAbstractButton>(*box, "btCloseWithoutSaving") : box->button(QMessageBox::Cancel))
          ->click();
    });
    // Polling is needed because the question runs its own event loop: the timer fires inside that
    // loop while close() is still waiting.
    timer_.start(10);
  }
  int asked = 0;
  QString text;
  QString informative;
  QStringList buttons;

 private:
  QTimer timer_;
};

// What the program writes to standard error during the life of the value.
class CapturedStandardError {
 public:
  // The original standard error is duplicated so it can be put back. stderr is flushed before
  // dup2, so nothing buffered earlier lands in the capture file.
  CapturedStandardError() : saved_(dup(STDERR_FILENO)) {
    if (!file_.open()) throw std::runtime_error("no temporary file");
    std::fflush(stderr);
    dup2(file_.handle(), STDERR_FILENO);
  }
  ~CapturedStandardError() { Restore(); }
  CapturedStandardError(const CapturedStandardError&) = delete;
  CapturedStandardError& operator=(const CapturedStandardError&) = delete;

  // Restore runs before reading, so everything written is flushed into the file and nothing later
  // is added. Seeking to 0 is needed because writes left the position at the end.
  QString Text() {
    Restore();
    file_.seek(0);
    return QString::fromLocal8Bit(file_.readAll());
  }

 private:
  void Restore() {
    // saved_ below zero marks that the restore already happened, so Text() followed by the
    // destructor restores only once.
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  QTemporaryFile file_;
  int saved_;
};

// Each test gets a fresh temporary directory for the settings file and a recorder that catches
// every link opened.
class Window : public testing::Test {
 protected:
  void SetUp() override {
    // Reports from earlier tests are dropped here, so tests can compare gReported with what they
    // caused alone.
    gReported.clear();
    for (const char* scheme : {"mailto", "http", "https", "file"}) {
      // All four schemes go to the recorder, so no test can launch a mail program, a browser or a
      // file viewer.
      QDesktopServices::setUrlHandler(scheme, &recorder_, "Open");
    }
  }
  // The handlers point at recorder_, which dies with the fixture, so they must be unset before the
  // next test opens a link.
  void TearDown() override {
    for (const char* scheme : {"mailto", "http", "https", "file"}) QDesktopServices::unsetUrlHandler(scheme);
  }

  // The settings file sits inside this test's temporary directory. The second part of the location
  // is left empty.
  SettingsLocation Location() const { return {dir_.filePath("velkaro.ini"), {}}; }

  // The ASSERT returns only from this helper, not from the calling test, when the file cannot be
  // opened.
  void PutSettings(const QByteArray& text) const {
    QFile file(Location().path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  // An empty array stands for a file that cannot be opened, for instance before the first save.
  QByteArray SavedSettings() const {
    QFile file(Location().path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // A window, shown and active, and its controls.
  struct Opened {
    // The window is owned here, and ui holds pointers into it. Both are unpacked together with
    // structured bindings in each test.
    std::unique_ptr<MainWindow> form;
    WindowControls ui;
  };

  // Waits until the window is active, so focus and keyboard tests start with real focus. The
  // controls are looked up after show().
  Opened Open() const {
    auto form = std::make_unique<MainWindow>(Location());
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const WindowControls ui(*form);
    // Moving the unique_ptr does not move the window, so the control pointers in ui stay valid.
    return {std::move(form), ui};
  }

  // Through the window, as the keyboard sends it: accelerators see it too.
  static void PressInWindow(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Sending the key to the QWindow rather than to a widget lets shortcuts and the window's own
    // key handling see it first, as with a real keyboard.
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }

  // selectAll makes the typed text replace the whole field, and Return triggers the conversion the
  // tests then check.
  static void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }

  // Every caption, and the widths they must keep to.
  static void ExpectCaptionsFit(const MainWindow& form) {
    const WindowControls ui(form);
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
      // '&' only marks the accelerator and is not drawn, so it is removed before measuring.
      const QString caption = QString(button->text()).remove('&');
      // A push button is allowed 8 pixels beyond its caption. A check box or radio button is
      // allowed 20, for its indicator.
      const int indicator = qobject_cast<const QPushButton*>(button) ? 8 : 20;
      EXPECT_LE(button->fontMetrics().horizontalAdvance(caption) + indicator, button->width())
          << button->objectName().toStdString() << ": " << caption.toStdString();
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      // Rich text, wrapping labels and picture labels are skipped, because a single-line text
      // advance says nothing about their fit.
      if (label->textFormat() == Qt::RichText || label->wordWrap() || label->pixmap().isNull() == false) continue;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(QString(label->text()).remove('&')), label->width())
          << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
    // The base label must fit its own text, end left of "10", and be tall enough for the
    // accelerator's underline.
    EXPECT_LE(ui.outputBaseLabel->sizeHint().width(), ui.outputBaseLabel->width());
    EXPECT_LE(ui.outputBaseLabel->geometry().right(), ui.rb10->geometry().left());
    EXPECT_LE(ui.outputBaseLabel->sizeHint().height(), ui.outputBaseLabel->height());  // the underline too
    for (const QGroupBox* box : form.findChildren<QGroupBox*>()) {
      // 16 pixels of margin are allowed around a group box's title.
      EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 16, box->width()) << box->title().toStdString();
    }
    // Opening the menu once through NumeralMenuControls makes it exist. Each action must be either
    // a separator with no text or a text entry.
    for (const QAction* action : NumeralMenuControls(ui).menu->actions()) {
      EXPECT_NE(action->isSeparator(), !action->text().isEmpty());
    }
  }

  // The window draws its own text without OpenType shaping, which places no combining mark.
  static void ExpectComposedCaptions(const MainWindow& form) {
    const WindowControls ui(form);
    // A caption that is not in NFC differs from its normalized copy. For instance, e followed by a
    // combining diaeresis fails where the composed ë passes.
    QStringList captions = {form.windowTitle()};
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) captions << button->text();
    for (const QLabel* label : form.findChildren<QLabel*>()) captions << label->text() << label->toolTip();
    for (const QGroupBox* box : form.findChildren<QGroupBox*>()) captions << box->title();
    for (const QAction* action : NumeralMenuControls(ui).menu->actions()) captions << action->text();
    for (const QString& caption : captions) {
      EXPECT_EQ(caption.normalized(QString::NormalizationForm_C), caption) << caption.toStdString();
    }
  }

  static QRect InWindow(const QWidget& control) {
    // The control's rectangle in the coordinates of its top-level window, so controls in different
    // group boxes can be compared.
    return QRect(control.mapTo(control.window(), QPoint(0, 0)), control.size());
  }

  // Every visible control lies inside its parent, below a group box's caption line, and
  // covers no neighbour: neighbours may share their edge pixel, as the check boxes, 17
  // pixels high on rows 16 pixels apart, do.
  static void ExpectControlsInPlace(const MainWindow& form) {
    // The window itself and every descendant act as containers. Within each, only direct children
    // are compared with one another.
    QList<const QWidget*> containers{&form};
    for (const QWidget* control : form.findChildren<QWidget*>()) containers.append(control);
    for (const QWidget* container : containers) {
      const auto* group = qobject_cast<const QGroupBox*>(container);
      QList<const QWidget*> placed;
      for (const QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls and separate windows, such as the menu and the dialogs, are not part of
        // the layout.
        if (!control->isVisible() || control->isWindow()) continue;
        const std::string name = control->objectName().toStdString();
        EXPECT_TRUE(container->rect().contains(control->geometry())) << name;
        if (group) {
          // A control inside a group box must start below the height of the box's title line.
          EXPECT_GE(control->y(), group->fontMetrics().height()) << name << " on the caption";
        }
        for (const QWidget* neighbour : placed) {
          // The overlap may be at most one pixel wide or high, so shared edges pass but real
          // covering fails.
          const QRect common = control->geometry() & neighbour->geometry();
          EXPECT_TRUE(common.width() <= 1 || common.height() <= 1)
              << name << " covers " << neighbour->objectName().toStdString();
        }
        placed.append(control);
      }
    }
  }

  // A dark desktop's palette, with light text on every background.
  static QPalette DarkPalette(const QColor& window, const QColor& base, const QColor& button) {
    // One light grey serves for every text role, so only the backgrounds differ between the dark
    // palettes.
    const QColor text(0xee, 0xee, 0xee);
    QPalette dark;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, button);
    dark.setColor(QPalette::ButtonText, text);
    return dark;
  }

  // The highest contrast of a pixel in `area` of `picture` against `background`.
  static double BestContrast(const QImage& picture, const QRect& area, const QColor& background) {
    // Starts at 1, the ratio of a colour with itself, so an area that adds nothing gives 1.
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        best = std::max(best, ContrastRatio(picture.pixelColor(x, y), background));
      }
    }
    return best;
  }

  // "output &base" as the window's language writes it.
  static QString BaseCaption() { return MainWindow::tr("output &base"); }

  // Each caption underlines a letter, and no two the same.
  static void ExpectUnique(const QStringList& captions) {
    QSet<QKeyCombination> seen;
    for (const QString& caption : captions) {
      // QKeySequence::mnemonic gives Alt plus the letter after '&', or an empty sequence when the
      // caption has none.
      const QKeySequence key = QKeySequence::mnemonic(caption);
      ASSERT_FALSE(key.isEmpty()) << caption.toStdString();
      // Only the first key combination is compared, so Alt+B in two captions counts as a clash.
      EXPECT_FALSE(seen.contains(key[0])) << caption.toStdString();
      seen.insert(key[0]);
    }
  }

  static void ExpectUniqueAccelerators(const MainWindow& form) {
    const WindowControls ui(form);
    // The base caption is included although it belongs to a label, because its accelerator works
    // in the window like a button's.
    QStringList window{BaseCaption()};
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
      // Only captions with an accelerator take part. A button without '&' cannot clash.
      if (button->text().contains('&')) window << button->text();
    }
    ExpectUnique(window);
    QStringList menu;
    // The menu is checked on its own, because its accelerators work only while it is open and may
    // repeat the window's letters.
    for (const QAction* action : NumeralMenuControls(ui).menu->actions()) {
      if (!action->isSeparator()) menu << action->text();
    }
    ExpectUnique(menu);
  }

  static QStringList SomeCaptions(const MainWindow& form) {
    const WindowControls ui(form);
    // Four captions from different kinds of control, compared by position with their translations.
    return {ui.numberGroup->title(), ui.btCopy->text(), ui.footerLabel->text(), ui.imgNumber->toolTip()};
  }

  QTemporaryDir dir_;
  UrlRecorder recorder_;
};

// The languages the window speaks besides English: every translation the build embeds.
QStringList Translations() {
  QStringList languages;
  // Embedded files are named velkaro_<language>.qm under :/i18n. The prefix and ".qm" are cut off,
  // leaving the language name that UseLanguage takes.
  for (const QString& file : QDir(":/i18n").entryList({"velkaro_*.qm"})) {
    languages << file.mid(QStringLiteral("velkaro_").size()).chopped(QStringLiteral(".qm").size());
  }
  // Fewer than five languages means the translations were not built into the resources.
  EXPECT_GE(languages.size(), 5) << "the translations are not embedded";
  return languages;
}

// The number, its words, digits and numerals.

TEST_F(Window, StartsWithTheDefaultsWhenThereIsNoSettingsFile) {
  const auto [form, ui] = Open();
  // The title has a leading space and the version that the build defines.
  EXPECT_EQ(form->windowTitle(), " Velkaro " VELKARO_VERSION);
  EXPECT_EQ(form->minimumSize(), form->maximumSize());  // a window of fixed size, as designed
  // Centred on the desktop, as near as a frame of a few pixels allows.
  const QPoint offCentre =
      form->frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
  // The manhattan length allows a few pixels in x and y together, for the window frame.
  EXPECT_LE(offCentre.manhattanLength(), 4) << offCentre.x() << ", " << offCentre.y();
  EXPECT_EQ(ui.edNumber->text(), "1");
  EXPECT_EQ(ui.lbBase->text(), "1");
  EXPECT_EQ(ui.lbQuenya->text(), "minë");
  EXPECT_EQ(ui.edQuenya->text(), "minë");
  EXPECT_EQ(ui.lbNumber->text(), "1");
  EXPECT_TRUE(ui.rb12->isChecked());
  EXPECT_TRUE(ui.cbDiacritics->isChecked());
  // The second and third arguments are base 12 and marks on, the defaults of a window with no
  // settings file.
  EXPECT_EQ(ui.imgNumber->Picture(), NumeralPicture("1", true, true));
  EXPECT_EQ(QApplication::focusWidget(), ui.edNumber);
}

// 2023 = 1×1728 + 2×144 + 0×12 + 7, so base 12 shows 1207. The picture follows the digits shown,
// not the number typed.
TEST_F(Window, SpellsATypedNumberInEitherBase) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "2023");
  EXPECT_EQ(ui.lbBase->text(), "1207");
  EXPECT_EQ(ui.lbQuenya->text(), "otso attatuxa mencë");
  EXPECT_EQ(form->ShownDigits(), "1207");
  EXPECT_EQ(ui.imgNumber->Picture(), NumeralPicture("1207", true, true));
  // In base 10 the digits are 2023 itself, and the picture's second argument becomes false.
  QTest::mouseClick(ui.rb10, Qt::LeftButton);
  EXPECT_EQ(ui.lbBase->text(), "2023");
  EXPECT_EQ(ui.lbQuenya->text(), "neldë attacainen atta-10^3");
  EXPECT_EQ(ui.imgNumber->Picture(), NumeralPicture("2023", false, true));
  // Clearing the diacritics box redraws the numerals without marks, the third argument.
  QTest::mouseClick(ui.cbDiacritics, Qt::LeftButton);
  EXPECT_EQ(ui.imgNumber->Picture(), NumeralPicture("2023", false, false));
}

TEST_F(Window, NormalisesTheNumberField) {
  const auto [form, ui] = Open();
  // "-5" shows its magnitude 5, but the lowest int32 is kept as typed because its magnitude has no
  // positive int32. "$80000000" reads as that same lowest value.
  const std::pair<const char*, const char*> cases[] = {{"007", "7"},
                                                       {"abc", "0"},
                                                       {"-5", "5"},
                                                       {"$1F", "31"},
                                                       {"99999999999", "0"},
                                                       {"-2147483648", "-2147483648"},
                                                       {"$80000000", "-2147483648"}};  // no positive 32-bit counterpart
  for (const auto& [typed, shown] : cases) {
    Type(ui.edNumber, typed);
    EXPECT_EQ(ui.edNumber->text(), shown) << typed;
  }
  Type(ui.edNumber, "99999999999");
  // A number that cannot be read is spelled as zero, and its digits are 0 as well.
  EXPECT_EQ(ui.lbQuenya->text(), "úqua");
  EXPECT_EQ(ui.lbBase->text(), "0");
  // Return converts but leaves the focus in the number field.
  EXPECT_EQ(QApplication::focusWidget(), ui.edNumber);  // Enter keeps the focus
}

// The lowest int32 has no positive counterpart. Typing it again, toggling an option and the base
// twice each, and pressing Quenya must all keep the same spelling and the base 12 digits of
// 2147483648. Closing and reopening must bring it back.
TEST_F(Window, TheLowestNumberStaysItselfThroughEveryActionAndARestart) {
  QString spelled;
  {
    const auto [form, ui] = Open();
    Type(ui.edNumber, "-2147483648");
    spelled = ui.lbQuenya->text();
    EXPECT_NE(spelled, "úqua");
    QTest::keyClick(ui.edNumber, Qt::Key_Return);
    QTest::mouseClick(ui.cbToldo, Qt::LeftButton);
    QTest::mouseClick(ui.cbToldo, Qt::LeftButton);
    PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier);
    PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier);
    QTest::mouseClick(ui.btQuenya, Qt::LeftButton);
    EXPECT_EQ(ui.lbQuenya->text(), spelled);
    EXPECT_EQ(form->ShownDigits(), DigitsInBase(2147483648u, OutputBase::Duodecimal));
    form->close();
  }
  // It is saved as signed decimal, not as its magnitude.
  EXPECT_TRUE(SavedSettings().contains("\nDecimalNumber=-2147483648\n"));
  const auto [form, ui] = Open();
  EXPECT_EQ(ui.edNumber->text(), "-2147483648");
  EXPECT_EQ(ui.lbQuenya->text(), spelled);
}

TEST_F(Window, OptionClicksRecomputeAndReturnTheFocusToTheNumber) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "140");
  // All seven switches in a row, each of which must send the focus back to the number field.
  QCheckBox* const options[] = {ui.cbShort, ui.cbToldo,   ui.cbQuaine,    ui.cbYunque,
                                ui.cbAr,    ui.cbHiFirst, ui.cbDiacritics};
  for (QCheckBox* option : options) {
    QTest::mouseClick(option, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), ui.edNumber) << option->objectName().toStdString();
  }
  EXPECT_EQ(ui.lbQuenya->text(), "minqueyunquë ar toldo");
  PressInWindow(form.get(), Qt::Key_D, Qt::AltModifier);                   // the accelerator of "tol&do (8)"
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.cbToldo->isChecked(); }));  // buttons animate the click
  EXPECT_EQ(ui.lbQuenya->text(), "minqueyunquë ar tolto");
  EXPECT_EQ(QApplication::focusWidget(), ui.edNumber);
}

// The field's rewrite of "$1F" to "31" goes onto its undo stack, so Ctrl+Z brings back what was
// typed.
TEST_F(Window, UndoBringsBackWhatWasTypedBeforeTheFieldWasRewritten) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "$1F");
  EXPECT_EQ(ui.edNumber->text(), "31");
  QTest::keyClick(ui.edNumber, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ui.edNumber->text(), "$1F");
}

TEST_F(Window, HintsExplainTheDigitsTheUnknownWordsAndUnreadableNumbers) {
  const auto [form, ui] = Open();
  const std::tuple<const char*, bool, const char*> digits[] = {
      {"2023", true, "1207 in base 12 = 1×1728 + 2×144 + 0×12 + 7"},
      {"2023", false, "2023 in base 10 = 2×1000 + 0×100 + 2×10 + 3"},
      {"100000", true, "49a54 in base 12 = 4×12⁴ + 9×12³ + 10×12² + 5×12 + 4"},
      {"0", true, "0 in base 12 = 0"},
  };
  // Checking the radio button directly switches the base before Type converts, so each hint is
  // computed for its own base.
  for (const auto& [typed, base12, hint] : digits) {
    (base12 ? ui.rb12 : ui.rb10)->setChecked(true);
    Type(ui.edNumber, typed);
    EXPECT_EQ(ui.lbBase->toolTip(), QString::fromUtf8(hint));
  }
  // Out of range and not digits give the same hint, and both leave 0 in the field.
  for (const char* unreadable : {"99999999999", "12abc"}) {
    Type(ui.edNumber, unreadable);
    EXPECT_EQ(ui.edNumber->text(), "0");
    EXPECT_EQ(ui.edNumber->toolTip(), "not a whole number from −2147483648 to 2147483647") << unreadable;
  }
  Type(ui.edNumber, "12");
  EXPECT_EQ(ui.edNumber->toolTip(), "");
  ui.edQuenya->setText("nertë cainen foo bar");
  QTest::keyClick(ui.edQuenya, Qt::Key_Return);
  // Unknown words are listed in the order of their first appearance. Repeats show a count in
  // parentheses instead of being listed again.
  EXPECT_EQ(ui.edQuenya->toolTip(), "not recognised: foo, bar");
  Type(ui.edQuenya, QString("foo ").repeated(20));
  EXPECT_EQ(ui.edQuenya->toolTip(), "not recognised: foo (20)");
  Type(ui.edQuenya, "foo bar foo");
  EXPECT_EQ(ui.edQuenya->toolTip(), "not recognised: foo (2), bar");
  Type(ui.edQuenya, "tuxa");
  EXPECT_EQ(ui.edQuenya->toolTip(), "");
  // The picture's tooltip points to the Menu key, the way to its menu from the keyboard.
  EXPECT_TRUE(ui.imgNumber->toolTip().contains("Menu key"));
}

// A megabyte of sevens is far beyond int32, so the field falls to 0 and the words read as zero.
TEST_F(Window, AMegabytePasteIsAnsweredInFull) {
  const auto [form, ui] = Open();
  ui.edNumber->setText(QString(1 << 20, QChar('7')));
  QTest::keyClick(ui.edNumber, Qt::Key_Return);
  EXPECT_EQ(ui.edNumber->text(), "0");
  EXPECT_EQ(ui.lbQuenya->text(), "úqua");
  const int repeats = (1 << 20) / 10;  // "nertë foo " is ten characters
  ui.edQuenya->setText(QString("nertë foo ").repeated(repeats));
  QTest::keyClick(ui.edQuenya, Qt::Key_Return);
  // 1048576 / 10 gives 104857 repeats. Each is nertë, read as 9, plus one unknown word, so the
  // label must show 943713 with 104857 errors.
  EXPECT_EQ(ui.lbNumber->text(), QStringLiteral("%1 - %2 error(s)").arg(9 * repeats).arg(repeats));
}

// After 1000 Returns the words are unchanged. Each switch is then toggled 1000 times, an even
// count, so it ends where it started. The last round, i = 999, is odd, so the base ends on 12.
TEST_F(Window, StaysConsistentUnderAThousandPresses) {
  const auto [form, ui] = Open();
  ui.edNumber->setText("2023");
  for (int i = 0; i < 1000; ++i) QTest::keyClick(ui.edNumber, Qt::Key_Return);
  EXPECT_EQ(ui.lbQuenya->text(), "otso attatuxa mencë");
  QCheckBox* const options[] = {ui.cbShort, ui.cbToldo,   ui.cbQuaine,    ui.cbYunque,
                                ui.cbAr,    ui.cbHiFirst, ui.cbDiacritics};
  for (int i = 0; i < 1000; ++i) {
    for (QCheckBox* option : options) option->toggle();
    (i % 2 == 0 ? ui.rb10 : ui.rb12)->setChecked(true);
  }
  EXPECT_TRUE(ui.rb12->isChecked());
  EXPECT_FALSE(ui.cbToldo->isChecked());
  EXPECT_EQ(ui.lbBase->text(), "1207");
  EXPECT_EQ(ui.lbQuenya->text(), "otso attatuxa mencë");
  EXPECT_EQ(ui.imgNumber->Picture(), NumeralPicture("1207", true, true));
}

// The words, read back and copied.

TEST_F(Window, ReadsTypedWords) {
  // Two unknown words add two errors while the known ones still give 19. Enter keeps the focus in
  // the words field.
  const auto [form, ui] = Open();
  ui.edQuenya->setFocus();
  ui.edQuenya->setText("nertë cainen foo bar");
  QTest::keyClick(ui.edQuenya, Qt::Key_Return);
  EXPECT_EQ(ui.lbNumber->text(), "19 - 2 error(s)");
  EXPECT_EQ(QApplication::focusWidget(), ui.edQuenya);
  ui.edQuenya->setText("attamencë tuxa nertë");
  ui.edNumber->setFocus();
  // Pressing the button reads the words without rewriting the field, and moves the focus to the
  // words field.
  QTest::mouseClick(ui.btNumber, Qt::LeftButton);
  EXPECT_EQ(ui.lbNumber->text(), "3609");
  EXPECT_EQ(QApplication::focusWidget(), ui.edQuenya);
  EXPECT_EQ(ui.edQuenya->text(), "attamencë tuxa nertë");  // never rewritten
}

// Each line of the words' hint names one word and its standing in the lexicon. A number with an
// ordinal and a fraction also gets lines for those.
TEST_F(Window, TheWordsHintGivesEachWordsStandingAndTheNumbersOrdinalAndFraction) {
  const auto [form, ui] = Open();
  const struct {
    const char* number;
    QStringList lines;
  } cases[] = {
      {"2023",
       {"otso: attested in Tolkien's late writings (1950s–1973)",
        "attatuxa: not in the lexicon: a compound of the tables, atta + tuxa (coined)",
        "mencë: advised against; the lexicon prefers NQ. húmë; the lexicon counts it 1000, the tables 1728"}},
      {"3",
       {"neldë: attested in Tolkien's late writings (1950s–1973)",
        "ordinal: neldëa, attested in Tolkien's late writings (1950s–1973)",
        "fraction 1/3: neldesta, attested in Tolkien's late writings (1950s–1973)"}},
  };
  for (const auto& [number, lines] : cases) {
    Type(ui.edNumber, number);
    EXPECT_EQ(ui.lbQuenya->toolTip().split('\n'), lines) << number;
    // A screen reader gets the same text as the tooltip, through the accessible description.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.lbQuenya)->text(QAccessible::Description),
              ui.lbQuenya->toolTip());
  }
  // The late words have standings of their own.
  QTest::mouseClick(ui.cbLate, Qt::LeftButton);
  Type(ui.edNumber, "1000");
  // With the late forms on, the hint starts from the late word for 1000, not from the tables'
  // word.
  EXPECT_TRUE(ui.lbQuenya->toolTip().startsWith("húmë: ")) << ui.lbQuenya->toolTip().toStdString();
}

// With the late forms on, 444 is spelled in tens. The base label still shows 444 in base 12, 3×144
// + 1×12 + 0 = 310, and the picture follows those digits.
TEST_F(Window, TheLateFormsCountInTensAndDisableTheSwitchesTheyFix) {
  const auto [form, ui] = Open();
  // The switches whose forms the late words fix; the base still chooses the digits and numerals.
  const auto expectFixedControlsEnabled = [&ui](bool enabled) {
    // These four switches change forms that the late words fix, so they must be disabled while the
    // late forms are on.
    for (QWidget* control : std::initializer_list<QWidget*>{ui.cbShort, ui.cbToldo, ui.cbQuaine, ui.cbYunque}) {
      EXPECT_EQ(control->isEnabled(), enabled) << control->objectName().toStdString();
    }
  };
  Type(ui.edNumber, "444");
  EXPECT_NE(ui.lbQuenya->text(), "canta canquain tuxe canta");
  EXPECT_FALSE(ui.cbLate->isChecked());
  expectFixedControlsEnabled(true);
  QTest::mouseClick(ui.cbLate, Qt::LeftButton);
  EXPECT_EQ(ui.lbQuenya->text(), "canta canquain tuxe canta");
  EXPECT_EQ(ui.lbBase->text(), "310");
  EXPECT_EQ(ui.imgNumber->Picture(), NumeralPicture("310", true, NumeralConventions{}));
  expectFixedControlsEnabled(false);
  // And, highest first and the two bases stay enabled, because they still change the late spelling
  // or the digits.
  EXPECT_TRUE(ui.cbAr->isEnabled() && ui.cbHiFirst->isEnabled() && ui.rb10->isEnabled() && ui.rb12->isEnabled());
  QTest::mouseClick(ui.cbAr, Qt::LeftButton);
  EXPECT_EQ(ui.lbQuenya->text(), "canta ar canquain tuxe canta");
  QTest::mouseClick(ui.cbHiFirst, Qt::LeftButton);
  EXPECT_EQ(ui.lbQuenya->text(), "canta tuxe canquain ar canta");
  // Base 10 changes the digits shown but leaves the late words as they were.
  QTest::mouseClick(ui.rb10, Qt::LeftButton);
  EXPECT_EQ(ui.lbBase->text(), "444");
  EXPECT_EQ(ui.lbQuenya->text(), "canta tuxe canquain ar canta");
  QTest::mouseClick(ui.cbLate, Qt::LeftButton);
  expectFixedControlsEnabled(true);
}

// A close with the late box never touched writes no Late key. Once toggled, Late is written at the
// end of the file as 1 or 0. With it on, 1 is spelled "min".
TEST_F(Window, TheLateChoiceIsSavedOnlyOnceSetAndComesBack) {
  Open().form->close();
  ASSERT_FALSE(SavedSettings().isEmpty());
  EXPECT_FALSE(SavedSettings().contains("Late="));
  {
    const auto [form, ui] = Open();
    QTest::mouseClick(ui.cbLate, Qt::LeftButton);
    form->close();
  }
  EXPECT_TRUE(SavedSettings().endsWith("\nLate=1\n")) << SavedSettings().toStdString();
  const auto [form, ui] = Open();
  EXPECT_TRUE(ui.cbLate->isChecked());
  EXPECT_FALSE(ui.cbToldo->isEnabled());
  EXPECT_EQ(ui.lbQuenya->text(), "min");
  QTest::mouseClick(ui.cbLate, Qt::LeftButton);
  form->close();
  EXPECT_TRUE(SavedSettings().endsWith("\nLate=0\n"));
}

// The same words read differently with the late forms off. With them on they read 444 with no
// unknown word, and turning them off again brings back the tables' reading.
TEST_F(Window, TheWordsFieldReadsLateWordsWhenTheLateFormsAreOn) {
  const auto [form, ui] = Open();
  Type(ui.edQuenya, "canta canquain tuxe canta");
  const QString tablesReading = ui.lbNumber->text();
  EXPECT_NE(tablesReading, "444");
  QTest::mouseClick(ui.cbLate, Qt::LeftButton);
  Type(ui.edQuenya, "canta canquain tuxe canta");
  EXPECT_EQ(ui.lbNumber->text(), "444");
  EXPECT_TRUE(ui.edQuenya->toolTip().isEmpty());
  Type(ui.edQuenya, "tuxa atta");
  EXPECT_EQ(ui.lbNumber->text(), "200");
  QTest::mouseClick(ui.cbLate, Qt::LeftButton);
  Type(ui.edQuenya, "canta canquain tuxe canta");
  EXPECT_EQ(ui.lbNumber->text(), tablesReading);
}

// The copy button puts the shown words on the clipboard, here the spelling of zero.
TEST_F(Window, CopyPutsTheWordsOnTheClipboard) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "0");
  QTest::mouseClick(ui.btCopy, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "úqua");
  Type(ui.edNumber, "2023");
  PressInWindow(form.get(), Qt::Key_C, Qt::AltModifier);
  // The accelerator animates the button's click, so the clipboard is checked by waiting.
  EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "otso attatuxa mencë"; }));
  EXPECT_EQ(QApplication::focusWidget(), ui.edNumber);
}

// Selecting part of the words by keyboard works, and a later click on a switch still sends the
// focus back to the number field.
TEST_F(Window, TheWordsCanBeSelectedWithoutMovingTheFocusOfTheFlows) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "2023");
  ui.lbQuenya->setFocus();
  QTest::keyClick(ui.lbQuenya, Qt::Key_Home);
  for (int i = 0; i < 4; ++i) QTest::keyClick(ui.lbQuenya, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(ui.lbQuenya->selectedText(), "otso");
  QTest::mouseClick(ui.cbAr, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), ui.edNumber);
}

// The keyboard.

TEST_F(Window, TheWordsMakeTheirTextDocumentOnlyWhenFirstSelectedEvenInAWindowNotActive) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "2023");
  // No QTextDocument exists for the words until they are first selected.
  EXPECT_EQ(ui.lbQuenya->findChild<QTextDocument*>(), nullptr);
  // A press in a window that is not active reaches the words before their focus does.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // Half the line height places the presses on the first line of the words.
  const int middle = ui.lbQuenya->fontMetrics().height() / 2;
  QTest::mousePress(ui.lbQuenya, Qt::LeftButton, {}, QPoint(1, middle));
  QTest::mouseMove(ui.lbQuenya, QPoint(ui.lbQuenya->width() - 1, middle));
  QTest::mouseRelease(ui.lbQuenya, Qt::LeftButton, {}, QPoint(ui.lbQuenya->width() - 1, middle));
  // Dragging from the first to the last pixel selects the whole spelling, although the window was
  // not active.
  EXPECT_EQ(ui.lbQuenya->selectedText(), "otso attatuxa mencë");
  EXPECT_NE(ui.lbQuenya->findChild<QTextDocument*>(), nullptr);
  // The label accepts focus from both Tab and a click.
  EXPECT_EQ(ui.lbQuenya->focusPolicy(), Qt::StrongFocus);
}

// Each field must draw the decomposed letters, e plus a combining diaeresis and a plus a combining
// acute, exactly as it draws the composed ones.
TEST_F(Window, TheFieldsPlaceCombiningMarksAsOnComposedLetters) {
  const auto [form, ui] = Open();
  for (QLineEdit* field : {ui.edNumber, ui.edQuenya}) {
    field->setText("minë attá");
    const QImage composed = field->grab().toImage();
    field->setText(QString::fromUtf8("mine\u0308 atta\u0301"));
    EXPECT_TRUE(field->grab().toImage() == composed) << field->objectName().toStdString();
  }
}

// Alt+B toggles between the bases and respells: 25 reads in tens as base 10 digits, and in base 12
// as 2×12 + 1.
TEST_F(Window, AltBTogglesTheBaseAndNothingElseDoes) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "25");
  PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(ui.rb10->isChecked());
  EXPECT_EQ(ui.lbBase->text(), "25");
  EXPECT_EQ(ui.lbQuenya->text(), "lempë attacainen");
  PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(ui.rb12->isChecked());
  EXPECT_EQ(ui.lbQuenya->text(), "minë attarasta");
  // Alt with Shift, or Alt with Ctrl, must leave the base alone.
  PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier);
  PressInWindow(form.get(), Qt::Key_B, Qt::AltModifier | Qt::ControlModifier);
  EXPECT_TRUE(ui.rb12->isChecked());
  // Letting go of Alt before B still counts; pressing B alone does not.
  QTest::keyPress(form->windowHandle(), Qt::Key_B, Qt::AltModifier);
  QTest::keyRelease(form->windowHandle(), Qt::Key_B, Qt::NoModifier);
  EXPECT_TRUE(ui.rb10->isChecked());
  // B pressed without Alt does nothing, even when Alt is held at the release.
  QTest::keyPress(form->windowHandle(), Qt::Key_B, Qt::NoModifier);
  QTest::keyRelease(form->windowHandle(), Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(ui.rb10->isChecked());
  ui.rb12->setChecked(true);
  ui.edNumber->setText("25");
  // setText alone leaves the field exactly as set, with no rewrite.
  EXPECT_EQ(ui.edNumber->text(), "25");
}

TEST_F(Window, AltCombinationsTypeNothingIntoTheFields) {
  const auto [form, ui] = Open();
  for (QLineEdit* field : {ui.edNumber, ui.edQuenya}) {
    field->setFocus();
    const QString before = field->text();
    // Letters, digits, space and punctuation, each with Alt and with Alt+Shift.
    for (const Qt::Key key : {Qt::Key_K, Qt::Key_7, Qt::Key_Space, Qt::Key_Minus}) {
      for (const Qt::KeyboardModifiers modifiers :
           {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
        QTest::keyClick(field, key, modifiers);
        EXPECT_EQ(field->text(), before) << field->objectName().toStdString() << " " << key;
      }
    }
  }
}

TEST_F(Window, TabVisitsEveryControlOnceAndEntersTheBasesAtTheCheckedOne) {
  const auto [form, ui] = Open();
  // Radio buttons form one tab stop, entered at the checked one, here rb12. The list ends with
  // edNumber, so one Tab per entry walks the full cycle back to the start.
  const std::vector<QWidget*> expected = {ui.cbShort,      ui.cbToldo, ui.cbQuaine,  ui.cbYunque, ui.cbAr,
                                          ui.cbHiFirst,    ui.rb12,    ui.btQuenya,  ui.btCopy,   ui.lbQuenya,
                                          ui.cbDiacritics, ui.cbLate,  ui.imgNumber, ui.edQuenya, ui.btNumber,
                                          ui.mailIcon,     ui.webIcon, ui.edNumber};
  std::vector<QWidget*> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(visited, expected);
  EXPECT_TRUE(ui.rb12->isChecked());  // visiting changed nothing
  // With rb10 checked, Tab from the last switch enters the bases at rb10. The right arrow then
  // moves to rb12 and checks it, respelling 1 in base 12.
  QTest::mouseClick(ui.rb10, Qt::LeftButton);
  ui.cbHiFirst->setFocus();
  QTest::keyClick(ui.cbHiFirst, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), ui.rb10);
  QTest::keyClick(ui.rb10, Qt::Key_Right);  // the arrows move between the bases
  EXPECT_TRUE(ui.rb12->isChecked());
  EXPECT_EQ(ui.lbBase->text(), "1");
}

// Return, Enter and Space must each press a focused button or icon. The mail icon opens one URL
// per key, three in all, and the first is the configured address.
TEST_F(Window, EnterAndSpacePressAFocusedButtonOrIcon) {
  PutSettings("[Settings]\nprogEmail=elf@example.com\n");
  const auto [form, ui] = Open();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    QGuiApplication::clipboard()->clear();
    // The text is set but not converted, so only the button press can make the words change.
    ui.edNumber->setText("2023");  // typed, not yet converted
    ui.btQuenya->setFocus();
    QTest::keyClick(ui.btQuenya, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.lbQuenya->text() == "otso attatuxa mencë"; }));
    ui.btCopy->setFocus();
    QTest::keyClick(ui.btCopy, key);
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "otso attatuxa mencë"; }));
    ui.edQuenya->setText("tuxa");
    ui.btNumber->setFocus();
    QTest::keyClick(ui.btNumber, key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ui.lbNumber->text() == "144"; }));
    ui.mailIcon->setFocus();
    QTest::keyClick(ui.mailIcon, key);
    // The number is reset and converted, so the next key starts from the same state.
    ui.edNumber->setText("1");
    ui.btQuenya->click();
  }
  EXPECT_EQ(recorder_.opened.size(), 3);
  EXPECT_EQ(recorder_.opened.value(0), QUrl("mailto:elf@example.com"));
}

TEST_F(Window, TheMenuKeyOpensTheMenuOfWhatHasTheFocus) {
  const auto [form, ui] = Open();
  // Both keys that open a context menu are tried.
  for (const QKeyCombination key : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    ui.imgNumber->setFocus();
    QTest::keyClick(ui.imgNumber, key.key(), key.keyboardModifiers());
    QMenu* const numeralMenu = form->findChild<QMenu*>("numeralMenu");
    ASSERT_NE(numeralMenu, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return numeralMenu->isVisible(); }));
    // The menu is hidden before the next check, so it cannot be mistaken for the field's menu.
    numeralMenu->hide();
    // A field opens its own edit menu, which runs until it is closed.
    QWidget* opened = nullptr;
    // The field's menu runs its own event loop, and this single shot fires inside it: it records
    // the open popup and closes it, so keyClick can return.
    QTimer::singleShot(50, [&] {
      opened = QApplication::activePopupWidget();
      if (opened) opened->close();
    });
    ui.edNumber->setFocus();
    QTest::keyClick(ui.edNumber, key.key(), key.keyboardModifiers());
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened != nullptr; }));
    // The number field must open its own menu, never the numerals' menu.
    EXPECT_NE(opened, numeralMenu);
    EXPECT_FALSE(numeralMenu->isVisible());
  }
}

TEST_F(Window, ThePictureAndTheIconsShowWhenTheyHaveTheFocus) {
  const auto [form, ui] = Open();
  // Each control is reached by Tab from the control before it, because styles draw the focus frame
  // only after a move by keyboard.
  const std::pair<QWidget*, QWidget*> before[] = {{ui.cbLate, ui.imgNumber}, {ui.btNumber, ui.mailIcon}};
  for (const auto& [previous, control] : before) {
    previous->setFocus();
    const QImage unfocused = control->grab().toImage();
    QTest::keyClick(previous, Qt::Key_Tab);  // styles draw the frame after a move by keyboard
    ASSERT_EQ(QApplication::focusWidget(), control);
    EXPECT_NE(control->grab().toImage(), unfocused) << control->objectName().toStdString();
  }
}

// The numerals' menu.

TEST_F(Window, TheNumeralMenuCopiesAndSavesWhatIsShown) {
  const ScopedEnvironment home("HOME", QFile::encodeName(dir_.path()));  // with no pictures folder
  // With XDG_CONFIG_HOME unset, the configuration directory falls under the temporary HOME, so the
  // machine's own folder settings are not seen.
  const ScopedEnvironment config("XDG_CONFIG_HOME", QByteArray());
  const auto [form, ui] = Open();
  Type(ui.edNumber, "2023");
  // The menu is opened once, and its actions are triggered directly from then on.
  const NumeralMenuControls menu(ui);
  menu.actCopyPicture->trigger();
  // Converting to RGB32 compares pixels only, whatever format the clipboard uses.
  EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            NumeralPicture("1207", true, true));
  menu.actCopyNumerals->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(NumeralsText("1207", true, true)));

  QString offered;
  QString answer = dir_.filePath("numerals.png");
  // The chooser is replaced so no dialog opens. It records the suggested path and returns whatever
  // answer holds at the time.
  form->SetPicturePathChooser([&](QWidget*, const QString& suggested) {
    offered = suggested;
    return answer;
  });
  menu.actSavePicture->trigger();
  EXPECT_EQ(offered, dir_.filePath("velkaro-1207-base12.png"));  // a first save opens at home
  EXPECT_EQ(QImage(answer).convertToFormat(QImage::Format_RGB32), NumeralPicture("1207", true, true));

  QTest::mouseClick(ui.rb10, Qt::LeftButton);
  // A name typed without an extension is saved with ".png" added, and nothing is written at the
  // bare name.
  answer = dir_.filePath("typed without an extension");
  menu.actSavePicture->trigger();
  EXPECT_EQ(offered, dir_.filePath("velkaro-2023-base10.png"));  // where the last picture went
  EXPECT_EQ(QImage(answer + ".png").convertToFormat(QImage::Format_RGB32), NumeralPicture("2023", false, true));
  EXPECT_FALSE(QFile::exists(answer));
  ASSERT_TRUE(QDir(dir_.path()).mkdir("elsewhere"));
  // A folder made just for this save. The suggested path follows the folder of the last save.
  answer = dir_.filePath("elsewhere/numerals.picture");
  menu.actSavePicture->trigger();
  EXPECT_TRUE(QFile::exists(answer));  // an extension of the user's own is kept
  // The next suggestion is the last save's folder with the default name made from the digits and
  // base.
  menu.actSavePicture->trigger();
  EXPECT_EQ(offered, dir_.filePath("elsewhere/velkaro-2023-base10.png"));
  // Saving into a folder that does not exist fails. The report starts with the path and ends with
  // the reason.
  answer = dir_.filePath("missing/numerals.png");
  menu.actSavePicture->trigger();
  ASSERT_EQ(gReported.size(), 1);
  EXPECT_TRUE(gReported.front().startsWith("Unable to write to " + answer + ": "));
  answer.clear();  // cancelled
  menu.actSavePicture->trigger();
  EXPECT_EQ(gReported.size(), 1);
  EXPECT_EQ(offered, dir_.filePath("elsewhere/velkaro-2023-base10.png"));  // a failed save moves nothing
}

// The ring, the lines and the order: in the picture, the copied text and the settings.
TEST_F(Window, TheNumeralMenusConventionsDrawCopyAndAreSaved) {
  {
    const auto [form, ui] = Open();
    Type(ui.edNumber, "2023");
    const NumeralMenuControls menu(ui);
    // Tracks the conventions turned on so far. Each trigger adds one, and the picture and the
    // copied text must show them all.
    NumeralConventions shown;
    for (const NumeralOptionItem& item : kNumeralOptionItems) {
      QAction* const action = menu.menu->findChild<QAction*>(item.objectName);
      ASSERT_NE(action, nullptr) << item.objectName;
      EXPECT_TRUE(action->isCheckable() && !action->isChecked()) << item.objectName;
      action->trigger();
      // A pointer to member: each option item names the field of NumeralConventions it turns on.
      shown.*item.member = true;
      EXPECT_EQ(ui.imgNumber->Picture(), NumeralPicture("1207", true, shown)) << item.objectName;
      menu.actCopyNumerals->trigger();
      // The copied text is built from the number 2023, not from its digits.
      EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(NumeralsText(2023, false, true, shown)));
    }
    // Ringed lines highest first: 1207 as U+E071 U+E051 U+E072 U+E051 U+E070 U+E051 U+E077 U+E07D U+E051.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("\uE071\uE051\uE072\uE051\uE070\uE051\uE077\uE07D\uE051"));
    // A screen reader hears the order the picture now has.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.imgNumber)->text(QAccessible::Description),
              "1207 in base 12, highest digit first");
    form->close();
  }
  // The three numeral options are saved after Diacritics, in the order of the option items.
  EXPECT_TRUE(SavedSettings().endsWith("Diacritics=1\nUnitsRing=1\nMarkLines=1\nNumeralsHighestFirst=1\n"));
  const auto [form, ui] = Open();
  const NumeralMenuControls menu(ui);
  for (const NumeralOptionItem& item : kNumeralOptionItems) {
    // Each option comes back checked in a new window, read from the saved file.
    EXPECT_TRUE(menu.menu->findChild<QAction*>(item.objectName)->isChecked()) << item.objectName;
  }
}

// Numerals typed or pasted into the words field read as a number, in the window's base and order.
TEST_F(Window, TheWordsFieldReadsNumerals) {
  // Marks above or below decide the base. Unmarked numerals are read in the window's base, and
  // impossible mixes are refused with a hint.
  const auto [form, ui] = Open();
  const struct {
    const char* typed;
    const char* number;
    const char* hint;
  } cases[] = {
      {"\uE071\uE045\uE07C\uE045", "13", ""},
      {"\uE07C\uE045\uE071\uE045", "156", ""},
      {"\uE071\uE045\uE070\uE07D", "12", ""},
      {"-\uE075\uE044", "-5", ""},
      {"\uE071\uE072", "25", ""},  // unmarked: the window's base, 12
      {"\uE071\uE07D\uE072\uE07D", "not a number", "two rings in one rendering"},
      {"\uE071\uE044\uE072\uE045", "not a number", "marks of both bases, above (10) and below (12)"},
  };
  // Pasted, as numerals are: QTest types ASCII only.
  const auto paste = [&](const char* text) {
    // setText followed by Return works like a paste, since QTest cannot type these characters.
    ui.edQuenya->setText(QString::fromUtf8(text));
    QTest::keyClick(ui.edQuenya, Qt::Key_Return);
  };
  for (const auto& c : cases) {
    paste(c.typed);
    EXPECT_EQ(ui.lbNumber->text(), c.number) << c.typed;
    EXPECT_EQ(ui.edQuenya->toolTip(), c.hint) << c.typed;
  }
  QTest::mouseClick(ui.rb10, Qt::LeftButton);
  paste("\uE071\uE072");
  // The same unmarked numerals read 25 in base 12 but 21 in base 10.
  EXPECT_EQ(ui.lbNumber->text(), "21");
}

TEST_F(Window, TheNumeralMenuOpensOnARightClickAndOnTheMenuKey) {
  const auto [form, ui] = Open();
  // No QMenu exists before the first right click or Menu key.
  EXPECT_EQ(form->findChild<QMenu*>(), nullptr);  // made when first asked for, not at start
  const QPoint inPicture = ui.imgNumber->mapTo(form.get(), QPoint(20, 20));
  // The right click is sent to the window at the picture's position, as a real click would arrive.
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, inPicture);
  QMenu* const numeralMenu = form->findChild<QMenu*>("numeralMenu");
  ASSERT_NE(numeralMenu, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return numeralMenu->isVisible(); }));
  numeralMenu->hide();
  PressInWindow(form.get(), Qt::Key_Menu, {});
  EXPECT_TRUE(QTest::qWaitFor([&] { return numeralMenu->isVisible(); }));
  // Adding or removing any entry of the menu changes this count.
  EXPECT_EQ(numeralMenu->actions().size(), 5 + 2 + static_cast<qsizetype>(kNumeralOptionItems.size()));
  // A second opening reuses the menu made by the first.
  EXPECT_EQ(form->findChildren<QMenu*>().size(), 1);  // the same menu each time
  // The menu takes the window's font, not the application default.
  EXPECT_EQ(numeralMenu->font(), form->font());
  numeralMenu->hide();
}

// The settings file.

TEST_F(Window, SettingsAreSavedOnCloseAndComeBack) {
  // A comment line and a key the window does not own come first in the file and must stay in
  // front. The window's keys are then written in a fixed order.
  PutSettings("; kept\n[Settings]\nprogURL=https://example.com/\n");
  {
    const auto [form, ui] = Open();
    Type(ui.edNumber, "2023");
    QTest::mouseClick(ui.cbYunque, Qt::LeftButton);
    QTest::mouseClick(ui.rb10, Qt::LeftButton);
    ui.edQuenya->setText("  tuxa  ");
    // The field's last edit is unreadable, and it saves as DecimalNumber=1 rather than the 2023
    // converted before. The words are saved trimmed.
    ui.edNumber->setText("not a number");  // edited after the last conversion
    form->close();
  }
  EXPECT_EQ(SavedSettings(),
            "; kept\n[Settings]\nprogURL=https://example.com/\nDecimalNumber=1\nShort34=0\nToldo=0\nQuaine=0\n"
            "Yunque=1\nAr=0\nHiFirst=0\nQuenyaNumber=tuxa\nBase12=0\nDiacritics=1\n");
  // A saved -25 shows as 25 in the field, and "atta, atta" is read as 4.
  PutSettings("[Settings]\nDecimalNumber=-25\nToldo=1\nBase12=0\nDiacritics=0\nQuenyaNumber=atta, atta\n");
  const auto [form, ui] = Open();
  EXPECT_EQ(ui.edNumber->text(), "25");
  EXPECT_TRUE(ui.cbToldo->isChecked());
  EXPECT_TRUE(ui.rb10->isChecked());
  EXPECT_FALSE(ui.cbDiacritics->isChecked());
  EXPECT_EQ(ui.lbQuenya->text(), "lempë attacainen");
  EXPECT_EQ(ui.lbNumber->text(), "4");
  EXPECT_EQ(ui.imgNumber->Picture(), NumeralPicture("25", false, false));
}

// A session save writes the settings but keeps the window open, and reports nothing.
TEST_F(Window, TheSessionsEndSavesAsAClose) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "2023");
  QTest::mouseClick(ui.cbAr, Qt::LeftButton);
  RequestSessionSave();
  EXPECT_TRUE(SavedSettings().contains("\nDecimalNumber=2023\n"));
  EXPECT_TRUE(SavedSettings().contains("\nAr=1\n"));
  EXPECT_TRUE(form->isVisible());  // the session may yet be cancelled
  Type(ui.edNumber, "12");
  form->close();
  EXPECT_TRUE(SavedSettings().contains("\nDecimalNumber=12\n"));
  EXPECT_EQ(gReported, QStringList());
}

// A failed save says what failed, then why, and asks: closing, Ctrl+Q and the session's end alike.
TEST_F(Window, AFailedSaveAtClosingSaysWhyAndAsksWhetherToCloseWithoutSaving) {
  const struct {
    const char* what;
    const char* reason;
  } cases[] = {{"a read-only file", "Permission denied"}, {"a folder", "Is a directory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = Location().path;
    std::unique_ptr<ReadOnlyFile> readOnly;
    if (QString(c.what) == "a folder") {
      // The previous round's close saved a file at this path, which must go before a folder can
      // take its place.
      ASSERT_TRUE(QFile::remove(path));
      ASSERT_TRUE(QDir().mkpath(path));
    } else {
      PutSettings("[Settings]\nDecimalNumber=5\n");
      readOnly = std::make_unique<ReadOnlyFile>(path);
    }
    const auto [form, ui] = Open();
    Type(ui.edNumber, "2023");
    {
      // The question is cancelled three times, for a close, for Ctrl+Q and for a session save.
      // Each time the window must stay open.
      const CloseQuestionAnswerer cancel(false);
      form->close();
      EXPECT_TRUE(form->isVisible());
      form->activateWindow();  // again, after the question
      ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
      PressInWindow(form.get(), Qt::Key_Q, Qt::ControlModifier);
      EXPECT_TRUE(form->isVisible());
      RequestSessionSave();
      EXPECT_TRUE(form->isVisible());
      EXPECT_EQ(cancel.asked, 3);
      EXPECT_EQ(cancel.text, "Unable to write to " + path);
      // The informative text gives the system's reason first, then the question.
      EXPECT_EQ(cancel.informative, QString(c.reason) + "\n\nClose without saving?");
      EXPECT_TRUE(cancel.buttons.contains("Close &without saving")) << cancel.buttons.join(", ").toStdString();
      EXPECT_TRUE(cancel.buttons.contains("&Cancel") || cancel.buttons.contains("Cancel"))
          << cancel.buttons.join(", ").toStdString();
    }
    // Answering Close without saving closes after one question and reports nothing.
    const CloseQuestionAnswerer closeAnyway(true);
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(closeAnyway.asked, 1);
    EXPECT_EQ(gReported, QStringList());
    // Write permission is restored before reading the file back, which must be as the test left
    // it.
    readOnly.reset();
    if (!QFileInfo(path).isDir()) {
      EXPECT_EQ(SavedSettings(), "[Settings]\nDecimalNumber=5\n");
    }
  }
}

// A signal's close asks nothing: it saves, or says on standard error why it could not.
TEST_F(Window, ASignalsCloseReportsAFailedSaveOnStandardErrorWithoutAsking) {
  PutSettings("[Settings]\nDecimalNumber=5\n");
  const ReadOnlyFile readOnly(Location().path);
  const auto [form, ui] = Open();
  Type(ui.edNumber, "2023");
  const CloseQuestionAnswerer answerer(false);
  CapturedStandardError error;
  // A close by signal must not ask, so the answerer is never used.
  form->CloseWithoutAsking();
  // The line starts with "velkaro: " and ends with the system's reason and a newline.
  EXPECT_EQ(error.Text(), "velkaro: Unable to write to " + Location().path + ": Permission denied\n");
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(answerer.asked, 0);
}

TEST_F(Window, HostileSettingsFilesGiveTheDefaultsAndAreKeptOnClose) {
  // 64 KiB of bytes produced by arithmetic, hardly a settings file.
  QByteArray garbage(1 << 16, '\0');
  for (int i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) >> 3);
  // NUL bytes around a section header, kept by the explicit length 20, and 10 MiB of '=' signs.
  const QByteArray cases[] = {garbage, QByteArray("\0\0[Settings]\0Toldo=1", 20), QByteArray(10 << 20, '=')};
  for (const QByteArray& bytes : cases) {
    PutSettings(bytes);
    {
      const auto [form, ui] = Open();
      EXPECT_EQ(ui.edNumber->text(), "1");
      EXPECT_FALSE(ui.cbToldo->isChecked());
      EXPECT_EQ(ui.lbQuenya->text(), "minë");
      form->close();
    }
    EXPECT_EQ(gReported, QStringList());
    const QByteArray saved = SavedSettings();
    // Only bytes that are well-formed UTF-8 must come back unchanged at the start of the file,
    // before the appended keys.
    if (IsValidUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
      EXPECT_TRUE(saved.startsWith(bytes));
    }
    EXPECT_TRUE(saved.contains("DecimalNumber=1"));
  }
}

// The links, and what is reported when something fails.

TEST(Links, OnlyPlainMailAddressesAndWebPagesAreOpened) {
  // A bare address or a mailto: address in any letter case is accepted. A non-ASCII local part is
  // percent-encoded, while an empty part, a repeated scheme or a query is refused. A refusal text
  // is given exactly when no URL is.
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
  // Only http and https addresses with a host are opened. Another scheme, no host or no scheme at
  // all is refused.
  const std::pair<const char*, bool> web[] = {
      {"https://example.com/", true}, {"http://example.com/x?y=1", true},
      {"ftp://example.com/", false},  {"https://", false},
      {"example.com", false},         {"", false},
  };
  for (const auto& [address, opened] : web) {
    const Link link = WebLink(address);
    EXPECT_EQ(link.url.has_value(), opened) << address;
    EXPECT_EQ(link.refusal.isEmpty(), opened) << address;
  }
}

TEST_F(Window, LinksOpenTheConfiguredAddressesOrTheDefaults) {
  struct Case {
    QByteArray settings;
    QList<QUrl> opened;  // by the mail icon, then the web icon
  };
  // The mail icon is clicked first, so each list names the mail URL first. Keys not set fall back
  // to the defaults.
  const Case cases[] = {
      {"progURL=https://example.com/quenya?x=1\nprogEmail=elf@example.com\n",
       {QUrl("mailto:elf@example.com"), QUrl("https://example.com/quenya?x=1")}},
      {"progEmail=mailto:elf@example.com\n", {QUrl("mailto:elf@example.com"), QUrl("https://velkaro.example.org/")}},
      {"", {QUrl("mailto:velkaro@example.org"), QUrl("https://velkaro.example.org/")}},
  };
  for (const Case& c : cases) {
    recorder_.opened.clear();
    PutSettings("[Settings]\n" + c.settings);
    const auto [form, ui] = Open();
    QTest::mouseClick(ui.mailIcon, Qt::LeftButton);
    QTest::mouseClick(ui.webIcon, Qt::LeftButton);
    EXPECT_EQ(recorder_.opened, c.opened) << c.settings.toStdString();
    EXPECT_EQ(ui.mailIcon->toolTip(), "send me an email");
    EXPECT_EQ(ui.webIcon->toolTip(), "visit my web page");
    // The web icon shows a pointing hand over it.
    EXPECT_EQ(ui.webIcon->cursor().shape(), Qt::PointingHandCursor);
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
  // Each case gives a bad value for both keys. Each icon's tooltip must say it was not opened and
  // quote the address as plain text. Clicking both reports the reasons and opens nothing.
  for (const char* settings : cases) {
    gReported.clear();
    PutSettings(QByteArray("[Settings]\n") + settings);
    const auto [form, ui] = Open();
    EXPECT_TRUE(ui.mailIcon->toolTip().contains("not opened")) << settings;
    EXPECT_TRUE(ui.webIcon->toolTip().contains("not opened: “")) << settings;
    EXPECT_FALSE(ui.webIcon->toolTip().contains("<b>")) << settings;  // the address is shown, not rendered
    QTest::mouseClick(ui.mailIcon, Qt::LeftButton);
    QTest::mouseClick(ui.webIcon, Qt::LeftButton);
    ASSERT_EQ(gReported.size(), 2) << settings;
    EXPECT_TRUE(gReported[0].startsWith("The link was not opened: “")) << gReported[0].toStdString();
    EXPECT_TRUE(gReported[0].endsWith("is not a plain mail address.")) << gReported[0].toStdString();
    EXPECT_TRUE(gReported[1].endsWith("is not an http or https address.")) << gReported[1].toStdString();
  }
  EXPECT_EQ(recorder_.opened, QList<QUrl>());
}

TEST_F(Window, ALinkOpensOnlyWhenTheButtonComesUpOnItsIcon) {
  const auto [form, ui] = Open();
  // A point four pixels beyond the icon's bottom right, outside it.
  const QPoint outside = ui.mailIcon->rect().bottomRight() + QPoint(4, 4);
  for (LinkIcon* icon : {ui.mailIcon, ui.webIcon}) {
    QTest::mousePress(icon, Qt::LeftButton, {}, icon->rect().center());
    QTest::mouseRelease(icon, Qt::LeftButton, {}, outside);  // dragged away before letting go
  }
  EXPECT_EQ(recorder_.opened, QList<QUrl>());
  QTest::mouseClick(ui.webIcon, Qt::LeftButton);
  EXPECT_EQ(recorder_.opened, QList<QUrl>{QUrl("https://velkaro.example.org/")});
}

// The exception thrown by the handler is caught by the application and passed to the report
// callback, and sendEvent returns normally.
TEST_F(Window, AFailureInAnEventHandlerIsReportedAndTheProgramGoesOn) {
  FailingReceiver receiver;
  QEvent event(QEvent::User);
  QCoreApplication::sendEvent(&receiver, &event);
  EXPECT_EQ(gReported, QStringList{"the handler failed"});
}

// The layout, in every language and font, and its names for screen readers.

TEST_F(Window, EveryControlHasAnAccessibleName) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "2023");
  // The name a screen reader reads for the widget.
  auto name = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
  EXPECT_EQ(name(ui.edNumber), "input whole numbers base 10");
  EXPECT_EQ(name(ui.edQuenya), "input number as words in quenya");
  EXPECT_EQ(name(ui.cbShort), "short 3, 4");
  EXPECT_EQ(name(ui.btQuenya), "Quenya");
  EXPECT_EQ(name(ui.mailIcon), "send me an email");
  EXPECT_EQ(name(ui.webIcon), "visit my web page");
  EXPECT_EQ(name(ui.lbBase), "1207");
  EXPECT_EQ(name(ui.lbQuenya), "otso attatuxa mencë");
  EXPECT_EQ(name(ui.lbNumber), "1");
  EXPECT_EQ(name(ui.imgNumber), "Tengwar numerals");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ui.imgNumber)->text(QAccessible::Description),
            "1207 in base 12, least significant digit first");
  // Every visible control that can take focus must have a name.
  for (QWidget* control : form->findChildren<QWidget*>()) {
    if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus) continue;
    EXPECT_FALSE(name(control).isEmpty()) << control->objectName().toStdString();
  }
}

TEST_F(Window, ControlsLieInsideTheirParentsAndClearOfEachOther) {
  const auto [form, ui] = Open();
  ExpectControlsInPlace(*form);
  EXPECT_EQ(ui.edNumber->parentWidget(), ui.numberGroup);
  EXPECT_EQ(ui.rb12->parentWidget(), ui.basePanel);
}

TEST_F(Window, ControlsSitBeforeWhatTheyLeadTo) {
  const auto [form, ui] = Open();
  enum class Reading { Across, Down };  // on one line left to right, or top to bottom
  const struct {
    const QWidget* first;
    const QWidget* second;
    Reading reading;
  } pairs[] = {
      {ui.numberGroup, ui.wordsGroup, Reading::Down},
      {ui.edNumber, ui.btQuenya, Reading::Across},
      {ui.edNumber, ui.lbQuenya, Reading::Down},
      {ui.outputBaseLabel, ui.rb10, Reading::Across},
      {ui.rb10, ui.rb12, Reading::Across},
      {ui.equalsLabel, ui.lbBase, Reading::Across},
      {ui.cbDiacritics, ui.imgNumber, Reading::Down},
      {ui.edQuenya, ui.btNumber, Reading::Down},
      {ui.edQuenya, ui.lbNumber, Reading::Down},
      {ui.footerLabel, ui.mailIcon, Reading::Across},
      {ui.mailIcon, ui.webIcon, Reading::Across},
  };
  for (const auto& [first, second, reading] : pairs) {
    const QRect a = InWindow(*first);
    const QRect b = InWindow(*second);
    const std::string names = first->objectName().toStdString() + " then " + second->objectName().toStdString();
    // Across means the second lies wholly to the right and the two overlap vertically. Down allows
    // the shared edge pixel.
    if (reading == Reading::Across) {
      EXPECT_LT(a.right(), b.left()) << names;
      EXPECT_TRUE(a.top() <= b.bottom() && b.top() <= a.bottom()) << names << ": not on one line";
    } else {
      EXPECT_LE(a.bottom(), b.top()) << names;  // neighbours may share their edge pixel
    }
  }
  // "output base" reads on the line of "10" and "12".
  EXPECT_EQ(ui.outputBaseLabel->geometry().center().y(), ui.rb10->geometry().center().y());
  // Equal heights and vertical centring put the label's text on the radio buttons' line.
  EXPECT_EQ(ui.outputBaseLabel->height(), ui.rb10->height());
  EXPECT_TRUE(ui.outputBaseLabel->alignment() & Qt::AlignVCenter);
}

TEST_F(Window, TabGoesDownEachColumnAndAcrossEachLineOneGroupAfterTheOther) {
  const auto [form, ui] = Open();
  ASSERT_EQ(QApplication::focusWidget(), ui.edNumber);
  std::vector<QWidget*> stops{ui.edNumber};
  // Tab until the focus returns to the number field. The cap of 100 stops the loop if it never
  // does.
  for (QTest::keyClick(ui.edNumber, Qt::Key_Tab); QApplication::focusWidget() != ui.edNumber && stops.size() < 100;
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab)) {
    stops.push_back(QApplication::focusWidget());
  }
  const auto group = [&](const QWidget* control) {
    if (ui.numberGroup->isAncestorOf(control)) return 0;
    return ui.wordsGroup->isAncestorOf(control) ? 1 : 2;  // the window's own controls come last
  };
  // With a 2-pixel tolerance, earlier stops on one left edge must be higher, and earlier stops on
  // one top edge must be further left.
  constexpr int kSameEdge = 2;  // pixels apart that still make one column or one line
  for (std::size_t j = 1; j < stops.size(); ++j) {
    // Group numbers never decrease along the tab order.
    EXPECT_LE(group(stops[j - 1]), group(stops[j])) << stops[j]->objectName().toStdString();
    for (std::size_t i = 0; i < j; ++i) {
      const QRect before = InWindow(*stops[i]);
      const QRect after = InWindow(*stops[j]);
      const std::string names = stops[i]->objectName().toStdString() + " then " + stops[j]->objectName().toStdString();
      if (std::abs(before.left() - after.left()) <= kSameEdge) {
        EXPECT_LT(before.top(), after.top()) << names << ": one column";
      }
      if (std::abs(before.top() - after.top()) <= kSameEdge) {
        EXPECT_LT(before.left(), after.left()) << names << ": one line";
      }
    }
  }
}

TEST_F(Window, ControlsShowTheirWholeText) {
  const auto [form, ui] = Open();
  ExpectCaptionsFit(*form);
  for (const LinkIcon* icon : {ui.mailIcon, ui.webIcon}) {
    // The icons are 16 by 16 device pixels, and their device-independent size must fit the widget.
    EXPECT_EQ(icon->pixmap().size(), QSize(16, 16));
    EXPECT_LE(icon->pixmap().deviceIndependentSize().toSize().width(), icon->width());
    EXPECT_LE(icon->pixmap().deviceIndependentSize().toSize().height(), icon->height());
  }
  EXPECT_FALSE(form->windowIcon().isNull());
  // The longest words and digits the speller gives, about a hundred characters, fit their labels.
  const std::pair<const char*, bool> longest[] = {
      {"1680837538", true}, {"1719926783", true}, {"1999999999", false}, {"-2147483648", false}};
  // All these switches on give the longest spellings.
  for (QCheckBox* option : {ui.cbShort, ui.cbToldo, ui.cbQuaine, ui.cbYunque, ui.cbAr}) option->setChecked(true);
  for (const auto& [number, base12] : longest) {
    (base12 ? ui.rb12 : ui.rb10)->setChecked(true);
    Type(ui.edNumber, number);
    // The words wrap, so their height for the label's width must fit its height.
    EXPECT_LE(ui.lbQuenya->heightForWidth(ui.lbQuenya->width()), ui.lbQuenya->height()) << number;
    EXPECT_LE(ui.lbBase->sizeHint().width(), ui.lbBase->width()) << number;
  }
  // The default picture must fit the numerals box.
  const QSizeF picture = ui.imgNumber->Picture().deviceIndependentSize();
  EXPECT_LE(picture.width(), ui.imgNumber->width());
  EXPECT_LE(picture.height(), ui.imgNumber->height());
}

// Run again by ctest on a system without Liberation Sans; here it checks the font in use.
TEST_F(Window, WithoutTheWindowsFontTheCaptionsStillFit) {
  const auto [form, ui] = Open();
  // A font configuration ending in that name marks the run without the font. Otherwise the font in
  // use must be that family.
  const bool withoutLiberation = qEnvironmentVariable("FONTCONFIG_FILE").endsWith("without-liberation.conf");
  EXPECT_EQ(QFontInfo(ui.cbShort->font()).family() != "Liberation Sans", withoutLiberation)
      << QFontInfo(ui.cbShort->font()).family().toStdString();
  ExpectCaptionsFit(*form);
  ExpectControlsInPlace(*form);
}

// A dark desktop: the Fusion style with a dark palette and a style sheet that sets only colours.
TEST_F(Window, ADarkDesktopKeepsEveryCaptionReadableAndInPlace) {
  // The palette and the style name are kept for restoring later. The name is needed because
  // setStyle deletes the style object.
  const QPalette light = QApplication::palette();
  const QString style = QApplication::style()->name();  // setStyle deletes the style in use
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  const QPalette dark = DarkPalette(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20), QColor(0x40, 0x40, 0x40));
  std::unique_ptr<MainWindow> forms[2];
  // The first window exists before the palette and the style sheet change, so it must follow them.
  // The second starts with them.
  forms[0] = Open().form;  // open before the change, and so following it
  QApplication::setPalette(dark);
  qApp->setStyleSheet("QCheckBox, QRadioButton, QPushButton, QLabel { color: #eeeeee; }");
  forms[1] = Open().form;
  for (const auto& form : forms) {
    const WindowControls ui(*form);
    ExpectCaptionsFit(*form);
    ExpectControlsInPlace(*form);
    for (const QWidget* control : form->findChildren<QWidget*>()) {
      // No control may use a font above 13 pixels.
      EXPECT_LE(QFontInfo(control->font()).pixelSize(), 13) << control->objectName().toStdString();
    }
    // The caption of the first group box is drawn light on dark.
    const QImage caption = ui.numberGroup->grab(QRect(8, 0, 100, ui.numberGroup->fontMetrics().height())).toImage();
    int lightPixels = 0;
    for (int y = 0; y < caption.height(); ++y) {
      for (int x = 0; x < caption.width(); ++x) lightPixels += qGray(caption.pixel(x, y)) > 0xa0;
    }
    EXPECT_GT(lightPixels, 20);
    EXPECT_EQ(qGray(caption.pixel(0, 0)), qGray(dark.color(QPalette::Window).rgb()));
  }
  // Style sheet, palette and style are put back for the tests that follow.
  qApp->setStyleSheet({});
  QApplication::setPalette(light);
  QApplication::setStyle(style);
}

TEST_F(Window, EveryLanguageFitsTheLayoutWithUniqueAccelerators) {
  // main creates a VelkaroApplication, so this cast is sound inside this program.
  auto* application = static_cast<VelkaroApplication*>(qApp);
  // Each Open() here is a temporary, so its window is destroyed at the end of the statement.
  const QStringList english = SomeCaptions(*Open().form);
  ExpectUniqueAccelerators(*Open().form);
  ExpectComposedCaptions(*Open().form);
  for (const QString& language : Translations()) {
    SCOPED_TRACE(language.toStdString());
    application->UseLanguage(QLocale(language));
    const auto [form, ui] = Open();
    const QStringList translated = SomeCaptions(*form);
    // Each sample caption must differ from English, showing the translation is in use.
    for (qsizetype i = 0; i < english.size(); ++i) EXPECT_NE(translated[i], english[i]);
    // Quenya captions are never translated.
    EXPECT_EQ(ui.cbToldo->text(), "tol&do (8)");  // Quenya words read the same everywhere
    EXPECT_EQ(form->windowTitle(), " Velkaro " VELKARO_VERSION);
    ExpectCaptionsFit(*form);
    ExpectControlsInPlace(*form);
    ExpectUniqueAccelerators(*form);
    ExpectComposedCaptions(*form);
    // The window's own key for the base is the letter its caption underlines.
    PressInWindow(form.get(), QKeySequence::mnemonic(BaseCaption())[0].key(), Qt::AltModifier);
    EXPECT_TRUE(ui.rb10->isChecked());
    ui.edQuenya->setText("nertë foo");
    QTest::keyClick(ui.edQuenya, Qt::Key_Return);
    // Nine with one error, but the error wording is translated, so it must not be the English
    // text.
    EXPECT_TRUE(ui.lbNumber->text().startsWith("9 - 1 "));
    EXPECT_NE(ui.lbNumber->text(), "9 - 1 error(s)");
  }
  // English again for the tests that follow.
  application->UseLanguage(QLocale(QLocale::English));
}

// The window and the reader's own tests are held to one table: the window once
// took "úqua" for no number.
TEST_F(Window, TheWordsFieldShowsWhatTheReaderShows) {
  const auto [form, ui] = Open();
  using Cases = std::span<const std::pair<const char*, const char*>>;
  // The same tables that the reader's own tests use.
  for (const Cases cases : {Cases(kKnownWordCases), Cases(kZeroCases)}) {
    for (const auto& [typed, shown] : cases) {
      if (!IsValidUtf8(typed)) continue;  // a field holds only text
      ui.edQuenya->setText(QString::fromUtf8(typed));
      QTest::keyClick(ui.edQuenya, Qt::Key_Return);
      EXPECT_EQ(ui.lbNumber->text().toStdString(), shown) << typed;
    }
  }
}

TEST_F(Window, EverySwitchSaysWhatItChangesInOneLine) {
  auto* application = static_cast<VelkaroApplication*>(qApp);
  QStringList english;
  // English comes first and its hints are kept. Each translation's hints must then all differ from
  // English.
  for (const QString& language : QStringList{"en"} + Translations()) {
    SCOPED_TRACE(language.toStdString());
    application->UseLanguage(QLocale(language));
    const auto [form, ui] = Open();
    QStringList hints;
    for (QCheckBox* box :
         {ui.cbShort, ui.cbToldo, ui.cbQuaine, ui.cbYunque, ui.cbAr, ui.cbHiFirst, ui.cbDiacritics, ui.cbLate}) {
      const QString hint = box->toolTip();
      EXPECT_FALSE(hint.isEmpty()) << box->objectName().toStdString();
      EXPECT_FALSE(hint.contains('\n'));
      EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description), hint);
      hints << hint;
    }
    // Each hint must be different from the other seven.
    EXPECT_EQ(QSet<QString>(hints.begin(), hints.end()).size(), hints.size());  // no two alike
    if (english.isEmpty()) {
      english = hints;
    } else {
      for (qsizetype i = 0; i < hints.size(); ++i) EXPECT_NE(hints[i].toStdString(), english[i].toStdString());
    }
  }
  application->UseLanguage(QLocale(QLocale::English));
}

// The notice line as a screen reader reads it.
TEST_F(Window, TheNoticeLineNamesTheBaseAndForAWhileWhatWasDone) {
  const auto [form, ui] = Open();
  // The notice as a screen reader reads it: the label's accessible name.
  const auto notice = [&] { return QAccessible::queryAccessibleInterface(ui.footerLabel)->text(QAccessible::Name); };
  EXPECT_EQ(notice(), "Quenya numbers in twelves");
  QTest::mouseClick(ui.rb10, Qt::LeftButton);
  EXPECT_EQ(notice(), "Quenya numbers in tens");
  Type(ui.edNumber, "2023");
  QTest::mouseClick(ui.btCopy, Qt::LeftButton);
  EXPECT_EQ(notice(), "Copied: neldë attacainen atta-10^3");
  EXPECT_TRUE(ui.footerLabel->text().startsWith("Copied: "));
  QTest::mouseClick(ui.rb12, Qt::LeftButton);
  EXPECT_EQ(notice(), "Copied: neldë attacainen atta-10^3");  // the notice stands its time
  // The notice returns to naming the base within 5000 ms.
  EXPECT_TRUE(QTest::qWaitFor([&] { return notice() == "Quenya numbers in twelves"; }, 5000));

  // The longest words are cut to the line, and read whole.
  for (QCheckBox* option : {ui.cbShort, ui.cbToldo, ui.cbQuaine, ui.cbYunque, ui.cbAr}) option->setChecked(true);
  // The longest spelling, cut on screen, must still be read whole by a screen reader, while the
  // label keeps to its width.
  Type(ui.edNumber, "1680837538");
  QTest::mouseClick(ui.btCopy, Qt::LeftButton);
  EXPECT_EQ(notice(), "Copied: " + ui.lbQuenya->text());
  EXPECT_LE(ui.footerLabel->sizeHint().width(), ui.footerLabel->width());

  // The chooser returns a fixed path, so the save needs no dialog and the notice names the file.
  form->SetPicturePathChooser([&](QWidget*, const QString&) { return dir_.filePath("numerals.png"); });
  NumeralMenuControls(ui).actSavePicture->trigger();
  EXPECT_EQ(notice(), "Saved numerals.png");
}

TEST_F(Window, F1AndTheNumeralMenuOpenTheHelpAndEscClosesIt) {
  // An address with angle brackets must appear in the help as plain text.
  PutSettings("[Settings]\nprogURL=https://example.com/<quenya>/\nprogEmail=me@example.com\n");
  const auto [form, ui] = Open();
  PressInWindow(form.get(), Qt::Key_F1, {});
  auto* help = form->findChild<QDialog*>("helpWindow");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return help->isVisible(); }));
  const QString text = FindNamed<QTextBrowser>(*help, "helpText")->toPlainText();
  for (QCheckBox* box :
       {ui.cbShort, ui.cbToldo, ui.cbQuaine, ui.cbYunque, ui.cbAr, ui.cbHiFirst, ui.cbDiacritics, ui.cbLate}) {
    // Each switch's tooltip appears in the help word for word.
    EXPECT_TRUE(text.contains(box->toolTip())) << box->toolTip().toStdString();
  }
  for (const char* said : {"Alt+S",
                           "Alt+B",
                           "Alt+Y",
                           "Ctrl+Z",
                           "Shift+F10",
                           "Ctrl+Q",
                           "Ctrl+D",
                           "Dates window",
                           "23 December",
                           "units first",
                           "below marks base 12",
                           "sign for twelve",
                           "Velkaro " VELKARO_VERSION,
                           "GPL-3.0-or-later",
                           "https://example.com/<quenya>/",
                           "me@example.com",
                           "Eldamo",
                           "Paul Strack",
                           "CC BY 4.0",
                           "advised against, with the form the lexicon prefers",
                           "late forms (1960s)"}) {
    EXPECT_TRUE(text.contains(said)) << said;
  }
  // Esc hides the help without deleting it. The menu's Help item then shows the same dialog again.
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
  NumeralMenuControls(ui).menu->findChild<QAction*>("actHelp")->trigger();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(form->findChildren<QDialog*>().size(), 1);  // the same window each time
  help->close();
}

TEST_F(Window, TheHelpNamesTheNumeralsMenusConventionsAsTheMenuDoes) {
  const auto [form, ui] = Open();
  PressInWindow(form.get(), Qt::Key_F1, {});
  auto* help = form->findChild<QDialog*>("helpWindow");
  ASSERT_NE(help, nullptr);
  const QString text = FindNamed<QTextBrowser>(*help, "helpText")->toPlainText();
  for (const NumeralOptionItem& item : kNumeralOptionItems) {
    // The menu caption without its '&' must appear in the help.
    const QString caption = NumeralMenuControls(ui).menu->findChild<QAction*>(item.objectName)->text().remove('&');
    EXPECT_TRUE(text.contains(caption)) << caption.toStdString();
  }
  EXPECT_TRUE(text.contains("the ring marks the units"));
  help->close();
}

TEST_F(Window, CtrlQQuitsAndSavesAsACloseDoes) {
  const auto [form, ui] = Open();
  Type(ui.edNumber, "2023");
  PressInWindow(form.get(), Qt::Key_Q, Qt::ControlModifier);
  // Ctrl+Q hides the window and saves the settings, as a close does.
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(SavedSettings().contains("DecimalNumber=2023"));
}

TEST_F(Window, TheFirstSaveOffersThePicturesFolderElseHome) {
  const QString home = dir_.filePath("home");
  ASSERT_TRUE(QDir().mkpath(home));
  const ScopedEnvironment homeVariable("HOME", QFile::encodeName(home));
  const ScopedEnvironment config("XDG_CONFIG_HOME", QByteArray());
  // The first round has no Pictures folder. The second creates one, and a new window must now
  // offer it. The name uses the default number 1 in base 12.
  for (const bool hasPictures : {false, true}) {
    if (hasPictures) {
      ASSERT_TRUE(QDir(home).mkdir("Pictures"));
    }
    const auto [form, ui] = Open();
    QString offered;
    form->SetPicturePathChooser([&](QWidget*, const QString& suggested) {
      offered = suggested;
      return QString();
    });
    NumeralMenuControls(ui).actSavePicture->trigger();
    EXPECT_EQ(offered, QDir(hasPictures ? home + "/Pictures" : home).filePath("velkaro-1-base12.png"));
  }
}

// A dark GTK desktop: Fusion with a dark palette. Each unchecked indicator's
// outline stands out from the window, or from its menu, by at least 3:1.
TEST_F(Window, OnADarkDesktopAnUncheckedBoxButtonAndMenuItemAreVisible) {
  const QPalette light = QApplication::palette();
  const QString style = QApplication::style()->name();
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // Adwaita's dark colours, as Qt's GTK theme gives them.
  const QPalette dark = DarkPalette(QColor(0x32, 0x32, 0x32), QColor(0x24, 0x24, 0x24), QColor(0x35, 0x35, 0x35));
  QApplication::setPalette(dark);
  {
    const auto [form, ui] = Open();
    ui.rb12->setChecked(true);
    // rb12 is checked so rb10 is unchecked. cbShort is unchecked by default.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{ui.cbShort, ui.rb10}) {
      ASSERT_FALSE(button->isChecked());
      const QImage picture = button->grab().toImage();
      QStyleOptionButton option;
      option.initFrom(button);
      const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
      const QRect indicator = button->style()->subElementRect(
          radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
      // The grab may have more pixels than the widget, so the style's indicator rectangle is
      // scaled into image pixels.
      const QTransform toPixels =
          QTransform::fromScale(double(picture.width()) / button->width(), double(picture.height()) / button->height());
      EXPECT_GE(BestContrast(picture, toPixels.mapRect(indicator), dark.color(QPalette::Window)), 3.0)
          << button->objectName().toStdString();
    }
    // The numerals menu's unticked check items, against the menu's own background.
    const NumeralMenuControls menu(ui);
    for (const NumeralOptionItem& item : kNumeralOptionItems) {
      QAction* const action = FindNamed<QAction>(*menu.menu, item.objectName);
      ASSERT_FALSE(action->isChecked());
      const QImage picture = menu.menu->grab().toImage();
      const QRect row = menu.menu->actionGeometry(action);
      // The background is sampled 2 pixels inside the row's right end, at mid-height. The
      // indicator area is taken as the square at the row's left.
      const QColor background = picture.pixelColor(row.right() - 2, row.center().y());
      const QRect indicator(row.left(), row.top(), row.height(), row.height());
      EXPECT_GE(BestContrast(picture, indicator, background), 3.0) << item.objectName;
    }
  }
  QApplication::setPalette(light);
  QApplication::setStyle(style);
}

// Numerals typed or pasted as text show as numerals, in the window's own font, where a missing
// character's box would be hollow: the ink inside that box's outline.
TEST_F(Window, NumeralsAsTextShowInTheWindowsOwnFont) {
  const auto [form, ui] = Open();
  // The bounding box of every pixel unlike the paper. It is invalid when there are none.
  const auto ink = [](const QImage& picture, const QColor& paper) {
    QRect inked;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixelColor(x, y) != paper) inked |= QRect(x, y, 1, 1);
      }
    }
    return inked;
  };
  for (QLineEdit* field : {ui.edQuenya, ui.edNumber}) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->setText(QString(QChar(0xE0FF)));  // no numeral: the box of a missing character
    field->setCursorPosition(0);
    const QColor paper = field->palette().color(QPalette::Base);
    const QRect text = field->rect().adjusted(4, 3, -4, -3);  // inside the frame
    const QImage missing = field->grab(text).toImage();
    const QRect box = ink(missing, paper);
    ASSERT_TRUE(box.isValid());
    // Two pixels inside the box's outline, where a missing character's box has no ink.
    const QRect hollow = box.adjusted(2, 2, -2, -2);
    ASSERT_FALSE(ink(missing.copy(hollow), paper).isValid()) << "the box of a missing character is not hollow";
    field->setText(QString(QChar(0xE078)));  // eight: a stem through the middle
    field->setCursorPosition(0);
    const QImage numeral = field->grab(text).toImage();
    // Ink inside that area shows the numeral was drawn, not a missing character's box.
    EXPECT_TRUE(ink(numeral.copy(hollow), paper).isValid()) << "the numeral is a box";
  }
  // The words and the help, made later, take the font too: only for what their own font lacks.
  PressInWindow(form.get(), Qt::Key_F1, {});
  auto* help = FindNamed<QDialog>(*form, "helpWindow");
  for (const QWidget* control : {static_cast<const QWidget*>(ui.lbQuenya), static_cast<const QWidget*>(help)}) {
    // The second family is the fallback after the control's own font.
    EXPECT_EQ(control->font().families().value(1), "Velkaro Numerals") << control->objectName().toStdString();
  }
  help->close();
}

// Copy picture and Save picture as… take the whole number, however the box cuts it.
TEST_F(Window, TheCopiedAndSavedPicturesHoldTheWholeNumber) {
  const auto [form, ui] = Open();
  const QString path = dir_.filePath("numerals.png");
  form->SetPicturePathChooser([&](QWidget*, const QString&) { return path; });
  const NumeralMenuControls menu(ui);
  const struct {
    const char* typed;
    bool base12;
    bool cut;  // by the box: the widest pictures of 32-bit numbers
  } longest[] = {{"-2147483648", false, false},
                 {"1999999999", false, true},
                 {"2147483539", true, true},
                 {"-2147483648", true, false}};
  for (const auto& [typed, base12, cut] : longest) {
    (base12 ? ui.rb12 : ui.rb10)->setChecked(true);
    Type(ui.edNumber, typed);
    const std::string digits = form->ShownDigits();
    // cut tells whether the whole picture is wider than the box.
    ASSERT_EQ(NumeralsPictureWidth(digits, base12) > kPictureWidth, cut) << typed;
    // Every convention the window offers: each check item, and the marks on or off.
    for (unsigned combination = 0; combination < (2U << kNumeralOptionItems.size()); ++combination) {
      ui.cbDiacritics->setChecked(true);  // the lines are offered only with the marks
      NumeralConventions shown;
      for (std::size_t i = 0; i < kNumeralOptionItems.size(); ++i) {
        QAction* const action = FindNamed<QAction>(*menu.menu, kNumeralOptionItems[i].objectName);
        // trigger() flips a checkable action, so it is only called when the state differs from the
        // one wanted.
        if (action->isChecked() != bool(combination & (1U << i))) action->trigger();
        shown.*kNumeralOptionItems[i].member = action->isChecked();
      }
      shown.marked = (combination >> kNumeralOptionItems.size()) == 0;
      // The marks are set after the items, because the lines can be changed only with the marks
      // on.
      ui.cbDiacritics->setChecked(shown.marked);
      // Scale 1 and the full width give the uncut picture that the copy and the save must hold.
      const QImage whole = NumeralPicture(digits, base12, shown, 1, NumeralsPictureWidth(digits, base12));
      SCOPED_TRACE(std::string(typed) + (base12 ? " base 12, " : " base 10, ") + std::to_string(combination));
      menu.actCopyPicture->trigger();
      EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), whole);
      menu.actSavePicture->trigger();
      const QImage saved(path);
      EXPECT_EQ(saved.width(), whole.width());
      EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), whole);
      // The box on screen keeps its fixed size and cut picture, whatever is copied or saved.
      EXPECT_EQ(ui.imgNumber->size(), QSize(kPictureWidth, kPictureHeight));
      EXPECT_EQ(ui.imgNumber->Picture().width(), kPictureWidth);
    }
  }
}

// The notice line says why a number was shown as 0 while the field holds what came of it.
TEST_F(Window, TheNoticeLineSaysWhyANumberWasShownAsZero) {
  const auto [form, ui] = Open();
  const auto notice = [&] { return QAccessible::queryAccessibleInterface(ui.footerLabel)->text(QAccessible::Name); };
  // Each unreadable text leaves 0 in the field. The notice quotes what was typed.
  for (const char* unreadable : {"99999999999", "abc", "1,000", "1 000"}) {
    Type(ui.edNumber, unreadable);
    EXPECT_EQ(ui.edNumber->text(), "0");
    EXPECT_EQ(notice(), QString(unreadable) + " is not a whole number from −2147483648 to 2147483647");
  }
  // Switching the base respells the 0 the field holds, which is readable, so the reason is gone.
  QTest::mouseClick(ui.rb10, Qt::LeftButton);  // respelling what the field holds: 0, read
  EXPECT_EQ(notice(), "Quenya numbers in tens");
  Type(ui.edNumber, "99999999999");
  QTest::keyClick(ui.edNumber, Qt::Key_Backspace);  // an edit: the reason is of another text
  EXPECT_EQ(notice(), "Quenya numbers in tens");
  Type(ui.edNumber, QString(100, QChar('9')));
  // A long text is cut with an ellipsis in the notice.
  EXPECT_EQ(notice(), "99999999999999999999999… is not a whole number from −2147483648 to 2147483647");
  Type(ui.edNumber, "");
  // An empty field is read as 0 with no reason given.
  EXPECT_EQ(notice(), "Quenya numbers in tens");  // an empty field is plainly 0
}

TEST_F(Window, TheNoticeLineConfirmsEveryCopy) {
  const auto [form, ui] = Open();
  const auto notice = [&] { return QAccessible::queryAccessibleInterface(ui.footerLabel)->text(QAccessible::Name); };
  const NumeralMenuControls menu(ui);
  menu.actCopyNumerals->trigger();
  EXPECT_EQ(notice(), "Copied the numerals as text");
  menu.actCopyPicture->trigger();
  EXPECT_EQ(notice(), "Copied the picture");
  Type(ui.edNumber, "99999999999");
  menu.actCopyPicture->trigger();
  // Copying puts its own notice for a while, even when the field holds the 0 of an unreadable
  // text.
  EXPECT_EQ(notice(), "Copied the picture");
  // After the notice's time, the reason again: the field still holds the 0 it became.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return notice().endsWith("is not a whole number from −2147483648 to 2147483647"); }, 5000));
}

// The focus frame is drawn on the box's border, clear of the numerals' ink, the ring below too.
TEST_F(Window, TheFocusFrameLiesOnThePicturesBorderClearOfTheNumerals) {
  const auto [form, ui] = Open();
  // The ring goes below the numerals, so it must also stay clear of the border.
  FindNamed<QAction>(*NumeralMenuControls(ui).menu, "actRing")->trigger();
  for (QRadioButton* base : {ui.rb10, ui.rb12}) {
    SCOPED_TRACE(base->objectName().toStdString());
    base->setChecked(true);
    Type(ui.edNumber, "2023");
    const QImage& picture = ui.imgNumber->Picture();
    // The one-pixel border must be all white, leaving room for the frame.
    const QRect inside = picture.rect().adjusted(1, 1, -1, -1);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (!inside.contains(x, y)) {
          ASSERT_EQ(picture.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
        }
      }
    }
    ui.cbLate->setFocus();
    const QImage unfocused = ui.imgNumber->grab().toImage();
    // Tab moves the focus by keyboard, which makes styles draw the frame.
    QTest::keyClick(ui.cbLate, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ui.imgNumber);
    const QImage focused = ui.imgNumber->grab().toImage();
    int framed = 0;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        // Only pixels that changed are the frame, and all must lie on the border.
        if (focused.pixel(x, y) == unfocused.pixel(x, y)) continue;
        ++framed;
        EXPECT_FALSE(inside.contains(x, y)) << "the frame at " << x << "," << y << " is over the picture";
      }
    }
    EXPECT_GT(framed, 0);
  }
}

// The menu sets its check items apart from its commands, and offers the lines only while the
// numerals carry marks: without them the lines change nothing, and the ring still does.
TEST_F(Window, TheNumeralMenuOffersWhatChangesTheNumeralsApartFromItsCommands) {
  const auto [form, ui] = Open();
  const NumeralMenuControls menu(ui);
  const QList<QAction*> actions = menu.menu->actions();
  const qsizetype first = actions.indexOf(FindNamed<QAction>(*menu.menu, kNumeralOptionItems.front().objectName));
  const qsizetype last = actions.indexOf(FindNamed<QAction>(*menu.menu, kNumeralOptionItems.back().objectName));
  // The option items come after at least one entry and before at least one, with a separator on
  // each side.
  ASSERT_GT(first, 0);
  ASSERT_LT(last, actions.size() - 1);
  EXPECT_TRUE(actions[first - 1]->isSeparator());
  EXPECT_TRUE(actions[last + 1]->isSeparator());

  Type(ui.edNumber, "2023");
  for (const bool marked : {true, false}) {
    ui.cbDiacritics->setChecked(marked);
    for (const NumeralOptionItem& item : kNumeralOptionItems) {
      NumeralConventions with{.marked = marked};
      with.*item.member = true;
      const bool changes =
          NumeralPicture("1207", true, with) != NumeralPicture("1207", true, NumeralConventions{.marked = marked});
      // An option changes the picture exactly when the marks are on or the item does not need
      // them. The action must be enabled exactly then.
      EXPECT_EQ(changes, marked || !item.needsMarks) << item.objectName;
      EXPECT_EQ(FindNamed<QAction>(*menu.menu, item.objectName)->isEnabled(), changes) << item.objectName << marked;
    }
  }
}

// The Dates window.

// Sets the Dates window to a day, a reckoning (by its key) and the two conventions, as a user picks them.
void ChooseDate(const DatesControls& dates, const std::string& iso, const std::string& reckoning,
                std::uint8_t yestare = kYestareDays[0], std::uint8_t epoch = kImladrisEpochDays[0]) {
  // The index of value in the array. A value absent from it gives the array's size.
  const auto place = [](const auto& values, auto value) {
    return static_cast<int>(std::find(values.begin(), values.end(), value) - values.begin());
  };
  std::size_t row = 0;
  while (row < kReckonings.size() && kReckonings[row].key != reckoning) ++row;
  // The ASSERT returns only from ChooseDate and fails the calling test for an unknown key.
  ASSERT_LT(row, kReckonings.size()) << reckoning;
  dates.cbReckoning->setCurrentIndex(static_cast<int>(row));
  dates.cbYestare->setCurrentIndex(place(kYestareDays, yestare));
  dates.cbImladrisEpoch->setCurrentIndex(place(kImladrisEpochDays, epoch));
  // The date is set after the reckoning and the conventions.
  dates.edDate->setDate(QDate::fromString(QString::fromStdString(iso), Qt::ISODate));
}

// std::stoi throws on text that is not a number. The result is narrowed to 8 bits.
std::uint8_t DayOfText(const std::string& text) { return static_cast<std::uint8_t>(std::stoi(text)); }

// The plain line velkaro-cli date writes for a known date, in the default base and switches.
std::string CliLine(const DateVector& known) {
  DateLineOptions options;
  for (const ReckoningRow& row : kReckonings) {
    if (row.key == known.reckoning) options.reckoning = row.reckoning;
  }
  // A vector's sync and epoch texts become the two convention days.
  options.conventions = {DayOfText(known.sync), DayOfText(known.epoch)};
  const DateLines lines(options);
  const DateResult<DateLines::Dated> dated = lines.Prepare(known.iso, Day{});
  if (!dated.ok()) return "not a date";
  // The buffer has kRoom bytes, and Write returns the length it used, to which the string is cut.
  std::string line(DateLines::kRoom, '\0');
  line.resize(lines.Write(dated.value(), line.data()));
  return line;
}

TEST_F(Window, TheDatesWindowShowsTheKnownDatesInEveryReckoning) {
  const auto [form, ui] = Open();
  const DatesControls dates(ui);
  const std::vector<DateVector> vectors = LoadDateVectors();
  ASSERT_FALSE(vectors.empty());
  for (const DateVector& known : vectors) {
    SCOPED_TRACE(known.iso + " " + known.reckoning + " " + known.sync + " " + known.epoch);
    ChooseDate(dates, known.iso, known.reckoning, DayOfText(known.sync), DayOfText(known.epoch));
    EXPECT_EQ(dates.lbWeekday->text().toStdString(), known.weekday);
    EXPECT_EQ(dates.lbPeriod->text().toStdString(), known.period);
    // Day digits show only when the vector gives a day.
    EXPECT_EQ(dates.lbDayDigits->isVisibleTo(dates.dialog), !known.day.empty());
    if (!known.day.empty()) {
      EXPECT_EQ(dates.lbDayDigits->text().toStdString(), known.day);
    }
    const bool imladris = known.reckoning == "imladris";
    EXPECT_EQ(dates.lbYearDigits->isVisibleTo(dates.dialog), !imladris);
    EXPECT_EQ(dates.lbYenDigits->isVisibleTo(dates.dialog), imladris);
    // Imladris years show as yén and loa digits, joined with '/' to compare with the vector.
    const std::string year = imladris ? (dates.lbYenDigits->text() + "/" + dates.lbLoaDigits->text()).toStdString()
                                      : dates.lbYearDigits->text().toStdString();
    EXPECT_EQ(year, known.year);
    EXPECT_FALSE(dates.lbFault->isVisibleTo(dates.dialog));
    // The copied date and its words are velkaro-cli's line, split at its colon.
    QTest::mouseClick(dates.btCopyText, Qt::LeftButton);
    // The copy has three lines. The first two, joined with ": ", must be the command line's line.
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(copied.size(), 3);
    EXPECT_EQ((copied[0] + ": " + copied[1]).toStdString(), CliLine(known));
  }
}

// The parts of a day are called as the page calls them: the enderi, numbered, are days of no month.
TEST_F(Window, TheDatesWindowCaptionsEachPartByItsKind) {
  const auto [form, ui] = Open();
  const DatesControls dates(ui);
  const std::vector<DateCaptions> captions = LoadDateCaptions();
  ASSERT_FALSE(captions.empty());
  for (const DateCaptions& known : captions) {
    SCOPED_TRACE(known.iso + " " + known.reckoning);
    ChooseDate(dates, known.iso, known.reckoning);
    EXPECT_EQ(dates.lbPeriodCaption->text().toStdString(), known.period);
    EXPECT_EQ(dates.lbDayCaption->isVisibleTo(dates.dialog), !known.day.empty());
    if (!known.day.empty()) {
      EXPECT_EQ(dates.lbDayCaption->text().toStdString(), known.day);
    }
  }
}

// Each convention is offered only for the reckonings it ties to our calendar.
TEST_F(Window, TheDatesWindowOffersTheConventionsOfItsReckoning) {
  const auto [form, ui] = Open();
  const DatesControls dates(ui);
  for (const auto& [reckoning, yestare, epoch] :
       {std::tuple{"gregorian", false, false}, std::tuple{"kings", true, false}, std::tuple{"stewards", true, false},
        std::tuple{"new", true, false}, std::tuple{"imladris", false, true}}) {
    ChooseDate(dates, "2027-03-25", reckoning);
    // Each reckoning enables only the convention that ties it to the calendar.
    EXPECT_EQ(dates.cbYestare->isEnabled(), yestare) << reckoning;
    EXPECT_EQ(dates.cbImladrisEpoch->isEnabled(), epoch) << reckoning;
  }
}

// A day whose year in the reckoning is outside 1 to 9999 says so, and offers nothing to copy.
TEST_F(Window, TheDatesWindowSaysWhenADayIsOutsideTheReckoningsYears) {
  const auto [form, ui] = Open();
  const DatesControls dates(ui);
  // The last day in kings and the first day in imladris fall outside their years.
  for (const auto& [iso, reckoning] : {std::pair{"9999-12-31", "kings"}, std::pair{"0001-01-01", "imladris"}}) {
    ChooseDate(dates, iso, reckoning);
    EXPECT_TRUE(dates.lbFault->isVisibleTo(dates.dialog)) << iso;
    EXPECT_FALSE(dates.lbFault->text().isEmpty());
    EXPECT_FALSE(dates.lbWeekday->isVisibleTo(dates.dialog));
    EXPECT_FALSE(dates.lbYearDigits->isVisibleTo(dates.dialog));
    // Nothing can be copied or saved while the fault shows.
    for (QPushButton* button : {dates.btCopyText, dates.btCopyPicture, dates.btSavePicture})
      EXPECT_FALSE(button->isEnabled()) << iso;
  }
  // Eleven days before the end is still inside the kings' years.
  ChooseDate(dates, "9999-12-20", "kings");
  EXPECT_FALSE(dates.lbFault->isVisibleTo(dates.dialog));
  EXPECT_TRUE(dates.btCopyText->isEnabled());
}

TEST_F(Window, TheDatesWindowsWordsAndNumeralsFollowTheMainWindowsSwitchesAndBase) {
  const auto [form, ui] = Open();
  const DatesControls dates(ui);
  ChooseDate(dates, "2027-03-25", "kings");
  const auto expectShown = [&](OutputBase base, const SpellOptions& switches, bool late, NumeralConventions numerals) {
    const bool base12 = base == OutputBase::Duodecimal;
    // The late words take only And and HiFirst. Otherwise the switches and the base pass to
    // SpellNumber.
    const auto words = [&](std::uint32_t n) {
      return late ? late::SpellLate(n, switches.Ar, switches.HiFirst) : SpellNumber(n, base, switches).words;
    };
    EXPECT_EQ(dates.lbDayWords->text().toStdString(), words(4));
    EXPECT_EQ(dates.lbYearWords->text().toStdString(), words(2027));
    EXPECT_EQ(dates.imgYear->Picture(), NumeralPicture(DigitsInBase(2027, base), base12, numerals));
    EXPECT_EQ(dates.imgDay->Picture(), NumeralPicture(DigitsInBase(4, base), base12, numerals));
  };
  expectShown(OutputBase::Duodecimal, {}, false, {});
  // The year's words literally, for the default switches.
  EXPECT_EQ(dates.lbYearWords->text(), "minquë attatuxa mencë");
  QTest::mouseClick(ui.rb10, Qt::LeftButton);
  expectShown(OutputBase::Decimal, {}, false, {});
  ui.cbHiFirst->setChecked(true);
  expectShown(OutputBase::Decimal, {.HiFirst = true}, false, {});
  ui.cbLate->setChecked(true);
  expectShown(OutputBase::Decimal, {.HiFirst = true}, true, {});
  // The copied date's words too.
  QTest::mouseClick(dates.btCopyText, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text().split('\n').value(1).toStdString(),
            late::SpellLate(4, false, true) + " Víressë " + late::SpellLate(2027, false, true));
  ui.cbLate->setChecked(false);
  ui.cbDiacritics->setChecked(false);
  expectShown(OutputBase::Decimal, {.HiFirst = true}, false, {.marked = false});
  ui.cbDiacritics->setChecked(true);
  NumeralMenuControls menu(ui);
  // The numerals' order follows the main window's menu too.
  FindNamed<QAction>(*menu.menu, "actHighestFirst")->trigger();
  expectShown(OutputBase::Decimal, {.HiFirst = true}, false, {.highestFirst = true});
}

TEST_F(Window, TheDatesWindowCopiesTheDateAsTextAndAsAPictureAndSavesThePicture) {
  const auto [form, ui] = Open();
  const DatesControls dates(ui);
  ChooseDate(dates, "2027-03-25", "kings");
  QTest::mouseClick(dates.btCopyText, Qt::LeftButton);
  const auto numerals = [](std::uint32_t n) { return NumeralsText(n, false, true, NumeralConventions{}); };
  EXPECT_EQ(
      QGuiApplication::clipboard()->text().toStdString(),
      "Eärenya, 4 Víressë 2027\ncanta Víressë minquë attatuxa mencë\n" + numerals(4) + " Víressë " + numerals(2027));
  EXPECT_FALSE(dates.lbNotice->text().isEmpty());
  ChooseDate(dates, "2027-03-25", "imladris");
  QTest::mouseClick(dates.btCopyText, Qt::LeftButton);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Valanya, 53 coirë, yén 15 loa 10\n"));
  ChooseDate(dates, "2026-06-21", "kings");  // loëndë: no day number
  QTest::mouseClick(dates.btCopyText, Qt::LeftButton);
  // The loëndë day has no number, so its line starts with its name.
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Anarya, loëndë 2026\nloëndë "));

  // The picture: each number's numerals, one under the other, whole.
  ChooseDate(dates, "2027-03-25", "kings");
  QTest::mouseClick(dates.btCopyPicture, Qt::LeftButton);
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  const QImage day = NumeralPicture("4", true, true);
  const QImage year = NumeralPicture(DigitsInBase(2027, OutputBase::Duodecimal), true, true);
  // The day's picture is above the year's, each the full width.
  ASSERT_EQ(copied.size(), QSize(kPictureWidth, day.height() + year.height()));
  EXPECT_EQ(copied.copy(0, 0, kPictureWidth, day.height()), day);
  EXPECT_EQ(copied.copy(0, day.height(), kPictureWidth, year.height()), year);

  QString offered;
  const QString answer = dir_.filePath("date");
  form->SetPicturePathChooser([&](QWidget*, const QString& suggested) {
    offered = suggested;
    return answer;
  });
  QTest::mouseClick(dates.btSavePicture, Qt::LeftButton);
  // The suggested name is made of the date and the reckoning's key.
  EXPECT_TRUE(offered.endsWith("/velkaro-2027-03-25-kings.png")) << offered.toStdString();
  EXPECT_EQ(QImage(answer + ".png").convertToFormat(QImage::Format_RGB32), copied);
  // The main window's next save opens where this one went: one saver for both.
  NumeralMenuControls(ui).actSavePicture->trigger();
  // The next save of the main window opens where the date's picture went.
  EXPECT_EQ(offered, dir_.filePath("velkaro-1-base12.png"));
}

TEST_F(Window, CtrlDAndTheNumeralMenuOpenOneDatesWindow) {
  const auto [form, ui] = Open();
  ui.edNumber->setFocus();
  ui.edNumber->setCursorPosition(0);
  const DatesControls dates(ui);        // Ctrl+D in the number field
  // The number field does not take Ctrl+D, so its text stays as it was.
  EXPECT_EQ(ui.edNumber->text(), "1");  // no field takes the key for itself
  // The date starts at today, with the calendar popup on.
  EXPECT_EQ(dates.edDate->date(), QDate::currentDate());
  EXPECT_TRUE(dates.edDate->calendarPopup());
  dates.dialog->close();
  QAction* item = NumeralMenuControls(ui).menu->findChild<QAction*>("actDates");
  ASSERT_NE(item, nullptr);
  // The item shows the shortcut after a tab, in the platform's own text.
  EXPECT_TRUE(item->text().endsWith("\t" + QKeySequence(Qt::CTRL | Qt::Key_D).toString(QKeySequence::NativeText)));
  item->trigger();
  EXPECT_TRUE(dates.dialog->isVisible());
  // The menu item shows the same dialog as Ctrl+D, never a second one.
  EXPECT_EQ(form->findChildren<QDialog*>("datesDialog").size(), 1);
}

TEST_F(Window, TheDatesWindowsReckoningAndConventionsAreSavedOnlyOnceSetAndComeBack) {
  {
    const auto [form, ui] = Open();
    const DatesControls dates(ui);
    ChooseDate(dates, "2027-03-25", "gregorian");
    form->close();
  }
  // Default choices write none of the three keys.
  for (const char* key : {"Reckoning", "YestareInDecember", "ImladrisEpochInMarch"})
    EXPECT_FALSE(SavedSettings().contains(key)) << key;
  {
    const auto [form, ui] = Open();
    const DatesControls dates(ui);
    ChooseDate(dates, "2027-03-25", "stewards", 23, 22);
    form->close();
  }
  const QByteArray saved = SavedSettings();
  for (const char* line : {"Reckoning=stewards\n", "YestareInDecember=23\n", "ImladrisEpochInMarch=22\n"})
    EXPECT_TRUE(saved.contains(line)) << line;
  {
    const auto [form, ui] = Open();
    const DatesControls dates(ui);
    // The saved values come back as the second entry of each list.
    EXPECT_EQ(dates.cbReckoning->currentIndex(), static_cast<int>(Reckoning::Stewards));
    EXPECT_EQ(dates.cbYestare->currentIndex(), 1);
    EXPECT_EQ(dates.cbImladrisEpoch->currentIndex(), 1);
    ChooseDate(dates, "2025-12-21", "stewards", 23, 22);
    EXPECT_EQ(dates.lbPeriod->text(), "Ringarë");  // the year begins on the 23rd, not on the 21st
  }
  // Days the conventions cannot be read as their defaults.
  PutSettings("[Settings]\nReckoning=shire\nYestareInDecember=25\nImladrisEpochInMarch=x\n");
  const auto [form, ui] = Open();
  const DatesControls dates(ui);
  // An unknown reckoning and unreadable days fall back to the first entries.
  EXPECT_EQ(dates.cbReckoning->currentIndex(), 0);
  EXPECT_EQ(dates.cbYestare->currentIndex(), 0);
  EXPECT_EQ(dates.cbImladrisEpoch->currentIndex(), 0);
}

TEST_F(Window, EveryControlOfTheDatesWindowHasAnAccessibleNameAndTheLabelsLeadToTheirFields) {
  const auto [form, ui] = Open();
  const DatesControls dates(ui);
  auto name = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
  EXPECT_EQ(name(dates.edDate), "Date");
  EXPECT_FALSE(name(dates.imgYear).isEmpty());
  for (QWidget* control : dates.dialog->findChildren<QWidget*>()) {
    // Qt's own parts of a control (the date field's text) are read as the control.
    if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus || control->objectName().startsWith("qt_"))
      continue;
    EXPECT_FALSE(name(control).isEmpty()) << control->objectName().toStdString();
  }
  // A screen reader names each choice by its label: a combo box's own name is its current item.
  for (QWidget* field :
       std::initializer_list<QWidget*>{dates.edDate, dates.cbReckoning, dates.cbYestare, dates.cbImladrisEpoch}) {
    const auto labels = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
    // Each field must have exactly one labelling relation.
    ASSERT_EQ(labels.size(), 1) << field->objectName().toStdString();
    EXPECT_FALSE(labels.front().first->text(QAccessible::Name).isEmpty());
  }
  // The label's access key leads to its field.
  QTest::keyClick(dates.dialog, Qt::Key_R, Qt::AltModifier);
  // Alt+R on the label moves the focus to the reckoning list.
  EXPECT_EQ(QApplication::focusWidget(), dates.cbReckoning);
}

// Each label and button of the Dates window has an access key of its own, in every language.
TEST_F(Window, TheDatesWindowsAccessKeysAreUniqueInEveryLanguage) {
  auto* application = static_cast<VelkaroApplication*>(qApp);
  for (const QString& language : QStringList{"en"} + Translations()) {
    SCOPED_TRACE(language.toStdString());
    application->UseLanguage(QLocale(language));
    const auto [form, ui] = Open();
    const DatesControls dates(ui);
    QStringList captions;
    for (const QLabel* label : dates.dialog->findChildren<QLabel*>()) {
      if (label->buddy() != nullptr) captions << label->text();
    }
    for (const QPushButton* button : {dates.btCopyText, dates.btCopyPicture, dates.btSavePicture})
      captions << button->text();
    // Three buttons and the four fields' labels, counted through their buddies.
    EXPECT_EQ(captions.size(), 7);
    ExpectUnique(captions);
    // The reckonings' Quenya names are never translated.
    ChooseDate(dates, "2027-03-25", "imladris");
    // The reckonings' names are never translated.
    EXPECT_EQ(dates.lbPeriod->text(), "coirë");
    EXPECT_EQ(dates.lbWeekday->text(), "Valanya");
  }
  application->UseLanguage(QLocale(QLocale::English));
}

// With no descriptor left for its socket, the saver says so and the program goes on: it once
// threw out of main, which ended the start.
TEST(SignalSaver, ASystemWithoutASocketForTheSignalsIsReportedNotThrown) {
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  // An empty callback, since only Watch() is tested.
  SignalSaver saver([] {});
  Result<void> watched;
  {
    // A soft limit of 0 with the hard limit kept makes every new descriptor fail with EMFILE. The
    // limit is restored right after Watch(), before any assertion can return.
    const rlimit none{0, old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    watched = saver.Watch();
    setrlimit(RLIMIT_NOFILE, &old);
  }
  ASSERT_FALSE(watched.ok());
  EXPECT_EQ(watched.error().action, Error::Action::kWatchSignals);
  EXPECT_EQ(watched.error().reason, std::strerror(EMFILE));
  // The error becomes a sentence saying that closing by signal will not save.
  EXPECT_EQ(MainWindow::FailureSentence(watched.error()),
            QString("Closing by a signal will not save the settings: ") + std::strerror(EMFILE));
  // Where there is room, it watches.
  SignalSaver second([] {});
  // With descriptors available again, a new saver's Watch() succeeds.
  EXPECT_TRUE(second.Watch().ok());
}

TEST(ContrastRatio, IsTheWcagRatio) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
  // Grey 0x76 against white gives about 4.54.
  EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

}  // namespace
}  // namespace velkaro

int main(int argc, char* argv[]) {
  // Tests never need a display.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Every report goes into gReported, where the tests look for it.
  velkaro::VelkaroApplication application(argc, argv,
                                          [](const QString& message) { velkaro::gReported.append(message); });
  // English whatever the machine's locale, so the captions the tests compare are the English ones.
  application.UseLanguage(QLocale(QLocale::English));  // whatever the locale of the machine
  velkaro::FailOnQtWarnings();
  // The application is made first, because it takes argc by reference and removes Qt's own options
  // before gtest reads what is left.
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// The meta-object code of the Q_OBJECT classes above, which must come after them.
#include "window_test.moc"
