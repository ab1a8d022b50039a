// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a screen of device pixel ratio VELKARO_TEST_RATIO (2, or 1.5 as many laptops have).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

#include "app/main_window.hpp"
#include "glyphs/numerals_picture.hpp"
#include "tests/qt_messages.hpp"
#include "tests/window_controls.hpp"
#include "words/spell_number.hpp"

namespace velkaro {
namespace {

// The ratio the build sets. main passes the same macro as QT_SCALE_FACTOR, so each test expects
// the window's devicePixelRatio to equal this value exactly.
constexpr double kRatio = VELKARO_TEST_RATIO;

// The logical size stays near 260×49 whatever the ratio, so the physical size is that times
// kRatio. At 2 that gives 520×98. At 1.5, 49 × 1.5 = 73.5 rounds to a whole pixel row, so the
// logical height lands about a third of a pixel off 49, which is why the size checks allow 0.5.
TEST(VELKARO_TEST_SUITE, TheNumeralsAreDrawnForTheScreensDensity) {
  QTemporaryDir dir;
  MainWindow form(SettingsLocation{dir.filePath("velkaro.ini"), {}});
  form.show();
  const WindowControls ui(form);
  // An assertion, not an expectation: had the scale factor not reached the window, every
  // comparison after it would test the wrong density.
  ASSERT_EQ(form.devicePixelRatio(), kRatio);
  const QImage& picture = ui.imgNumber->Picture();
  EXPECT_EQ(picture.devicePixelRatio(), kRatio);
  EXPECT_EQ(picture, NumeralPicture("1", true, true, kRatio));
  EXPECT_NEAR(picture.deviceIndependentSize().width(), 260, 0.5);
  EXPECT_NEAR(picture.deviceIndependentSize().height(), 49, 0.5);
  // What the screen shows is the picture itself, pixel for pixel, not an enlargement of the 1x one.
  const QImage shown = ui.imgNumber->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // At a fractional ratio the grabbed widget and the picture can differ by a rounded pixel, so
  // only their overlap is compared, and at most one row of the picture may be lost.
  const QRect common = shown.rect() & picture.rect();
  ASSERT_GE(common.height(), picture.height() - 1);
  EXPECT_EQ(shown.copy(common), picture.copy(common));
}

// Save picture as… takes the whole number at the picture's density, wider where the box cuts it.
TEST(VELKARO_TEST_SUITE, TheSavedPictureHoldsTheWholeNumberAtTheScreensDensity) {
  QTemporaryDir dir;
  MainWindow form(SettingsLocation{dir.filePath("velkaro.ini"), {}});
  form.show();
  const WindowControls ui(form);
  const QString path = dir.filePath("numerals.png");
  // The chooser is replaced so that no file dialog opens. The save then goes to the temporary
  // directory.
  form.SetPicturePathChooser([&](QWidget*, const QString&) { return path; });
  ui.rb10->setChecked(true);
  ui.edNumber->setText("1999999999");
  // Return comes after setText, so the whole ten-digit number is in the field when the key is
  // handled.
  QTest::keyClick(ui.edNumber, Qt::Key_Return);
  NumeralMenuControls(ui).actSavePicture->trigger();
  const QImage whole = NumeralPicture("1999999999", false, true, kRatio, NumeralsPictureWidth("1999999999", false));
  const QImage saved(path);
  // The saved image is wider than the picture in the box because it is drawn at the full width
  // NumeralsPictureWidth gives for these digits.
  EXPECT_GT(saved.width(), ui.imgNumber->Picture().width());
  EXPECT_EQ(saved.size(), whole.size());
  // The PNG loads in whatever format it was stored in, so it is brought to RGB32 before the pixel
  // comparison.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), whole);
}

// The Dates window draws and copies its numerals at the screen's density too.
TEST(VELKARO_TEST_SUITE, TheDatesWindowsNumeralsAreDrawnAndCopiedForTheScreensDensity) {
  QTemporaryDir dir;
  MainWindow form(SettingsLocation{dir.filePath("velkaro.ini"), {}});
  form.show();
  const WindowControls ui(form);
  const DatesControls dates(ui);
  dates.edDate->setDate(QDate(2027, 3, 25));
  // 2027 = 1×1728 + 2×144 + 0×12 + 11, so the year picture holds four duodecimal digits.
  const QImage year = NumeralPicture(DigitsInBase(2027, OutputBase::Duodecimal), true, true, kRatio);
  EXPECT_EQ(dates.imgYear->Picture().devicePixelRatio(), kRatio);
  EXPECT_EQ(dates.imgYear->Picture(), year);
  QTest::mouseClick(dates.btCopyPicture, Qt::LeftButton);
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  const QImage day = NumeralPicture(DigitsInBase(25, OutputBase::Duodecimal), true, true, kRatio);
  // The copied image stacks the day's picture above the year's, so the year begins at row
  // day.height(). The year fixes the width.
  ASSERT_EQ(copied.size(), QSize(year.width(), day.height() + year.height()));
  EXPECT_EQ(copied.copy(0, day.height(), year.width(), year.height()), year);
}

TEST(VELKARO_TEST_SUITE, TheLinkIconsAreSharpAtTwice) {
  QTemporaryDir dir;
  MainWindow form(SettingsLocation{dir.filePath("velkaro.ini"), {}});
  form.show();
  const WindowControls ui(form);
  // Below a ratio of 2, the link icons stay at 1x: at 1.5 they are 16×16 pixels, and at 2 they are
  // 32×32 with ratio 2.
  const double expected = kRatio >= 2.0 ? 2.0 : 1.0;
  for (const LinkIcon* icon : {ui.mailIcon, ui.webIcon}) {
    const QPixmap pixmap = icon->pixmap();
    EXPECT_EQ(pixmap.devicePixelRatio(), expected);
    EXPECT_EQ(pixmap.size(), QSize(16, 16) * expected);
  }
}

// Every size in the list must be offered. At ratio 1.0 each must match the PNG under resources for
// that size, compared as ARGB32 so that the alpha channel counts too.
TEST(VELKARO_TEST_SUITE, TheWindowIconIsTheCommittedOneAtEachSizeAWindowManagerShows) {
  const QIcon icon = ApplicationIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (const int size : {16, 24, 32, 48, 64}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    // What X11 is given at that size, transparency and all.
    const QImage committed(
        QString(VELKARO_SOURCE_DIR "/resources/icons/hicolor/%1x%1/apps/io.github.velkaro.Velkaro.png").arg(size));
    EXPECT_EQ(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
              committed.convertToFormat(QImage::Format_ARGB32))
        << size;
  }
}

}  // namespace
}  // namespace velkaro

// The platform and scale variables are set before QApplication is constructed, which is when Qt
// reads them. The offscreen platform needs no display.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", QByteArray::number(VELKARO_TEST_RATIO));
  velkaro::FailOnQtWarnings();
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
