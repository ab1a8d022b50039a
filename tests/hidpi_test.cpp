// The window on a screen of device pixel ratio 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "main_window.hpp"
#include "numeral_box.hpp"
#include "numeral_picture.hpp"

namespace velkaro {
namespace {

TEST(HighDensity, TheNumeralsAreDrawnFromTheDoubleStrips) {
  QTemporaryDir dir;
  TForm1 form(SettingsLocation{dir.filePath("velkaro.ini"), {}});
  form.show();
  ASSERT_EQ(form.devicePixelRatio(), 2.0);
  const QImage& picture = form.imgNumber->Picture();
  EXPECT_EQ(picture.devicePixelRatio(), 2.0);
  QImage expected = NumeralPicture("1", true, true, 2);
  expected.setDevicePixelRatio(2.0);
  EXPECT_EQ(picture, expected);
  EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(260, 49));
}

}  // namespace
}  // namespace velkaro

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
