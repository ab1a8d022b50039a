#include <gtest/gtest.h>

#include <sstream>

#include "cli.hpp"

namespace velkaro {
namespace {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun Cli(QStringList arguments, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  arguments.prepend("velkaro-cli");
  const int status = RunCli(arguments, in, out, err);
  return {status, out.str(), err.str()};
}

TEST(CliSpell, ReadsNumbersAsTheNumberFieldDoes) {
  const CliRun run = Cli({"spell", "2023", "$1F", "007", "--", "-5", "abc", "99999999999"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "otso attatuxa mencë\notso attarasta\notso\nlempë\núqua\núqua\n");
  EXPECT_EQ(run.err, "");
}

TEST(CliSpell, SwitchesAndBaseAndTsv) {
  EXPECT_EQ(Cli({"spell", "--base", "10", "2023"}).out, "neldë attacainen atta-10^3\n");
  EXPECT_EQ(Cli({"spell", "--ar", "--hi-first", "25"}).out, "attarasta ar minë\n");
  EXPECT_EQ(Cli({"spell", "--short", "40"}).out, "canta nellasta\n");
  EXPECT_EQ(Cli({"spell", "--toldo", "140"}).out, "toldo minquerasta\n");
  EXPECT_EQ(Cli({"spell", "--quaine", "--yunque", "120"}).out, "quaineyunquë\n");
  EXPECT_EQ(Cli({"spell", "--tsv", "2023", "x"}).out, "2023\t1207\totso attatuxa mencë\n0\t0\túqua\n");
  EXPECT_EQ(Cli({"spell", "--tsv", "--base=10", "--", "-12"}).out, "12\t12\trasta\n");
}

TEST(CliSpell, ReadsLinesFromStandardInput) {
  EXPECT_EQ(Cli({"spell"}, "12\r\n25\n\n144").out, "rasta\nminë attarasta\núqua\ntuxa\n");
}

TEST(CliRead, PrintsTheResultOfEachText) {
  EXPECT_EQ(Cli({"read", "attamencë tuxa nertë", "foo"}).out, "3609\nnot a number\n");
  EXPECT_EQ(Cli({"read"}, "MINË\r\nnertë cainen foo bar\n").out, "1\n19 - 2 error(s)\n");
}

TEST(CliUsage, BadUsageSaysSoOnStandardErrorOnly) {
  const QStringList cases[] = {
      {}, {"frobnicate"}, {"spell", "--base", "16", "5"}, {"spell", "--base"}, {"spell", "--nope"},
      {"read", "--tsv", "minë"}, {"spell", "-5"}};
  for (const QStringList& arguments : cases) {
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("velkaro-cli: "), std::string::npos);
    EXPECT_NE(run.err.find("--help"), std::string::npos);
  }
}

TEST(CliUsage, HelpAndVersion) {
  EXPECT_EQ(Cli({"--help"}).status, 0);
  EXPECT_NE(Cli({"--help"}).out.find("velkaro-cli spell"), std::string::npos);
  EXPECT_EQ(Cli({"--version"}).out, "velkaro-cli 2.3\n");
}

}  // namespace
}  // namespace velkaro

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "numeral_picture.hpp"

namespace velkaro {
namespace {

TEST(CliDraw, WritesThePictureTheWindowShows) {
  QTemporaryDir dir;
  const QString path = dir.filePath("n.png");
  const CliRun run = Cli({"draw", "2023", "-o", path});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), NumeralPicture("1207", true, true));
  ASSERT_EQ(Cli({"draw", "--base", "10", "--plain", "$1F", "--output", path}).status, 0);
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), NumeralPicture("31", false, false));
}

TEST(CliDraw, DrawsTwiceTheSize) {
  QTemporaryDir dir;
  const QString path = dir.filePath("n.png");
  ASSERT_EQ(Cli({"draw", "--scale", "2", "12", "-o", path}).status, 0);
  const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(picture.size(), QSize(520, 98));
  EXPECT_EQ(picture, NumeralPicture("10", true, true, 2));
  EXPECT_EQ(Cli({"draw", "--scale", "3", "12", "-o", path}).status, 2);
}

TEST(CliNumerals, PrintsTheNumeralsAsText) {
  EXPECT_EQ(Cli({"numerals", "2023", "12"}).out,
            "\uE077\uE045\uE070\uE045\uE072\uE045\uE071\uE045\n\uE070\uE045\uE071\uE045 \uE07C\uE045\n");
  EXPECT_EQ(Cli({"numerals", "--base", "10", "--plain"}, "2023\n").out, "\uE073\uE072\uE070\uE072\n");
  EXPECT_EQ(Cli({"numerals", "--tsv", "1"}).status, 2);
}

TEST(CliDraw, AnUnwritablePathIsAnErrorAndLeavesNoFile) {
  QTemporaryDir dir;
  const QString paths[] = {dir.filePath("missing/n.png"), dir.path()};
  for (const QString& path : paths) {
    const CliRun run = Cli({"draw", "12", "-o", path});
    EXPECT_EQ(run.status, 1) << path.toStdString();
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST(CliDraw, BadUsage) {
  for (const QStringList& arguments :
       {QStringList{"draw", "12"}, QStringList{"draw", "-o", "x.png"}, QStringList{"draw", "1", "2", "-o", "x.png"},
        QStringList{"draw", "--tsv", "1", "-o", "x.png"}, QStringList{"spell", "--plain", "1"}}) {
    EXPECT_EQ(Cli(arguments).status, 2) << arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace velkaro
