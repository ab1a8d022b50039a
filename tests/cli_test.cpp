// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <ranges>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "cli/calendar_layout.hpp"
#include "cli/date_command.hpp"
#include "cli/streams.hpp"
#include "glyphs/numerals_picture.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"
#include "tests/date_vectors.hpp"
#include "words/spell_number.hpp"
#include "words/text.hpp"

namespace velkaro {
namespace {

// The outcome of one command run: its exit status, what it wrote to standard output and what it
// wrote to standard error. CliTo leaves `out` empty, Cli fills it from its scratch file, Real
// fills all three from a child process, and OnATerminal puts the one screen's text in both `out`
// and `err`.
struct CliRun {
  // The tests expect 0 on success, 1 when the output cannot be written, and 2 for bad usage or for
  // an invalid input that stops or fails the run.
  int status;
  // Held as bytes, so the NUL-ended records that -z writes stay intact and can be compared whole.
  std::string out;
  // In-process runs write messages to a string stream, so the whole text of every message,
  // newlines included, can be compared exactly.
  std::string err;
};

// Standard input and output as real files, as a shell gives them.
struct ScratchFile {
  // The bytes go in through the FILE's buffer, so fflush must push them to the file before lseek
  // rewinds the descriptor. RunCli reads the raw descriptor, and without both steps it would find
  // the file empty or its offset already at the end. `file` is the only data member, so it is open
  // before this body runs.
  explicit ScratchFile(const std::string& contents = {}) {
    std::fwrite(contents.data(), 1, contents.size(), file);
    std::fflush(file);
    lseek(Fd(), 0, SEEK_SET);
  }
  // tmpfile gives a file with no name that is removed when it is closed, so each ScratchFile
  // leaves nothing on disk once its destructor runs.
  std::FILE* file = std::tmpfile();
  ~ScratchFile() { std::fclose(file); }
  // The descriptor handed to RunCli, which reads and writes descriptors rather than FILE streams.
  int Fd() const { return fileno(file); }
  // RunCli writes through the descriptor and leaves the shared offset at the end; rewind moves it
  // back to the start and drops the FILE's stale buffer, so reading begins at the first byte the
  // command wrote.
  std::string Contents() const {
    std::string text;
    std::rewind(file);
    // Reading one byte at a time until EOF keeps NUL bytes as ordinary characters, which -z output
    // needs.
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
  }
};

// Runs the command in this process: standard input is a scratch file holding `input`, standard
// output is `outFd`, and standard error is a string stream. `out` stays empty because the caller
// owns `outFd`, which may be a full device or a terminal that cannot be read back.
CliRun CliTo(int outFd, const QStringList& arguments, const std::string& input = {}) {
  // The input file must stay open until RunCli returns, since the command reads its descriptor as
  // it goes.
  const ScratchFile in(input);
  std::ostringstream err;
  // The first element stands in the place of argv[0], ahead of the arguments converted from Qt
  // strings, so the arguments after it are parsed as the real program's would be.
  std::vector<std::string> commandLine{"velkaro-cli"};
  for (const QString& argument : arguments) commandLine.push_back(argument.toStdString());
  // RunPictureCommand is passed in as the last argument, so draw, chart and calendar run
  // in-process through this call just as the text commands do.
  const int status = RunCli(commandLine, in.Fd(), outFd, err, RunPictureCommand);
  return {status, {}, err.str()};
}

// The usual in-process run: a fresh scratch file takes standard output and is read back only after
// the command returns, so no two calls share a file.
CliRun Cli(const QStringList& arguments, const std::string& input = {}) {
  ScratchFile out;
  CliRun run = CliTo(out.Fd(), arguments, input);
  // Contents rewinds first, so what the command wrote through the descriptor is read from its
  // start.
  run.out = out.Contents();
  return run;
}

// The path of the built program, from the VELKARO_CLI_PROGRAM macro; Real, OnATerminal and the
// pipe, loader and memory tests start it as a child, where buffering, terminals and exit codes are
// those of a real process.
QString Program() { return QStringLiteral(VELKARO_CLI_PROGRAM); }

// A file that fails to open is a non-fatal failure; readAll on the unopened file then gives an
// empty array, so the caller's own checks fail too rather than crash.
QByteArray FileContents(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// A usage error as coreutils writes one: the message, then where to look.
std::string UsageMessage(const std::string& message) {
  // Error tests compare standard error with this string exactly, so a usage error must be exactly
  // these two lines and nothing more.
  return "velkaro-cli: " + message + "\nTry 'velkaro-cli --help' for more information.\n";
}

// Worked through the expected rows: "$1F" is hexadecimal 31, whose base-12 digits are 27 (2 × 12 +
// 7); "007" loses its zeros; " 12 " is trimmed to 12, digits 10. "$FFFFFFFF" and "$80000000" are
// read as 32-bit two's complement, -1 and -2147483648, each spelled by its magnitude.
TEST(CliSpell, ReadsWholeNumbersAcrossTheReadersRange) {
  // Decimal up to 2^63 - 1 either way, spelled by the magnitude and shown with its sign; hexadecimal keeps the
  // window's 32 bits.
  const CliRun run = Cli({"spell", "--tsv", "2023", "$1F", "007", "--", "-5", " 12 ", "99999999999",
                          "9223372036854775807", "-9223372036854775807", "$FFFFFFFF", "$80000000"});
  // The "--" ends option parsing, so "-5" and the long negative numbers after it are operands, not
  // options.
  EXPECT_EQ(run.status, 0) << run.err;
  // Each row is the number as given with its sign, the base-12 digits of its magnitude, and its
  // words. 2023 = 1 × 1728 + 2 × 144 + 0 × 12 + 7, so its digits are 1207. The longest rows are
  // built with SpellNumber instead of being typed out.
  EXPECT_EQ(run.out,
            "2023\t1207\totso attatuxa mencë\n31\t27\totso attarasta\n7\t7\totso\n-5\t5\tlempë\n12\t10\trasta\n"
            "99999999999\t1746996a453\t" +
                SpellNumber(99999999999u, OutputBase::Duodecimal, {}).words + "\n" +
                "9223372036854775807\t41a792678515120367\t" +
                SpellNumber(9223372036854775807u, OutputBase::Duodecimal, {}).words + "\n" +
                "-9223372036854775807\t41a792678515120367\t" +
                SpellNumber(9223372036854775807u, OutputBase::Duodecimal, {}).words + "\n" +
                "-1\t1\tminë\n-2147483648\t4bb2308a8\t" + SpellNumber(2147483648u, OutputBase::Duodecimal, {}).words +
                "\n");
  // A run with only valid inputs writes nothing to standard error.
  EXPECT_EQ(run.err, "");
}

// Each case pairs arguments with exact output. Ranges "a..b" include both ends and count down when
// a is greater ("3..1"), take hexadecimal ends ("$a..$b" gives 10 and 11), and "5..5" gives one
// number; the decimal case from 4294967295 to 4294967296 shows ranges cross 32 bits.
TEST(CliSpell, SwitchesRangesAndFormats) {
  const struct {
    QStringList arguments;
    const char* out;
  } cases[] = {
      {{"spell", "--base", "10", "2023"}, "neldë attacainen atta-10^3\n"},
      {{"spell", "--ar", "--hi-first", "25"}, "attarasta ar minë\n"},
      {{"spell", "--short", "40"}, "canta nellasta\n"},
      {{"spell", "--toldo", "140"}, "toldo minquerasta\n"},
      {{"spell", "--quaine", "--yunque", "120"}, "quaineyunquë\n"},
      {{"spell", "--tsv", "2023"}, "2023\t1207\totso attatuxa mencë\n"},
      {{"spell", "--tsv", "--base=10", "--", "-12"}, "-12\t12\trasta\n"},
      {{"spell", "2023", "--base", "10"}, "neldë attacainen atta-10^3\n"},  // options after operands too
      {{"spell", "11..13"}, "minquë\nrasta\nminë rasta\n"},
      {{"spell", "--tsv", "3..1", "$a..$b"}, "3\t3\tneldë\n2\t2\tatta\n1\t1\tminë\n10\ta\tcainen\n11\tb\tminquë\n"},
      {{"spell", "--base=10", "4294967295..4294967296", "5..5"},
       "lempë nertecainen atta-10^2 otso-10^3 enque-10^4 nerte-10^5 canta-10^6 nerte-10^7 atta-10^8 canta-10^9\n"
       "enquë nertecainen atta-10^2 otso-10^3 enque-10^4 nerte-10^5 canta-10^6 nerte-10^7 atta-10^8 canta-10^9\n"
       "lempë\n"},
      // Through zero, each spelled by its magnitude; the ends of the whole range.
      {{"spell", "--tsv", "--", "-3..2"},
       "-3\t3\tneldë\n-2\t2\tatta\n-1\t1\tminë\n0\t0\túqua\n1\t1\tminë\n2\t2\tatta\n"},
      {{"spell", "--base=10", "--", "-9223372036854775807..-9223372036854775806"},
       "otso tolto-10^2 lempe-10^3 otso-10^4 otso-10^5 canta-10^6 lempe-10^7 tolto-10^8 enque-10^9 nelde-10^10 "
       "atta-10^12 otso-10^13 nelde-10^14 nelde-10^15 atta-10^16 atta-10^17 nerte-10^18\n"
       "enquë tolto-10^2 lempe-10^3 otso-10^4 otso-10^5 canta-10^6 lempe-10^7 tolto-10^8 enque-10^9 nelde-10^10 "
       "atta-10^12 otso-10^13 nelde-10^14 nelde-10^15 atta-10^16 atta-10^17 nerte-10^18\n"},
      {{"numerals", "--plain", "1..2"}, "\uE071\n\uE072\n"},
  };
  // Each case runs in-process; the joined arguments name a failing case in the report.
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
  }
}

// A --json line is one object whose keys follow a fixed order; a JSON parser would not notice a
// reordering, hence the startsWith on the raw text before parsing.
TEST(CliSpell, JsonLinesAreJson) {
  const CliRun run = Cli({"spell", "--json", "2023", "12"});
  ASSERT_EQ(run.status, 0) << run.err;
  QStringList lines = QString::fromStdString(run.out).split('\n');
  // Splitting text that ends with a newline gives an empty last part, so two output lines make
  // three parts.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines.takeLast(), "");
  EXPECT_TRUE(lines[0].startsWith(R"({"n":2023,"base":12,"digits":"1207","words":)")) << "the documented order";
  const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8()).object();
  EXPECT_EQ(first["n"].toInteger(), 2023);
  EXPECT_EQ(first["base"].toInt(), 12);
  EXPECT_EQ(first["digits"].toString(), "1207");
  EXPECT_EQ(first["words"].toString(), "otso attatuxa mencë");
  // The numerals field is compared with NumeralsText of the same digits, 1207, with the two flags
  // the default uses.
  EXPECT_EQ(first["numerals"].toString().toStdString(), NumeralsText("1207", true, true));
  EXPECT_EQ(QJsonDocument::fromJson(lines[1].toUtf8()).object()["numerals"].toString().toStdString(),
            NumeralsText("10", true, true));
  // --json and --tsv ask for two formats at once, which is bad usage.
  EXPECT_EQ(Cli({"spell", "--json", "--tsv", "1"}).status, 2);
}

// Inputs come from the operands when there are any, otherwise one a line from standard input; CRLF
// ends and a last line without a newline still give one output line each. For read, "attamencë
// tuxa nertë" sums to 3609 = 2 × 1728 + 144 + 9, and unknown words are counted beside the partial
// sum, as in "19 - 2 error(s)".
TEST(Cli, EachTextCommandPrintsOneLinePerInputFromItsArgumentsOrItsInput) {
  struct Case {
    QStringList arguments;
    std::string input;
    std::string out;
  };
  const Case cases[] = {
      {{"spell"}, "12\r\n25\n0\n144", "rasta\nminë attarasta\núqua\ntuxa\n"},
      {{"read", "attamencë tuxa nertë", "nertë foo"}, "", "3609\n9 - 1 error(s)\n"},
      {{"read"}, "MINË\r\nnertë cainen foo bar\n", "1\n19 - 2 error(s)\n"},
      {{"numerals", "2023", "12"},
       "",
       "\uE077\uE045\uE070\uE045\uE072\uE045\uE071\uE045\n\uE070\uE045\uE071\uE045 \uE07C\uE045\n"},
      {{"numerals", "--base", "10", "--plain"}, "2023\n", "\uE073\uE072\uE070\uE072\n"},
      {{"--version"}, "", "velkaro-cli " VELKARO_VERSION "\n"},
  };
  // Every case must succeed, with exactly one output line per input.
  for (const Case& c : cases) {
    const CliRun run = Cli(c.arguments, c.input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
  }
}

// The real program, fed `input` on its standard input.
CliRun Real(const QStringList& arguments, const std::string& input = {}) {
  // The built program runs as a child, so its exit status, buffering and the order of its messages
  // are those of the process itself.
  QProcess process;
  process.start(Program(), arguments);
  EXPECT_TRUE(process.waitForStarted());
  process.write(input.data(), static_cast<qint64>(input.size()));
  // Closing the write channel gives the program end of input; a command reading standard input
  // would otherwise wait for more lines until the 60-second wait ran out.
  process.closeWriteChannel();
  // A hung program fails this expectation after 60 seconds instead of blocking the whole suite.
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// Each mode of --invalid, on arguments, on ranges and on lines of standard
// input: abort stops at the first with what came before written; fail, warn
// and ignore write each invalid input in its place, so the output lines stay
// those of the input, and differ only in their messages and exit status.
TEST(CliInvalid, EveryModeAccountsForEveryInput) {
  // Each case gives arguments, standard input, and the real program's expected exit status, output
  // and messages.
  struct Case {
    QStringList arguments;
    std::string input;
    int status;
    std::string out;
    std::string err;
  };
  using namespace std::string_literals;
  // Without --invalid, as with abort, a run stops at the first invalid input with status 2 after
  // writing what came before; fail writes the input itself in its place and ends with status 2;
  // warn does the same with status 0 and a message; ignore writes it silently. Inputs from
  // standard input are named by line number, and "--invalid=w" shortens warn.
  const Case cases[] = {
      {{"spell", "12", "abc", "25"}, "", 2, "rasta\n", "velkaro-cli: invalid number: 'abc'\n"},
      {{"spell"}, "12\n\n25\n", 2, "rasta\n", "velkaro-cli: line 2: invalid number: ''\n"},
      {{"spell", "--invalid=fail", "--", "1e3", "5abc", "5 6", "", "9223372036854775808", "-9223372036854775808", "1..",
        "a..3", "2"},
       "",
       2,
       "1e3\n5abc\n5 6\n\n9223372036854775808\n-9223372036854775808\n1..\na..3\natta\n",
       "velkaro-cli: invalid number: '1e3'\nvelkaro-cli: invalid number: '5abc'\nvelkaro-cli: invalid number: '5 6'\n"
       "velkaro-cli: invalid number: ''\nvelkaro-cli: invalid number: '9223372036854775808'\n"
       "velkaro-cli: invalid number: '-9223372036854775808'\nvelkaro-cli: invalid range: '1..'\n"
       "velkaro-cli: invalid range: 'a..3'\n"},
      {{"spell", "--tsv", "--invalid", "fail"},
       "5\n1..2\n",
       2,
       "5\t5\tlempë\n1..2\t\t\n",
       "velkaro-cli: line 2: invalid number: '1..2'\n"},  // a line is one number, never a range
      {{"numerals", "--plain", "--invalid=warn"},
       "1\nx\n2\n",
       0,
       "\uE071\nx\n\uE072\n",
       "velkaro-cli: line 2: invalid number: 'x'\n"},
      {{"spell", "--invalid=ignore"}, "x\n5\n", 0, "x\nlempë\n", ""},
      {{"spell", "--invalid=w"}, "\xff\n5\n", 0, "\xff\nlempë\n", "velkaro-cli: line 1: invalid number: ''$'\\377'\n"},
      {{"read", "minë", "hello", "atta"}, "", 2, "1\n", "velkaro-cli: not a number: 'hello'\n"},
      {{"read", "--invalid=fail"},
       "minë\nfoo ar\nnertë foo\n",
       2,
       "1\nnot a number\n9 - 1 error(s)\n",
       "velkaro-cli: line 2: not a number: 'foo ar'\n"},
      {{"spell", "-z", "--invalid=warn"},
       "5\0001\n2\000 12"s,
       0,
       "lempë\0001\n2\0rasta\0"s,
       "velkaro-cli: line 2: invalid number: '1'$'\\n''2'\n"},
      {{"read", "--zero-terminated"}, "minë\0atta"s, 0, "1\0002\0"s, ""},
      {{"spell", "--json", "--invalid=fail", "x\"y", "1"},
       "",
       2,
       "{\"invalid\":\"x\\\"y\"}\n{\"n\":1,\"base\":12,\"digits\":\"1\",\"words\":\"minë\",\"numerals\":\"" +
           NumeralsText(1, true, true) + "\"}\n",
       "velkaro-cli: invalid number: 'x\"y'\n"},
      {{"read", "--json", "--invalid=ignore"},
       "nertë cainen foo\nfoo\n",
       0,
       "{\"n\":19,\"errors\":1}\n{\"invalid\":\"foo\"}\n",
       ""},
      {{"spell", "--invalid=x", "5"},
       "",
       2,
       "",
       UsageMessage("--invalid must be abort, fail, warn or ignore, not 'x'")},
  };
  // Under -z a record ends at NUL, so the case holding "1\n2" treats those three bytes as one
  // invalid record, and its newline appears escaped in the message. A JSON run writes an invalid
  // input as an object with the single key "invalid".
  for (const Case& c : cases) {
    const CliRun run = Real(c.arguments, c.input);
    const std::string what = c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.status, c.status) << what;
    EXPECT_EQ(run.out, c.out) << what;
    EXPECT_EQ(run.err, c.err) << what;
  }
}

// Words carry no sign, so spelling and reading back gives the magnitude: "-1" comes back as 1.
// read is given neither the base nor the word order, only the words.
TEST(CliInvalid, SpellThenReadGivesEveryMagnitudeBack) {
  const std::vector<std::string> numbers = {"0",
                                            "1",
                                            "-1",
                                            "2147483648",
                                            "-2147483648",
                                            "1000000000000000000",
                                            "9223372036854775807",
                                            "-9223372036854775807"};
  std::string lines;
  std::string magnitudes;
  for (const std::string& n : numbers) {
    lines += n + "\n";
    // The expected line is the number without a leading minus.
    magnitudes += (n.starts_with('-') ? n.substr(1) : n) + "\n";
  }
  // Two bases and two orders make four runs, each spelling every number at once from standard
  // input.
  for (const QString& base : {QStringLiteral("10"), QStringLiteral("12")}) {
    for (const QString& order : {QStringLiteral("--ar"), QStringLiteral("--hi-first")}) {
      // Every number goes in one run, a line each, so the output holds their words in the same
      // order.
      const CliRun words = Real({"spell", "--base", base, order}, lines);
      ASSERT_EQ(words.status, 0) << words.err;
      // spell's whole output is read's standard input.
      const CliRun back = Real({"read"}, words.out);
      EXPECT_EQ(back.status, 0) << back.err;
      EXPECT_EQ(back.out, magnitudes) << "base " << base.toStdString() << " " << order.toStdString();
    }
  }
}

TEST(CliUsage, EachCommandHasItsOwnHelpInAlignedColumns) {
  // The whole help, with no command, is the text the other checks compare with.
  const CliRun whole = Cli({"--help"});
  ASSERT_EQ(whole.status, 0);
  for (const char* command : {"spell", "read", "numerals", "draw", "chart", "date", "help"}) {
    const CliRun help = Cli({command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    // rfind from position 0 tests for a prefix: the help starts with that command's own usage
    // line.
    EXPECT_EQ(help.out.rfind("Usage: velkaro-cli " + std::string(command) + " ", 0), 0u) << help.out;
    // "help CMD" and "-h CMD" must give the very text of "CMD --help".
    EXPECT_EQ(Cli({"help", command}).out, help.out) << command;
    EXPECT_EQ(Cli({"-h", command}).out, help.out) << command;
    // Its usage only: no other command's synopsis.
    EXPECT_EQ(QString::fromStdString(help.out).count("velkaro-cli "), 1) << help.out;
  }
  // "help" alone is the whole help; an unknown command, or two commands after help, is bad usage.
  EXPECT_EQ(Cli({"help"}).out, whole.out);
  EXPECT_EQ(Cli({"help", "nope"}).status, 2);
  EXPECT_EQ(Cli({"help", "spell", "read"}).status, 2);

  // Every option line of the whole help: its text starts in one column, two spaces or more after the option.
  const QRegularExpression optionLine(R"(^  (-\w, |    )--[a-z-]+( \S+)?(  +)(\S.*)$)");
  // The regex matches two spaces, either a short option with its comma or four spaces, a long
  // option with an optional argument word, two or more spaces, then the description in group 4.
  // The set gathers where each description starts; one member means they all line up.
  std::set<qsizetype> columns;
  int lines = 0;
  // Each line of the whole help is tried; lines that are not option lines are skipped.
  for (const QString& line : QString::fromStdString(whole.out).split('\n')) {
    const QRegularExpressionMatch match = optionLine.match(line);
    if (!match.hasMatch()) continue;
    ++lines;
    columns.insert(match.capturedStart(4));
  }
  // More than 20 matches guards against a regex that matches nothing, which would let the column
  // check pass on an empty set.
  EXPECT_GT(lines, 20);
  EXPECT_EQ(columns.size(), 1u) << whole.out;
}

// A unique prefix of a long option stands for it, and uniqueness depends on the command: "--p" is
// only --plain for numerals but also --paper for chart. "--pl" resolves to --plain and is only
// then refused for spell, so the message names the full option.
TEST(CliUsage, ALongOptionMayBeShortenedWhileItStaysUnambiguous) {
  const struct {
    QStringList arguments;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"spell", "--hi", "25"}, 0, "attarasta minë\n", ""},
      {{"numerals", "--p", "1"}, 0, "\uE071\n", ""},  // --paper is chart's: no ambiguity here
      {{"spell", "--h", "1"},
       2,
       "",
       UsageMessage("option '--h' is ambiguous; possibilities: '--highest-first' '--help'")},
      {{"chart", "--p", "1", "-o", "x.pdf"},
       2,
       "",
       UsageMessage("option '--p' is ambiguous; possibilities: '--plain' '--paper'")},
      {{"spell", "--pl", "1"}, 2, "", UsageMessage("option '--plain' does not apply to 'spell'")},
      {{"spell", "-o", "x", "1"}, 2, "", UsageMessage("option '-o' does not apply to 'spell'")},
      {{"--base", "10"},
       2,
       "",
       UsageMessage("missing command: spell, read, numerals, draw, chart, date, calendar or word")},
  };
  // Status, output and messages are all compared, so a refused run must also write nothing to
  // standard output.
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, c.err) << c.arguments.join(' ').toStdString();
  }
}

// numerals has no table format, so --tsv is bad usage there.
TEST(CliNumerals, TakesNoTableFormat) { EXPECT_EQ(Cli({"numerals", "--tsv", "1"}).status, 2); }

// Each list is bad usage of another kind: no command, an unknown one, an unsupported base, a
// missing option value, an unknown option, a table format for read, a negative number without
// "--", a value given to a flag, and -o with no file.
TEST(CliUsage, BadUsageSaysSoOnStandardErrorOnly) {
  const QStringList cases[] = {{},
                               {"frobnicate"},
                               {"spell", "--base", "16", "5"},
                               {"spell", "--base"},
                               {"spell", "--nope"},
                               {"read", "--tsv", "minë"},
                               {"spell", "-5"},
                               {"spell", "--tsv=1", "5"},
                               {"draw", "-o"}};
  for (const QStringList& arguments : cases) {
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    // Bad usage writes nothing to standard output.
    EXPECT_EQ(run.out, "");
    // One line in the form of every message, "velkaro-cli: unknown command 'x'", then coreutils' line of where
    // to look.
    const std::string tryLine = "Try 'velkaro-cli --help' for more information.\n";
    // The first line begins with the program's name and a colon.
    EXPECT_EQ(run.err.rfind("velkaro-cli: ", 0), 0u) << run.err;
    // The message line and the line pointing to --help: exactly two newlines in all.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_TRUE(run.err.ends_with("\n" + tryLine)) << run.err;
    // Index 13 is the first character after "velkaro-cli: " (11 characters of name plus ": "); it
    // must not be a capital letter.
    EXPECT_FALSE(std::isupper(static_cast<unsigned char>(run.err[13]))) << run.err;
    // The text is message, newline, then tryLine, so size − tryLine.size() − 1 is the message's
    // newline and − 2 its last character, which must not be a full stop.
    EXPECT_NE(run.err[run.err.size() - tryLine.size() - 2], '.') << run.err;
  }
}

TEST(CliUsage, HelpNamesTheCommands) {
  EXPECT_EQ(Cli({"--help"}).status, 0);
  // The whole help names spell in its usage.
  EXPECT_NE(Cli({"--help"}).out.find("velkaro-cli spell"), std::string::npos);
}

// draw writes nothing to standard output. The file is compared with NumeralPicture of 2023's
// base-12 digits, 1207; converting to RGB32 gives both images one pixel format before the
// comparison.
TEST(CliDraw, WritesThePictureTheWindowShows) {
  QTemporaryDir dir;
  // QTemporaryDir removes the folder and the picture when the test ends.
  const QString path = dir.filePath("n.png");
  const CliRun run = Cli({"draw", "2023", "-o", path});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), NumeralPicture("1207", true, true));
  // "$1F" is 31, and the long "--output" form is accepted as -o.
  ASSERT_EQ(Cli({"draw", "--base", "10", "--plain", "$1F", "--output", path}).status, 0);
  // With --base 10 and --plain the expected picture is of "31" with both flags false.
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), NumeralPicture("31", false, false));
}

// The conventions' options, and read taking back what numerals writes.
TEST(CliNumerals, WritesEveryConventionAndReadTakesItBack) {
  const struct {
    QStringList arguments;
    const char* out;
  } cases[] = {
      {{"numerals", "--ring", "12", "5"}, "\uE070\uE07D\uE071\uE045 \uE07C\uE045\n\uE075\uE045\n"},
      {{"numerals", "--base", "10", "--ring", "22"}, "\uE072\uE07D\uE044\uE072\uE044\n"},
      {{"numerals", "--marks", "lines", "--ring", "12"}, "\uE070\uE07D\uE051\uE071\uE051 \uE07C\uE051\n"},
      {{"numerals", "--marks=l", "--base=10", "12"}, "\uE072\uE050\uE071\uE050\n"},
      {{"numerals", "--marks", "none", "12"}, "\uE070\uE071 \uE07C\n"},
      {{"numerals", "--highest-first", "--ring", "12"}, "\uE071\uE045\uE070\uE07D \uE07C\uE045\n"},
      {{"numerals", "--sign", "--", "-5..-4"}, "-\uE075\uE045\n-\uE074\uE045\n"},
      {{"numerals", "--", "-5"}, "\uE075\uE045\n"},
      {{"read", "\uE071\uE045\uE07C\uE045", "\uE07C\uE045\uE071\uE045", "nertë"}, "13\n156\n9\n"},
      {{"read", "--base", "10", "\uE071\uE072"}, "21\n"},
      {{"read", "--highest-first", "\uE071\uE072"}, "14\n"},
      {{"read", "--json", "--", "-\uE075\uE045"}, "{\"n\":-5,\"errors\":0}\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
  }
  // A round trip for three sets of conventions: numerals writes every number, and read takes the
  // whole text on standard input. read gets --base 10 only when the writer used it; the ring,
  // order and plain choices need no flag on the reading side for these numbers to come back.
  for (const QStringList& options :
       {QStringList{"--ring", "--highest-first", "--sign"}, QStringList{"--marks", "lines", "--base", "10", "--sign"},
        QStringList{"--plain", "--ring", "--sign"}}) {
    // The negative range lies just below −2^31, from −2147483649 to −2147483640, beside the
    // largest 64-bit value and 0 to 30, so both ends of the 32-bit and the 64-bit ranges are
    // covered.
    const CliRun written = Cli(QStringList{"numerals"} + options +
                               QStringList{"--", "-2147483649..-2147483640", "9223372036854775807", "0..30"});
    ASSERT_EQ(written.status, 0) << written.err;
    QStringList readOptions = {"read"};
    if (options.contains("10"))
      readOptions << "--base"
                  << "10";
    // Each option set includes --sign, so the expected lines keep the minus of every negative
    // number.
    const CliRun read = Cli(readOptions, written.out);
    std::string expected;
    for (std::int64_t n = -2147483649; n <= -2147483640; ++n) expected += std::to_string(n) + "\n";
    expected += "9223372036854775807\n";
    for (int n = 0; n <= 30; ++n) expected += std::to_string(n) + "\n";
    EXPECT_EQ(read.out, expected) << options.join(' ').toStdString();
  }
}

// Under warn each malformed text is written as "not a number" in its place with status 0, and its
// message gives the reason in parentheses before the quoted input.
TEST(CliNumerals, AMalformedTextIsInvalidAndSaysWhy) {
  const CliRun run = Cli({"read", "--invalid=warn", "\uE071\uE07D\uE072\uE07D", "\uE071\uE044\uE072\uE045", "x\uE071"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "not a number\nnot a number\nnot a number\n");
  EXPECT_EQ(
      run.err,
      "velkaro-cli: invalid numerals (two rings in one rendering): '\uE071\uE07D\uE072\uE07D'\n"
      "velkaro-cli: invalid numerals (marks of both bases, above (10) and below (12)): '\uE071\uE044\uE072\uE045'\n"
      "velkaro-cli: invalid numerals (not a numeral: 'x'): 'x\uE071'\n");
  // Under the default mode, one input of two renderings that read as different numbers stops the
  // run with status 2.
  EXPECT_EQ(Cli({"read", "\uE071\uE045 \uE072\uE045"}).status, 2);  // renderings that disagree
  const CliRun both = Cli({"numerals", "--plain", "--marks", "dots", "1"});
  // --plain and --marks dots together are bad usage, with a message naming both.
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.err, UsageMessage("--plain and --marks dots exclude each other"));
  // draw refuses --sign, which its pictures cannot show.
  EXPECT_EQ(Cli({"draw", "--sign", "1", "-o", "x.png"}).status, 2);  // the pictures show no sign
}

// The file must match NumeralPicture drawn with the same three conventions set; the last check
// shows these conventions change the picture, so the first comparison is not met by a default
// drawing.
TEST(CliDraw, DrawsTheRingTheLinesAndTheOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("n.png");
  ASSERT_EQ(Cli({"draw", "--ring", "--marks", "lines", "--highest-first", "2023", "-o", path}).status, 0);
  NumeralConventions conventions;
  conventions.SetMarks(NumeralMarks::Lines);
  conventions.ring = true;
  conventions.highestFirst = true;
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), NumeralPicture("1207", true, conventions));
  EXPECT_NE(NumeralPicture("1207", true, conventions), NumeralPicture("1207", true, true));
}

TEST(CliDraw, DrawsTwiceTheSize) {
  QTemporaryDir dir;
  const QString path = dir.filePath("n.png");
  // At --scale 2 the picture of 12, digits 10, is 520 by 98 pixels.
  ASSERT_EQ(Cli({"draw", "--scale", "2", "12", "-o", path}).status, 0);
  const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(picture.size(), QSize(520, 98));
  // It must equal NumeralPicture with a scale of 2, and a scale of 5 is refused as bad usage.
  EXPECT_EQ(picture, NumeralPicture("10", true, true, 2));
  EXPECT_EQ(Cli({"draw", "--scale", "5", "12", "-o", path}).status, 2);
}

// A path under a missing folder and the path of a folder both fail.
TEST(CliDraw, AnUnwritablePathIsAnErrorAndLeavesNoFile) {
  QTemporaryDir dir;
  const QString paths[] = {dir.filePath("missing/n.png"), dir.path()};
  for (const QString& path : paths) {
    const CliRun run = Cli({"draw", "12", "-o", path});
    // Status 1 marks an output that could not be written, as against 2 for bad usage.
    EXPECT_EQ(run.status, 1) << path.toStdString();
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // The folder must stay empty afterwards: the failed writes leave no partial or temporary file.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Each list lacks -o, lacks a number, has two numbers, or has a table or numerals option that draw
// or spell does not take.
TEST(CliDraw, BadUsage) {
  for (const QStringList& arguments :
       {QStringList{"draw", "12"}, QStringList{"draw", "-o", "x.png"}, QStringList{"draw", "1", "2", "-o", "x.png"},
        QStringList{"draw", "--tsv", "1", "-o", "x.png"}, QStringList{"spell", "--plain", "1"}}) {
    EXPECT_EQ(Cli(arguments).status, 2) << arguments.join(' ').toStdString();
  }
}

// The extension names the format in any case ("n.BMP"), --format overrides a name that names none,
// and a name with no extension gets PNG.
TEST(CliDraw, WritesTheFormatItsOptionOrItsExtensionNames) {
  QTemporaryDir dir;
  const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
  const struct {
    QStringList arguments;
    QString file;
    QByteArray format;  // as QImageReader names it
  } cases[] = {
      {{"draw", "12", "-o"}, "n.png", "png"},        {{"draw", "12", "-o"}, "n.BMP", "bmp"},
      {{"draw", "12", "-o"}, "n.jpg", "jpeg"},       {{"draw", "12", "--format", "bmp", "-o"}, "n.picture", "bmp"},
      {{"draw", "12", "-o"}, "no-extension", "png"},
  };
  for (const auto& c : cases) {
    // Formats the local Qt image writer cannot produce are skipped rather than failed.
    if (!writable.contains(c.format)) continue;  // what Qt's writer supports here
    const QString path = dir.filePath(c.file);
    const CliRun run = Cli(c.arguments + QStringList{path});
    ASSERT_EQ(run.status, 0) << run.err;
    QImageReader reader(path);
    // The reader decides from the bytes, so the check does not trust the file's name.
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), c.format) << c.file.toStdString();
    const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.size(), NumeralPicture("10", true, true).size()) << c.file.toStdString();
    // JPEG is lossy, so only its size is compared; the other formats must match pixel for pixel.
    if (c.format != "jpeg") {
      EXPECT_EQ(picture, NumeralPicture("10", true, true)) << c.file.toStdString();  // JPEG is lossy
    }
  }
  // An extension that names no format is bad usage, refused with the list, and no file is left; a --format too.
  const CliRun unknown = Cli({"draw", "12", "-o", dir.filePath("n.xyz")});
  // An unknown extension is bad usage before anything is written, and the message lists formats,
  // at least "png".
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("use --format with one of "), std::string::npos) << unknown.err;
  EXPECT_NE(unknown.err.find("png"), std::string::npos) << unknown.err;
  EXPECT_FALSE(QFile::exists(dir.filePath("n.xyz")));
  // A --format that names nothing known is refused the same way.
  EXPECT_EQ(Cli({"draw", "12", "--format", "nope", "-o", dir.filePath("n.png")}).status, 2);
}

// Numbers whose numerals are wider than the standard picture get one of NumeralsPictureWidth for
// their digits, so the last pixel column stays white. The largest 64-bit number is tried in both
// bases, and 1999999999 in base 10.
TEST(CliDraw, NumeralsThatTheWindowWouldCutGetAWiderPicture) {
  QTemporaryDir dir;
  const QString path = dir.filePath("n.png");
  for (const auto& [number, base12] : {std::pair{"9223372036854775807", false}, std::pair{"9223372036854775807", true},
                                       std::pair{"1999999999", false}}) {
    ASSERT_EQ(Cli({"draw", "--base", base12 ? "12" : "10", number, "-o", path}).status, 0);
    const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
    // The digits are worked out independently with DigitsInBase from the decimal literal.
    const std::string digits = DigitsInBase(std::stoull(number), base12 ? OutputBase::Duodecimal : OutputBase::Decimal);
    EXPECT_GT(picture.width(), kPictureWidth) << number;
    // The expected picture passes a scale of 1 and the widened width as its last two arguments.
    EXPECT_EQ(picture, NumeralPicture(digits, base12, true, 1, NumeralsPictureWidth(digits, base12))) << number;
    // The last column is white: nothing was cut.
    for (int y = 0; y < picture.height(); ++y) ASSERT_EQ(picture.pixel(picture.width() - 1, y), 0xffffffffu) << number;
  }
  // 2147483647 in base 12 fits the standard picture, which keeps kPictureWidth.
  ASSERT_EQ(Cli({"draw", "2147483647", "-o", path}).status, 0);
  EXPECT_EQ(QImage(path).width(), kPictureWidth) << "a number the window shows whole keeps its picture";
}

// draw has one number: when it is none there is nothing to draw, whatever
// --invalid says. A chart's cell holds a number: an invalid input has none.
TEST(CliPictures, DrawRefusesAnInvalidNumberAndAChartLeavesItOut) {
  // Every mode gives draw the same refusal: status 2, the message, and no file, since a picture
  // needs its one number.
  QTemporaryDir dir;
  const QString png = dir.filePath("n.png");
  for (const char* mode : {"abort", "fail", "warn", "ignore"}) {
    const CliRun draw = Real({"draw", QString("--invalid=") + mode, "12x", "-o", png});
    EXPECT_EQ(draw.status, 2) << mode;
    EXPECT_EQ(draw.err, "velkaro-cli: invalid number: '12x'\n") << mode;
    EXPECT_FALSE(QFile::exists(png)) << mode;
  }
  const QString svg = dir.filePath("c.svg");
  // A chart under warn leaves the invalid input out and exits 0.
  const CliRun chart = Real({"chart", "--invalid=warn", "1", "zzqq", "3", "-o", svg});
  EXPECT_EQ(chart.status, 0) << chart.err;
  EXPECT_EQ(chart.err, "velkaro-cli: invalid number: 'zzqq'\n");
  const QByteArray text = FileContents(svg);
  // The SVG holds neldë, the words of 3, and no trace of the invalid input.
  EXPECT_TRUE(text.contains("neldë") && !text.contains("zzqq"));
  EXPECT_EQ(text.count("<rect"), 2) << "two cells, 1 and 3";
}

// With -o - no name can carry the format, so --format names it.
TEST(CliChart, WritesToStandardOutputInTheFormatItNames) {
  const CliRun svg = Cli({"chart", "1..3", "--format", "svg", "-o", "-"});
  EXPECT_EQ(svg.status, 0) << svg.err;
  EXPECT_NE(svg.out.find("<svg"), std::string::npos);
  const CliRun pdf = Cli({"chart", "1", "--format=pdf", "-o", "-"});
  EXPECT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
  // The format's value is taken in any case ("PNG").
  const CliRun png = Cli({"chart", "1", "--format=PNG", "-o", "-"});
  // A PNG page is 2 × 595 = 1190 pixels wide: A4's 595 points at two pixels a point.
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(png.out)).width(), 2 * 595);
  // Without --format, -o - is bad usage, and gif is refused as a format chart does not write.
  const CliRun none = Cli({"chart", "1", "-o", "-"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, UsageMessage("chart -o - needs --format pdf, png or svg"));
  EXPECT_EQ(Cli({"chart", "1", "--format", "gif", "-o", "-"}).status, 2);
  // Options before the command, shortened: "--for" is --format of draw and of chart alike, and "svg" its value.
  const CliRun before = Cli({"--for", "svg", "chart", "1", "-o", "-"});
  EXPECT_EQ(before.status, 0) << before.err;
  EXPECT_NE(before.out.find("<svg"), std::string::npos);
}

// A pseudo-terminal: a program writes to `screen`, and `terminal` reads what it shows.
struct PseudoTerminal {
  // Opens the master side, grants and unlocks it, then opens the slave by its name; O_NOCTTY keeps
  // either from becoming the test's controlling terminal. If any step fails, `screen` stays −1,
  // which callers check.
  PseudoTerminal() {
    terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0) {
      screen = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    }
  }
  // The slave goes first, through CloseScreen, which may already have closed it.
  ~PseudoTerminal() {
    CloseScreen();
    if (terminal >= 0) close(terminal);
  }
  // Sets `screen` to −1 after closing, so a second call, or the destructor, closes nothing twice.
  void CloseScreen() {
    if (screen >= 0) close(screen);
    screen = -1;
  }
  // `terminal` is the master, which the test reads; `screen` is the slave, which the program
  // writes to as its terminal.
  int terminal = -1;
  int screen = -1;
};

// What the real program shows on a terminal that takes its standard error,
// and its standard output too when `outToo`, and its exit status.
CliRun OnATerminal(const QStringList& arguments, bool outToo) {
  PseudoTerminal pty;
  // A pseudo-terminal that could not be opened fails here, before a child is started.
  EXPECT_GE(pty.screen, 0);
  std::vector<std::string> texts{Program().toStdString()};
  for (const QString& argument : arguments) texts.push_back(argument.toStdString());
  // `argv` points into `texts`, which is complete before any pointer is taken, so no later
  // push_back can move the strings under the pointers.
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  // In the child, standard error (and standard output when asked) becomes the slave, then execv
  // replaces the process. _exit(127) ends a child whose execv failed without running the test
  // process's exit handlers.
  if (child == 0) {
    dup2(pty.screen, STDERR_FILENO);
    if (outToo) dup2(pty.screen, STDOUT_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // After this only the child holds the slave, so reading the master ends when the child's output
  // ends.
  pty.CloseScreen();
  std::string shown;
  char block[4096];
  // Read as it comes: a terminal's buffer holds less than a long chart's progress.
  for (ssize_t got; (got = read(pty.terminal, block, sizeof block)) > 0;) {
    shown.append(block, static_cast<std::size_t>(got));
  }
  int status = 0;
  // waitpid reaps the child and gives its exit status.
  waitpid(child, &status, 0);
  std::erase(shown, '\r');  // the terminal's line ends
  // Both streams, when both were redirected, reached one screen, so the same text is returned as
  // output and as error.
  return {WEXITSTATUS(status), shown, shown};
}

// Each binary format sent to a terminal is refused with status 1 and a message naming the format;
// the slave serves directly as standard output of the in-process run.
TEST(CliPictures, WriteNoBinaryToATerminal) {
  const PseudoTerminal pty;
  ASSERT_GE(pty.screen, 0);
  for (const auto& [arguments, message] :
       {std::pair{QStringList{"draw", "5", "-o", "-"}, "velkaro-cli: not writing a PNG to a terminal; use -o FILE\n"},
        std::pair{QStringList{"draw", "5", "--format", "bmp", "-o", "-"},
                  "velkaro-cli: not writing a BMP to a terminal; use -o FILE\n"},
        std::pair{QStringList{"chart", "5", "--format", "pdf", "-o", "-"},
                  "velkaro-cli: not writing a PDF to a terminal; use -o FILE\n"}}) {
    const CliRun run = CliTo(pty.screen, arguments);
    EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, message);
  }
}

// A scratch folder with the special files that writing must never replace.
class SpecialFiles : public testing::Test {
 protected:
  // Each test gets its own scratch folder, removed with the fixture.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const char* name) const { return dir_.filePath(name); }
  // A private node of the device that is always full (1, 7), as /dev/full.
  QString FullDevice() {
    const QString path = Path("full");
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) return {};
    return path;
  }
  // mkfifo needs no privilege, so the FIFO test asserts on it instead of skipping.
  QString Fifo() {
    const QString path = Path("fifo");
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
  }
  QTemporaryDir dir_;
};

// A drawn PNG and a long PDF chart written to the device both fail with status 1 and the system's
// text for ENOSPC. The device must stay a character device, so the program wrote into it in place
// rather than putting a new file at its path.
TEST_F(SpecialFiles, AFullDeviceIsAnErrorAndStaysADevice) {
  const QString full = FullDevice();
  if (full.isEmpty()) GTEST_SKIP() << "making a device node needs root";
  // A chart's PDF is handed on as it is painted: a write that fails at any block is the error.
  for (const QStringList& arguments :
       {QStringList{"draw", "156", "-o", full}, QStringList{"chart", "1..1000", "--format", "pdf", "-o", full}}) {
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, "velkaro-cli: cannot write " + full.toStdString() + ": No space left on device\n");
  }
  struct stat status {};
  ASSERT_EQ(stat(QFile::encodeName(full).constData(), &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode)) << "the device was replaced";

  // Streaming commands check their output too, for one line and for many.
  const int fd = open(QFile::encodeName(full).constData(), O_WRONLY);
  // The device, opened once, serves as standard output for every streaming command below.
  ASSERT_GE(fd, 0);
  std::string many;
  // 100000 lines make far more output than one write, so a failure after many blocks is covered as
  // well as that of a single line.
  for (int n = 1; n <= 100000; ++n) many += std::to_string(n) + "\n";
  for (const auto& [arguments, input] :
       {std::pair{QStringList{"spell", "5"}, std::string()}, std::pair{QStringList{"spell"}, many},
        std::pair{QStringList{"numerals", "1..3"}, std::string()},
        std::pair{QStringList{"read", "minë"}, std::string()}, std::pair{QStringList{"--help"}, std::string()},
        std::pair{QStringList{"chart", "1..1000", "--format", "pdf", "-o", "-"}, std::string()}}) {
    // Every command, --help and a chart sent to "-" included, must report the failed standard
    // output with status 1.
    const CliRun run = CliTo(fd, arguments, input);
    EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, "velkaro-cli: cannot write standard output: No space left on device\n");
  }
  close(fd);
}

// Opening a FIFO for reading waits for a writer and opening it for writing waits for a reader, so
// the reader runs on its own thread and is joined only after the command returns. 156 = 144 + 12,
// so the picture is of the digits 110.
TEST_F(SpecialFiles, AFifoGetsThePictureAndStaysAFifo) {
  const QString fifo = Fifo();
  ASSERT_FALSE(fifo.isEmpty());
  QByteArray received;
  std::thread reader([&] {
    QFile file(fifo);
    if (file.open(QIODevice::ReadOnly)) received = file.readAll();
  });
  const CliRun run = Cli({"draw", "156", "-o", fifo});
  // `received` is written by the thread, so it is read only after join.
  reader.join();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(QImage::fromData(received).convertToFormat(QImage::Format_RGB32), NumeralPicture("110", true, true));
  struct stat status {};
  ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
  // The path must still be a FIFO: the program wrote through it and put no regular file in its
  // place.
  EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the FIFO was replaced";
}

// The current folder becomes the scratch folder, so a file named "-" would appear there; it is set
// back to the root before the checks, so later tests do not run inside a folder that is about to
// be removed.
TEST_F(SpecialFiles, DashIsStandardOutput) {
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  // The picture arrives on standard output, in the scratch file that Cli reads back.
  const CliRun run = Cli({"draw", "156", "-o", "-"});
  QDir::setCurrent(QDir::rootPath());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(run.out)).convertToFormat(QImage::Format_RGB32),
            NumeralPicture("110", true, true));
  // No file named "-" was made.
  EXPECT_FALSE(QFile::exists(Path("-")));
}

// The old file holds three bytes and mode 0600; after draw the path must hold the whole new
// picture, keep its permissions, and be the folder's only entry, with no temporary file beside it.
TEST_F(SpecialFiles, AnExistingPictureIsReplacedWholeKeepingItsPermissions) {
  const QString path = Path("n.png");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ASSERT_EQ(Cli({"draw", "12", "-o", path}).status, 0);
  EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), NumeralPicture("10", true, true));
  // 0x7077 keeps QFileDevice's owner, group and other bits and drops the 0x0700 user bits, which
  // describe the current user rather than the file's mode.
  EXPECT_EQ(QFileInfo(path).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"n.png"});
  // So is a chart written as it is painted, in a PDF and in the PNG of each page.
  ASSERT_EQ(Cli({"chart", "12", "--format", "pdf", "-o", path}).status, 0);
  // The PDF chart replaces the same file and keeps the same permissions and single entry, checked
  // after the PNG chart below.
  EXPECT_TRUE(FileContents(path).startsWith("%PDF-"));
  ASSERT_EQ(Cli({"chart", "12", "-o", path}).status, 0);
  // A one-page PNG chart is written to the path itself, 2 × 595 pixels wide.
  EXPECT_EQ(QImage(path).width(), 2 * 595);
  EXPECT_EQ(QFileInfo(path).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"n.png"});
}

// pdfinfo reads the written PDF: 31 cells fit one A4 page.
TEST(CliChart, APdfOfPagesOfCells) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("dates.pdf");
  const CliRun run = Cli({"chart", "1..31", "-o", pdf});
  ASSERT_EQ(run.status, 0) << run.err;
  // The same QProcess is started again for the second file once the first run has finished.
  QProcess info;
  info.start("pdfinfo", {pdf});
  ASSERT_TRUE(info.waitForFinished());
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("Page size:.*\\(A4\\)"))) << text.toStdString();
  // 100 cells in 2 columns on letter paper take 7 pages.
  ASSERT_EQ(Cli({"chart", "--paper", "letter", "--columns", "2", "1..100", "-o", pdf}).status, 0);
  info.start("pdfinfo", {pdf});
  ASSERT_TRUE(info.waitForFinished());
  const QString letter = QString::fromUtf8(info.readAllStandardOutput());
  // 2 columns of 8 rows a page on Letter: 100 cells fill 7 pages.
  EXPECT_TRUE(letter.contains(QRegularExpression("Pages:\\s+7\\n"))) << letter.toStdString();
  EXPECT_TRUE(letter.contains(QRegularExpression("Page size:.*\\(letter\\)"))) << letter.toStdString();

  // It renders, and the numerals of the first cell are where the layout puts them, in red.
  QProcess render;
  // Page 1 alone is rendered at 72 pixels an inch, one pixel a point; -singlefile keeps the page
  // number out of the file's name.
  render.start("pdftoppm", {"-png", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf, dir.filePath("page")});
  ASSERT_TRUE(render.waitForFinished());
  const QImage page(dir.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  // Counts strongly red pixels in a region near the first cell's top left, in page points; more
  // than 10 means numerals are drawn there.
  int red = 0;
  for (int y = 60; y < 82; ++y) {
    for (int x = 42; x < 100; ++x) red += qRed(page.pixel(x, y)) > 150 && qGreen(page.pixel(x, y)) < 120;
  }
  EXPECT_GT(red, 10) << "no numerals in the first cell";
}

// The PNG chart must hold, pixel for pixel, the same picture draw writes for 2023 in base 10.
TEST(CliChart, APngCellHoldsThePictureDrawWrites) {
  QTemporaryDir dir;
  const QString png = dir.filePath("chart.png");
  ASSERT_EQ(Cli({"chart", "--base", "10", "7", "2023", "-o", png}).status, 0) << Cli({"chart", "7", "-o", png}).err;
  const QImage chart = QImage(png).convertToFormat(QImage::Format_RGB32);
  // A4 is 595 points wide at two pixels a point, so the image must be 1190 pixels.
  ASSERT_EQ(chart.width(), 2 * 595);  // A4's width in points, two pixels a point
  const QImage numerals = NumeralPicture("2023", false, true).copy(0, 0, 60, kPictureHeight);
  // The second cell: one column of whole points over, the numerals after a 4-point padding, under the header.
  const int cellWidth = (595 - 2 * 36) / 4;
  // 595 − 2 × 36 = 523 points of room, so four columns are 130 points each after integer division;
  // the second cell's numerals start at 36 + 130 + 4 = 170 points, which is 340 pixels.
  const int x = 2 * (36 + cellWidth + 4);
  // Each row from 72 to 239 pixels is tried as the numerals' top.
  int found = 0;
  // found counts the rows where the whole 60-pixel-wide strip equals the first 60 columns of the
  // picture; exactly one row must.
  for (int y = 2 * 36; y < 2 * (36 + 84); ++y) found += chart.copy(QRect(x, y, 60, kPictureHeight)) == numerals;
  EXPECT_EQ(found, 1) << "the numerals of 2023, pixel for pixel, once in the second cell";
  // An extension naming no chart format is refused, and no file is written.
  EXPECT_EQ(Cli({"chart", "1", "-o", dir.filePath("chart.gif")}).status, 2);
  EXPECT_FALSE(QFile::exists(dir.filePath("chart.gif")));
}

// The SVG keeps its words as text, so neldë, the words of 3, is in the file.
TEST(CliChart, AnSvgIsWritten) {
  QTemporaryDir dir;
  const QString svg = dir.filePath("chart.svg");
  ASSERT_EQ(Cli({"chart", "1..3", "-o", svg}).status, 0);
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("<svg")) << text.left(200).toStdString();
  EXPECT_TRUE(text.contains("neldë"));
}

// The output of a tool the tests read files back with.
QByteArray ToolOutput(const QString& tool, const QStringList& arguments) {
  // Runs a tool, failing the test on a timeout or a non-zero exit with the tool's messages; its
  // output is returned whatever happened.
  QProcess process;
  process.start(tool, arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << tool.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

int PdfPages(const QString& pdf) {
  // pdfinfo prints "Pages:" and a count on a line of its own.
  const QRegularExpressionMatch pages =
      QRegularExpression(R"(Pages:\s+(\d+)\n)").match(QString(ToolOutput("pdfinfo", {pdf})));
  EXPECT_TRUE(pages.hasMatch()) << pdf.toStdString();
  // A missing match captures nothing, and toInt of it gives 0.
  return pages.captured(1).toInt();
}

// A word of a PDF as pdftotext reads it back, its box in points.
struct PdfWord {
  // Counted from 0 in the order pdftotext writes the pages.
  int page;
  QString text;
  QRectF box;
};

// pdftotext -bbox-layout writes HTML with one element per page and one per word with its box. The
// regex matches either a page's start, which moves the page counter up from −1, or a word with its
// four coordinates and text.
std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html = QString::fromUtf8(ToolOutput("pdftotext", {"-bbox-layout", pdf, "-"}));
  static const QRegularExpression item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = -1;
  for (const QRegularExpressionMatch& match : item.globalMatch(html)) {
    if (match.captured(0) == "<page ") {
      ++page;
      continue;
    }
    // The coordinates are in points, y growing downward from the page's top.
    const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
    const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
    words.push_back({page, match.captured(5), QRectF(topLeft, bottomRight)});
  }
  return words;
}

// Every word a chart's cells show: the number, its digits and base, and its words.
QStringList ChartWords(const std::vector<std::uint64_t>& numbers, bool base12) {
  QStringList words;
  for (const std::uint64_t n : numbers) {
    const Spelling spelling = SpellNumber(n, base12 ? OutputBase::Duodecimal : OutputBase::Decimal, {});
    words << QString::number(n) << QString::fromStdString(spelling.digits) << "(base" << (base12 ? "12)" : "10)");
    words << QString::fromStdString(spelling.words).split(' ');
  }
  words.sort();
  return words;
}

QStringList ToStrings(const std::vector<std::uint64_t>& numbers) {
  QStringList strings;
  // Operands for the chart command, in decimal.
  for (const std::uint64_t n : numbers) strings << QString::number(n);
  return strings;
}

// Short numbers and the longest, with one rendering and two.
const std::vector<std::uint64_t> kChartNumbers = {
    1, 7, 12, 13, 156, 1000, 100000, 999999, 1000000, 9999999, 2147483647, 4294967296, 9223372036854775807u};

// Numeral ink is strongly red: high red, low green and blue; black text and white paper both fail
// the test.
bool IsNumeralInk(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }

// For each base and three column counts, the PDF's words must be exactly those of ChartWords, and
// no two word boxes on one page may overlap by more than 0.01 point each way, so boxes that only
// touch pass.
TEST(CliChart, APdfReadsBackEveryWordOfEveryCellInABoxOfItsOwn) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("chart.pdf");
  for (const bool base12 : {true, false}) {
    for (const QString columns : {"1", "3", "4"}) {
      const QString where = QString("base %1, %2 columns").arg(base12 ? 12 : 10).arg(columns);
      const CliRun run = Cli(QStringList{"chart", "--base", base12 ? "12" : "10", "--columns", columns, "-o", pdf} +
                             ToStrings(kChartNumbers));
      // The numbers go after the options as operands, one cell each.
      ASSERT_EQ(run.status, 0) << run.err;
      // The numerals are outlines: pdfimages lists no image at all under its two lines of heading.
      EXPECT_EQ(ToolOutput("pdfimages", {"-list", pdf}).count('\n'), 2) << where.toStdString();
      // Boxes and page indices of every word, for the overlap and ink checks.
      const std::vector<PdfWord> words = PdfWords(pdf);
      QStringList texts;
      for (const PdfWord& word : words) texts << word.text;
      texts.sort();
      EXPECT_EQ(texts, ChartWords(kChartNumbers, base12)) << where.toStdString();
      for (std::size_t a = 0; a < words.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
          // intersected gives an empty rectangle for boxes that are apart, whose width and height
          // fail the thresholds.
          const QRectF both = words[a].box.intersected(words[b].box);
          EXPECT_FALSE(words[a].page == words[b].page && both.width() > 0.01 && both.height() > 0.01)
              << where.toStdString() << ": '" << words[a].text.toStdString() << "' over '"
              << words[b].text.toStdString() << "'";
        }
      }
      // No numeral's ink on any word; two pixels a point.
      ToolOutput("pdftoppm", {"-png", "-r", "144", pdf, dir.filePath("page")});
      // Counts numeral ink across every page of this run.
      int ink = 0;
      // pdftoppm names pages page-1.png, page-2.png and on; the loop stops at the first missing
      // file.
      for (int page = 0; QFile::exists(dir.filePath(QString("page-%1.png").arg(page + 1))); ++page) {
        const QString file = dir.filePath(QString("page-%1.png").arg(page + 1));
        const QImage picture(file);
        for (int y = 0; y < picture.height(); ++y) {
          for (int x = 0; x < picture.width(); ++x) ink += IsNumeralInk(picture.pixel(x, y));
        }
        for (const PdfWord& word : words) {
          if (word.page != page) continue;
          // Point boxes double into pixels at 144 per inch; toAlignedRect rounds outward, and
          // QRect's right and bottom are inclusive, so the loops cover every pixel the word
          // touches.
          const QRect box = QRectF(word.box.topLeft() * 2, word.box.bottomRight() * 2).toAlignedRect();
          int over = 0;
          for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) over += IsNumeralInk(picture.pixel(x, y));
          }
          EXPECT_EQ(over, 0) << where.toStdString() << ": numerals on '" << word.text.toStdString() << "'";
        }
        // Each page is removed after use, so the next run, which may have fewer pages, never
        // counts a page left from this one.
        QFile::remove(file);
      }
      // More than 1000 red pixels in all shows the numerals are drawn.
      EXPECT_GT(ink, 1000) << where.toStdString() << ": the numerals are drawn";
    }
  }
}

// Where a picture's black text lies: the box around its dark grey pixels.
QRect TextBounds(const QImage& picture) {
  // Each dark pixel is united in as a 1 × 1 rectangle; a picture without any gives an empty
  // rectangle.
  QRect bounds;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// A PNG chart's text is set where and as large as the PDF's: a picture
// counts 72 units an inch as the page does (at the 96 of Qt's default, its
// words were a third larger than the cells laid out for them).
TEST(CliChart, APngSetsItsTextAsThePdfDoes) {
  QTemporaryDir dir;
  const QStringList numbers = ToStrings(kChartNumbers);
  // The same numbers go to a PNG and a PDF chart, one page each at this count.
  ASSERT_EQ(Cli(QStringList{"chart", "-o", dir.filePath("chart.png")} + numbers).status, 0);
  ASSERT_EQ(Cli(QStringList{"chart", "-o", dir.filePath("chart.pdf")} + numbers).status, 0);
  // The PDF is rendered at 144 per inch to match the PNG's two pixels a point.
  ToolOutput("pdftoppm", {"-png", "-r", "144", "-singlefile", dir.filePath("chart.pdf"), dir.filePath("page")});
  const QRect png = TextBounds(QImage(dir.filePath("chart.png")));
  const QRect pdf = TextBounds(QImage(dir.filePath("page.png")));
  ASSERT_FALSE(pdf.isEmpty());
  // Each edge of the text's bounds must agree within 3 pixels.
  for (const auto& [a, b] : {std::pair{png.left(), pdf.left()}, std::pair{png.top(), pdf.top()},
                             std::pair{png.right(), pdf.right()}, std::pair{png.bottom(), pdf.bottom()}}) {
    EXPECT_NEAR(a, b, 3) << "the PNG's text at (" << png.x() << ", " << png.y() << ") " << png.width() << " x "
                         << png.height() << ", the PDF's at (" << pdf.x() << ", " << pdf.y() << ") " << pdf.width()
                         << " x " << pdf.height();
  }
}

// 1000 cells fill 28 A4 pages and must stay at or under 2,000,000 bytes.
TEST(CliChart, AThousandCellsFitInTwoMegabytesOfPdf) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("chart.pdf");
  ASSERT_EQ(Cli({"chart", "1..1000", "-o", pdf}).status, 0);
  EXPECT_LE(QFileInfo(pdf).size(), 2'000'000);
  EXPECT_TRUE(QString(ToolOutput("pdfinfo", {pdf})).contains(QRegularExpression("Pages:\\s+28\\n")));
}

// A text element of an SVG chart, and the box its font gives it.
struct SvgText {
  // The element's content, which may hold several words separated by spaces.
  QString text;
  QRectF box;
};

// For each base, the SVG must embed no image. Every group carries no transform or the identity
// matrix, so rect and text coordinates are page coordinates as read.
TEST(CliChart, AnSvgHasNoPictureAndEveryTextInsideItsCell) {
  for (const bool base12 : {true, false}) {
    const CliRun run = Cli(QStringList{"chart", "--base", base12 ? "12" : "10", "--format", "svg", "-o", "-"} +
                           ToStrings(kChartNumbers));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("<image"), std::string::npos);
    QXmlStreamReader svg(QByteArray::fromStdString(run.out));
    std::vector<QRectF> cells;
    std::vector<SvgText> texts;
    // Measured as the chart measures: 72 units an inch.
    QImage device(1, 1, QImage::Format_RGB32);
    // 2835 dots a metre is about 72 an inch (2835 × 0.0254 ≈ 72.0), so point sizes measure as the
    // chart sets them.
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    // Only start elements matter; everything else is skipped.
    while (!svg.atEnd()) {
      if (svg.readNext() != QXmlStreamReader::StartElement) continue;
      const QXmlStreamAttributes attributes = svg.attributes();
      const auto number = [&](const char* name) { return attributes.value(name).toDouble(); };
      if (svg.name() == u"g") {
        const auto transform = attributes.value("transform");
        EXPECT_TRUE(transform.isEmpty() || transform == u"matrix(1,0,0,1,0,0)") << transform.toString().toStdString();
      } else if (svg.name() == u"rect") {
        // Each rect is one cell; the assertion after the loop needs exactly one per number.
        cells.emplace_back(number("x"), number("y"), number("width"), number("height"));
      } else if (svg.name() == u"text") {
        QFont font(attributes.value("font-family").toString());
        font.setPointSizeF(number("font-size"));
        font.setWeight(QFont::Weight(attributes.value("font-weight").toInt()));
        // Without hinting the widths do not snap to a device grid.
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font, &device);
        // readElementText takes the text and moves the reader to the element's end.
        const QString text = svg.readElementText();
        // An SVG text's y is its baseline, so the box starts one ascent above it, as wide as the
        // text's advance and as tall as ascent plus descent.
        texts.push_back({text, QRectF(number("x"), number("y") - metrics.ascent(), metrics.horizontalAdvance(text),
                                      metrics.ascent() + metrics.descent())});
      }
    }
    ASSERT_EQ(cells.size(), kChartNumbers.size());
    QStringList words;
    for (const SvgText& text : texts) {
      words << text.text.split(' ');
      // The cell is the one that holds the text's top left; the whole box must then fit it, with
      // 0.01 of slack on the right and bottom for rounding.
      const auto cell = std::find_if(cells.begin(), cells.end(),
                                     [&](const QRectF& rect) { return rect.contains(text.box.topLeft()); });
      ASSERT_NE(cell, cells.end()) << text.text.toStdString();
      EXPECT_TRUE(cell->adjusted(0, 0, 0.01, 0.01).contains(text.box))
          << text.text.toStdString() << " runs out of its cell";
    }
    words.sort();
    // All the texts' words, split at spaces, must be exactly the chart's words.
    EXPECT_EQ(words, ChartWords(kChartNumbers, base12));
  }
}

// 31 cells on A4: 20 and 13 columns are refused naming 12 as the most, 12 and 7 are accepted, and
// a refusal writes no file. The largest 64-bit number alone allows only 4.
TEST(CliChart, ColumnsTooNarrowToReadAreRefusedWithTheMostThatFit) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("month.pdf");
  const CliRun refused = Cli({"chart", "--columns", "20", "1..31", "-o", pdf});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, UsageMessage("--columns 20 makes cells too narrow to read on a4 paper; at most 12 fit"));
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_EQ(Cli({"chart", "--columns", "13", "1..31", "-o", pdf}).err,
            UsageMessage("--columns 13 makes cells too narrow to read on a4 paper; at most 12 fit"));
  EXPECT_EQ(Cli({"chart", "--columns", "12", "1..31", "-o", pdf}).status, 0);
  // The month: seven columns, five rows on one page.
  EXPECT_EQ(Cli({"chart", "--columns", "7", "1..31", "-o", pdf}).status, 0);
  EXPECT_TRUE(QString(ToolOutput("pdfinfo", {pdf})).contains(QRegularExpression("Pages:\\s+1\\n")));
  // The longest numbers need wider cells: their numerals at a quarter of a point a pixel.
  EXPECT_EQ(Cli({"chart", "--columns", "5", "9223372036854775807", "-o", pdf}).err,
            UsageMessage("--columns 5 makes cells too narrow to read on a4 paper; at most 4 fit"));
}

TEST(CliChart, ALongChartShowsItsProgressOnlyOnATerminal) {
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("chart.pdf").toStdString();
  // Runs chart in-process; the last RunCli argument tells the command whether standard error is a
  // terminal.
  const auto progress = [&](const char* range, bool terminal) {
    const ScratchFile in;
    const ScratchFile out;
    std::ostringstream err;
    EXPECT_EQ(RunCli({"velkaro-cli", "chart", range, "-o", pdf}, in.Fd(), out.Fd(), err, RunPictureCommand, terminal),
              0);
    return err.str();
  };
  const std::string line = progress("1..400", true);
  // The progress redraws one line in place, each state starting and ending with a carriage return;
  // the first shows 0% at cell 1, the middle 50% at cell 200 of 400.
  EXPECT_EQ(line.rfind("\rvelkaro-cli: chart: 0% (1 of 400 cells)\r", 0), 0u) << line;
  EXPECT_NE(line.find("\rvelkaro-cli: chart: 50% (200 of 400 cells)\r"), std::string::npos);
  // 100% is never shown.
  EXPECT_EQ(line.find("100%"), std::string::npos);
  // Wiped at the end: no newline, the cursor at the start of an empty line.
  const std::string last = "velkaro-cli: chart: 99% (396 of 400 cells)";
  // The last state is overwritten by as many spaces as it had characters, then the cursor is
  // returned, leaving no trace and no newline.
  EXPECT_TRUE(line.ends_with(last + "\r" + std::string(last.size(), ' ') + "\r")) << line.substr(line.size() - 100);
  // 300 cells show nothing, and 400 show nothing when standard error is not a terminal.
  EXPECT_EQ(progress("1..300", true), "") << "a few hundred cells need no progress";
  EXPECT_EQ(progress("1..400", false), "") << "nothing but to a terminal";

  // The real program finds its standard error a terminal, and only then.
  const CliRun shown = OnATerminal({"chart", "1..400", "-o", QString::fromStdString(pdf)}, false);
  EXPECT_EQ(shown.status, 0);
  EXPECT_NE(shown.err.find("velkaro-cli: chart: 50% (200 of 400 cells)"), std::string::npos) << shown.err;
  QProcess piped;
  piped.start(Program(), {"chart", "1..400", "-o", QString::fromStdString(pdf)});
  ASSERT_TRUE(piped.waitForFinished(60000));
  EXPECT_EQ(piped.readAllStandardError(), "");
}

// Run by root or cron there is often no XDG_RUNTIME_DIR: the picture
// commands must still say nothing on success, and still pass on what matters.
TEST(CliPictures, SayNothingOnSuccessWithoutARuntimeFolder) {
  // The child's environment lacks XDG_RUNTIME_DIR. draw and chart must still exit 0 with nothing
  // on standard error, and a failed write must still give its own message with status 1.
  QTemporaryDir dir;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("XDG_RUNTIME_DIR");
  for (const QStringList& arguments : {QStringList{"draw", "5", "-o", dir.filePath("five.png")},
                                       QStringList{"chart", "1..3", "-o", dir.filePath("chart.pdf")}}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Program(), arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString();
    EXPECT_EQ(process.readAllStandardError().toStdString(), "") << arguments.join(' ').toStdString();
  }
  QProcess failing;
  failing.setProcessEnvironment(environment);
  failing.start(Program(), {"draw", "5", "-o", dir.filePath("missing/five.png")});
  ASSERT_TRUE(failing.waitForFinished(60000));
  EXPECT_EQ(failing.exitCode(), 1);
  EXPECT_TRUE(failing.readAllStandardError().startsWith("velkaro-cli: cannot write "));
}

// The real program between real pipes, and reading a file, where the block reading happens.
std::string ThroughPipes(const QString& command, const std::string& input) {
  // The input goes to a file "in" in a scratch folder; the shell runs the command with %1 replaced
  // by the program's path and standard output sent to "out", so redirection from a file and real
  // pipes can both be tried.
  QTemporaryDir dir;
  QFile in(dir.filePath("in"));
  EXPECT_TRUE(in.open(QIODevice::WriteOnly));
  in.write(input.data(), static_cast<qint64>(input.size()));
  in.close();
  QProcess shell;
  shell.setWorkingDirectory(dir.path());
  shell.start("sh", {"-c", command.arg(Program()) + " > out"});
  // 120 seconds allows for the slower pipe case.
  EXPECT_TRUE(shell.waitForFinished(120000));
  EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
  QFile out(dir.filePath("out"));
  EXPECT_TRUE(out.open(QIODevice::ReadOnly));
  return out.readAll().toStdString();
}

TEST(LineReader, GivesEveryLineWhateverItsLengthAndTheBlocks) {
  // Lines of 0 to 40 bytes, LF and CRLF, through blocks smaller and larger
  // than the 16 bytes that the short-line search looks at.
  std::vector<std::string> lines;
  std::string input;
  for (std::size_t length = 0; length <= 40; ++length) {
    for (const char* end : {"\n", "\r\n"}) {
      // Each line repeats one letter, chosen by its length modulo 26, so neighbouring lines
      // differ. Expected lines have no line end, so a CR before LF must be dropped.
      lines.push_back(std::string(length, static_cast<char>('a' + length % 26)));
      input += lines.back() + end;
    }
  }
  // A last line without a newline must still come out.
  input += "last";
  lines.push_back("last");
  // Blocks of 1, 15, 16, 17 and 33 bytes put line ends at and around the 16-byte edge; kBlock is
  // the reader's own size.
  for (const std::size_t block :
       {std::size_t{1}, std::size_t{15}, std::size_t{16}, std::size_t{17}, std::size_t{33}, LineReader::kBlock}) {
    const ScratchFile in(input);
    const ScratchFile out;
    // LineReader is given the output stream as well as the input descriptor.
    OutputStream pending(out.Fd());
    LineReader reader(in.Fd(), pending, '\n', block);
    std::vector<std::string> read;
    while (const auto line = reader.Next()) read.emplace_back(*line);
    // Every line, in order, for each block size.
    EXPECT_EQ(read, lines) << "block " << block;
  }
}

// A line past the longest is given as its start, the rest read past: each
// line keeps its own length, and the next line is whole whatever the blocks.
TEST(LineReader, CutsALineLongerThanTheLongestAndGoesOn) {
  // Passed to the reader as the longest line it keeps whole.
  constexpr std::size_t kLongest = 20;
  std::string input;
  std::vector<std::string> lines;
  // Lengths 20, 21 and 22 sit at and just past kLongest; 100 and 1000 span many blocks of each
  // size; the short last line shows reading goes on whole after cut lines.
  for (const std::size_t length : std::initializer_list<std::size_t>{0, 5, 20, 21, 22, 40, 100, 1000, 3}) {
    lines.push_back(std::string(length, static_cast<char>('a' + length % 26)));
    input += lines.back() + "\n";
  }
  for (const std::size_t block :
       {std::size_t{1}, std::size_t{7}, std::size_t{16}, std::size_t{64}, LineReader::kBlock}) {
    const ScratchFile in(input);
    const ScratchFile out;
    OutputStream pending(out.Fd());
    LineReader reader(in.Fd(), pending, '\n', block, kLongest);
    for (const std::string& line : lines) {
      const auto got = reader.Next();
      ASSERT_TRUE(got) << "block " << block;
      // For a cut line the text is shorter and CutLength holds the full length; for a whole one
      // the text is the line. Either way the larger equals the line's length.
      EXPECT_EQ(std::max(got->size(), reader.CutLength()), line.size()) << "block " << block;
      EXPECT_TRUE(line.starts_with(*got)) << "block " << block;
      // A cut line keeps at least kLongest + 1 bytes, enough to tell it is longer than the
      // longest.
      EXPECT_GE(got->size(), std::min(line.size(), kLongest + 1)) << "block " << block;
    }
    // After the last line Next gives nothing.
    EXPECT_FALSE(reader.Next());
    // LineNumber counts every line, cut or not: 9.
    EXPECT_EQ(reader.LineNumber(), lines.size());
  }
}

// The seed makes the random lines the same on every run.
TEST(CliPipes, LinesSplitAcrossBlocksReadAsWritten) {
  // Over three blocks, with CRLF and LF lines, a CR LF pair across the first block's edge, and a last
  // line without newline.
  std::mt19937 random(5);
  std::string input;
  std::string expected;
  constexpr std::size_t kEdge = LineReader::kBlock;
  // Lines are added until the input spans three blocks.
  while (input.size() < 3 * kEdge) {
    const auto n = static_cast<std::uint32_t>(random());
    std::string line = std::to_string(n);
    // toEdge is how many bytes a line must have for its CR to land on byte kEdge − 1, the last
    // byte of the first block, leaving the LF as the first byte of the second. Past that point the
    // unsigned subtraction wraps to a huge value, and atEdge stays false.
    const std::size_t toEdge = kEdge - 1 - input.size();  // where a line must end for its CR to close the block
    // Worked: with toEdge 15 and a ten-digit number, 15 is at least 10 and under 22, so five zeros
    // go in front and the CR falls exactly at the edge.
    const bool atEdge = toEdge >= line.size() && toEdge < line.size() + 12;
    if (atEdge) line.insert(0, toEdge - line.size(), '0');  // leading zeros change nothing
    input += line + (atEdge || random() % 3 == 0 ? "\r\n" : "\n");
    // The expected words come from the padded text read as a number, so its zeros change nothing.
    expected += SpellNumber(Magnitude(WholeNumberOfText(line)), OutputBase::Duodecimal, {}).words + "\n";
  }
  input += "2023";
  expected += "otso attatuxa mencë\n";
  // The CR LF pair must have fallen across the first block's edge.
  ASSERT_EQ(input.substr(kEdge - 1, 2), "\r\n");
  // Once with standard input redirected from the file, once through cat pipes on both sides.
  for (const QString& command : {QStringLiteral("%1 spell < in"), QStringLiteral("cat in | %1 spell | cat")}) {
    const std::string out = ThroughPipes(command, input);
    // Sizes are compared first; EXPECT_TRUE on the whole strings keeps a mismatch from printing
    // the whole text.
    EXPECT_EQ(out.size(), expected.size()) << command.toStdString();
    EXPECT_TRUE(out == expected) << command.toStdString();
  }
}

TEST(CliProcess, TheTextCommandsLoadNoQt) {
  // QtCore alone would be most of the time of `velkaro-cli spell 5`.
  QProcess loader;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With this variable set, glibc's dynamic loader lists on standard output the libraries the
  // program would load and does not run it, so the dependencies of the text commands are seen
  // directly.
  environment.insert("LD_TRACE_LOADED_OBJECTS", "1");  // the dynamic loader lists what it would load
  loader.setProcessEnvironment(environment);
  loader.start(Program(), {"spell", "5"});
  ASSERT_TRUE(loader.waitForFinished(20000));
  const QString loaded = loader.readAllStandardOutput();
  // ICU's common library must be listed, and no Qt 6 library.
  EXPECT_TRUE(loaded.contains("libicuuc")) << loaded.toStdString();
  EXPECT_FALSE(loaded.contains("libQt6")) << loaded.toStdString();
}

// Each line is written only after the previous answer has arrived in full.
TEST(CliPipes, AnInteractiveUserGetsEachAnswerAtOnce) {
  QProcess process;
  process.start(Program(), {"spell"});
  ASSERT_TRUE(process.waitForStarted());
  for (const auto& [line, answer] : {std::pair{"12\n", "rasta\n"}, std::pair{"2023\n", "otso attatuxa mencë\n"}}) {
    process.write(line);
    // Only the first answer exists before the next line is written: a program
    // that waits for more input before writing never gives it.
    std::string got;
    // A program holding its output until more input or its end would let waitForReadyRead time out
    // after 20 seconds, leaving `got` short.
    while (got.size() < std::string(answer).size() && process.waitForReadyRead(20000)) {
      got += process.readAllStandardOutput().toStdString();
    }
    EXPECT_EQ(got, answer);
  }
  // Closing standard input lets the program reach its end and exit 0.
  process.closeWriteChannel();
  EXPECT_TRUE(process.waitForFinished(20000));
  EXPECT_EQ(process.exitCode(), 0);
}

// On a terminal each message follows the answers before it, as numfmt's do;
// through a pipe the answers stay in their block, written at the end.
TEST(CliTerminal, MessagesSitAtTheirLinesOnATerminalOnly) {
  const QStringList arguments{"spell", "--invalid=warn", "1", "", "3", "abc", "5"};
  // Both streams go to one screen, so each message appears just before the line written in place
  // of its input.
  const CliRun shown = OnATerminal(arguments, true);
  EXPECT_EQ(shown.status, 0);
  EXPECT_EQ(shown.out,
            "minë\nvelkaro-cli: invalid number: ''\n\nneldë\nvelkaro-cli: invalid number: 'abc'\nabc\nlempë\n");
  QProcess piped;
  // MergedChannels joins the pipes; the expected text has both messages first and the answers
  // after them.
  piped.setProcessChannelMode(QProcess::MergedChannels);
  piped.start(Program(), arguments);
  ASSERT_TRUE(piped.waitForFinished(20000));
  EXPECT_EQ(piped.readAll().toStdString(),
            "velkaro-cli: invalid number: ''\nvelkaro-cli: invalid number: 'abc'\nminë\n\nneldë\nabc\nlempë\n");
}

// The number is shown as it was given, sign included; its digits, numerals and words are those of its magnitude.
TEST(CliSpell, TheNumberShownKeepsItsSign) {
  // "−144" starts with U+2212, read as a minus: n is −144, while digits and words are those of the
  // magnitude.
  const CliRun json = Real({"spell", "--json", "--", "-5", "−144"});
  ASSERT_EQ(json.status, 0) << json.err;
  const QStringList lines = QString::fromStdString(json.out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  const QJsonObject five = QJsonDocument::fromJson(lines[0].toUtf8()).object();
  EXPECT_EQ(five["n"].toInteger(), -5);
  EXPECT_EQ(five["digits"].toString(), "5");
  EXPECT_EQ(five["words"].toString(), "lempë");
  EXPECT_EQ(QJsonDocument::fromJson(lines[1].toUtf8()).object()["n"].toInteger(), -144) << "U+2212 is a minus";
  QTemporaryDir dir;
  const QString svg = dir.filePath("c.svg");
  // "--" lets "-5" through as an operand of chart.
  ASSERT_EQ(Real({"chart", "-o", svg, "--", "-5", "5"}).status, 0);
  QStringList texts;
  for (QXmlStreamReader xml(FileContents(svg)); !xml.atEnd();) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
      texts << xml.readElementText();
    }
  }
  // Each cell's texts, in order, are the number as given, its digits with "(base 12)", and its
  // words.
  EXPECT_EQ(texts, QStringList({"-5", "5 (base 12)", "lempë", "5", "5 (base 12)", "lempë"}));
}

// What a terminal would not show is escaped in the shell's $'...' form, so
// that a message never looks like another input's; a long one is cut.
TEST(CliInvalid, MessagesShowWhatCannotBeSeen) {
  using namespace std::string_literals;
  const struct {
    std::string input;
    std::string quoted;
  } cases[] = {
      {"\u00A05", "''$'\\302\\240''5'"},                               // a no-break space
      {"5\uFEFF", "'5'$'\\357\\273\\277'"},                            // a byte-order mark past the start
      {"\u20035\u200B", "''$'\\342\\200\\203''5'$'\\342\\200\\213'"},  // an em space, a zero-width one
      {"a\tb\x01", "'a'$'\\t''b'$'\\001'"},
      {"5\xC3", "'5'$'\\303'"},  // no UTF-8
      {"it's", "'it'\\''s'"},
      {"a\\b\"c", "'a\\b\"c'"},  // plain within quotes
      {std::string(100, 'x'), "'" + std::string(64, 'x') + "'… (100 bytes)"},
      {std::string(70, 'e') + "\u00EB", "'" + std::string(64, 'e') + "'… (72 bytes)"},
  };
  for (const auto& c : cases) {
    // Only valid UTF-8 can be an argument here, since QProcess takes QStrings; every input is also
    // tried as a line of standard input.
    if (IsValidUtf8(c.input)) {  // a QProcess argument is a QString
      const CliRun run = Real({"spell", "--invalid=warn", QString::fromStdString(c.input)});
      EXPECT_EQ(run.err, "velkaro-cli: invalid number: " + c.quoted + "\n") << c.input;
    }
    const CliRun line = Real({"spell", "--invalid=warn"}, c.input + "\n");
    EXPECT_EQ(line.err, "velkaro-cli: line 1: invalid number: " + c.quoted + "\n") << c.input;
  }
}

// A byte-order mark first in standard input or in an argument, as Windows editors save, is none of the number.
TEST(CliInputs, AByteOrderMarkFirstIsSkippedAndUMinusIsAMinus) {
  const std::string mark = "\xEF\xBB\xBF";
  using namespace std::string_literals;
  const struct {
    QStringList arguments;
    std::string input;
    std::string out;
  } cases[] = {
      {{"spell"}, mark + "5\n6\n", "lempë\nenquë\n"},
      {{"spell", "-z"}, mark + "5\0"s, "lempë\0"s},
      {{"read"}, mark + "minë\n", "1\n"},
      {{"spell", QString::fromStdString(mark + "12")}, "", "rasta\n"},
      {{"spell", "--tsv", "−3..−2", " −1"}, "", "-3\t3\tneldë\n-2\t2\tatta\n-1\t1\tminë\n"},
      {{"numerals", "--sign", "--plain"}, "−1\n", "-\uE071\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = Real(c.arguments, c.input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
  }
  // Only first: a mark later on is a character of the line, and invalid.
  const CliRun later = Real({"spell", "--invalid=warn"}, "5\n" + mark + "6\n");
  EXPECT_EQ(later.err, "velkaro-cli: line 2: invalid number: ''$'\\357\\273\\277''6'\n");
  QTemporaryDir dir;
  // A mark before draw's one operand is skipped too, and the negative number after it is accepted.
  EXPECT_EQ(Real({"draw", QString::fromStdString(mark + "−5"), "-o", dir.filePath("n.png")}).status, 0);
}

TEST(CliUsage, EveryCommandPrintsTheVersion) {
  // --version after a command still prints the version and exits 0.
  for (const char* command : {"spell", "read", "numerals", "draw", "chart", "help"}) {
    const CliRun run = Real({command, "--version"});
    EXPECT_EQ(run.status, 0) << command << run.err;
    EXPECT_EQ(run.out, "velkaro-cli " VELKARO_VERSION "\n") << command;
  }
}

// /dev/null has no extension and "x.doc" names no format, so chart and draw refuse both with the
// list of formats.
TEST(CliPictures, AnOutputWithoutTheNameOfAFormatIsBadUsage) {
  QTemporaryDir dir;
  for (const QStringList& arguments :
       {QStringList{"chart", "5", "-o", "/dev/null"}, QStringList{"chart", "5", "-o", dir.filePath("x.doc")},
        QStringList{"draw", "5", "-o", dir.filePath("x.doc")}}) {
    const CliRun run = Real(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_NE(run.err.find("use --format with one of "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("png"), std::string::npos) << run.err;
  }
  // Neither refusal left a file.
  EXPECT_FALSE(QFile::exists(dir.filePath("x.doc")));
  // With --format pdf, /dev/null is a valid output.
  EXPECT_EQ(Real({"chart", "5", "--format", "pdf", "-o", "/dev/null"}).status, 0);
}

// An invalid row of a table has every column: the input, escaped so that it
// stays one field of one line, and empty fields.
TEST(CliSpell, AnInvalidRowKeepsTheColumns) {
  using namespace std::string_literals;
  // -z makes each NUL-ended record a row, so the tab and the newline inside inputs are written as
  // "\t" and "\n"; a no-break space appears as its octal bytes and a backslash as two. Each
  // invalid row is followed by two empty fields, and " 7" is trimmed to 7.
  const CliRun run = Real({"spell", "--tsv", "--invalid=ignore", "-z"}, "a\tb\0x\ny\0\u00A05\0back\\slash\0 7\0"s);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "a\\tb\t\t\0x\\ny\t\t\0\\302\\2405\t\t\0back\\\\slash\t\t\0"
            "7\t7\totso\0"s);
  for (const std::string& row : QString::fromStdString(run.out).split(QChar(0), Qt::SkipEmptyParts) |
                                    std::views::transform([](const QString& r) { return r.toStdString(); })) {
    // Every row must have exactly two tabs, three columns.
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 2) << row;
  }
  // fail writes the same shape of row.
  EXPECT_EQ(Real({"spell", "--tsv", "--invalid=fail", "x"}).out, "x\t\t\n");
}

// Peak memory of the real program, in KiB, as /usr/bin/time measures it, with `input` as its standard input.
long PeakKibibytes(const QStringList& arguments, const QString& input = {}) {
  QProcess process;
  if (!input.isEmpty()) process.setStandardInputFile(input);
  // /usr/bin/time -f "peak %M" prints the largest resident set size in KiB on standard error,
  // after the program's own messages, hence the match anchored at the end.
  process.start("/usr/bin/time", QStringList{"-f", "peak %M"} + QStringList{Program()} + arguments);
  EXPECT_TRUE(process.waitForFinished(300000));
  const QString err = QString::fromUtf8(process.readAllStandardError());
  const QRegularExpressionMatch peak = QRegularExpression(R"(peak (\d+)\n$)").match(err);
  EXPECT_TRUE(peak.hasMatch()) << err.toStdString();
  // toLong of a missing capture gives 0.
  return peak.captured(1).toLong();
}

// 64 MiB, below the 100 MiB line the huge-line test feeds in.
constexpr long kBoundKibibytes = 64 * 1024;
// AddressSanitizer keeps freed blocks in quarantine, and its shadow besides: the bound is the plain
// build's, and a sanitized run only does the work.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPeakIsTheProgramsOwn = false;
#else
// Under AddressSanitizer this is false, which turns the bound off while each command still runs.
constexpr bool kPeakIsTheProgramsOwn = true;
#endif

// A line longer than any number is invalid as soon as it is: the rest is
// skipped unkept, so that it costs no more memory than a short one.
TEST(CliInputs, AHugeLineCostsBoundedMemory) {
  if (!QFile::exists("/usr/bin/time")) GTEST_SKIP() << "/usr/bin/time measures the peak";
  QTemporaryDir dir;
  const QString huge = dir.filePath("huge.txt");
  {
    // The file is closed at the end of this block, before any command reads it.
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 100 blocks of 1 MiB of '7' make one line of 104857600 bytes, then a line holding 5.
    const QByteArray block(1 << 20, '7');
    for (int i = 0; i < 100; ++i) file.write(block);
    file.write("\n5\n");
  }
  for (const QStringList& arguments :
       {QStringList{"spell", "--invalid=ignore"}, QStringList{"numerals", "--invalid=ignore"},
        QStringList{"read", "--invalid=ignore"},
        QStringList{"chart", "--invalid=ignore", "-o", dir.filePath("c.pdf")}}) {
    // Each command reads the huge line under ignore; staying under 64 MiB shows the line was not
    // kept whole.
    const long peak = PeakKibibytes(arguments, huge);
    if (kPeakIsTheProgramsOwn) {
      EXPECT_LT(peak, kBoundKibibytes) << arguments.join(' ').toStdString();
    }
  }
  // The message is cut too; the chart holds the one number.
  QProcess spell;
  spell.setStandardInputFile(huge);
  spell.start(Program(), {"spell", "--invalid=warn"});
  ASSERT_TRUE(spell.waitForFinished(60000));
  // The message keeps 64 bytes of the line and gives its length, 100 × 1048576 = 104857600 bytes.
  EXPECT_EQ(spell.readAllStandardError().toStdString(),
            "velkaro-cli: line 1: invalid number: '" + std::string(64, '7') + "'… (104857600 bytes)\n");
  // The huge line was written in place and the 5 after it spelled.
  EXPECT_TRUE(spell.readAllStandardOutput().endsWith("\nlempë\n"));
  const QStringList words = QString::fromUtf8(ToolOutput("pdftotext", {dir.filePath("c.pdf"), "-"}))
                                .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  // The chart's one cell, for 5, gives five words: the number, its digits, "(base", "12)" and
  // lempë.
  EXPECT_EQ(words.size(), 5) << words.join(' ').toStdString();
  EXPECT_TRUE(words.contains("lempë") && !words.contains("7")) << words.join(' ').toStdString();
  // Past the longest number text even leading zeros make no number.
  EXPECT_EQ(Real({"spell"}, std::string(5000, '0') + "5\n").status, 2);
}

// A chart of pictures is a file a page, as a PDF is pages, so that no chart
// holds more than one page.
TEST(CliChart, AnyChartCostsAtMostAPageOfMemory) {
  if (!QFile::exists("/usr/bin/time")) GTEST_SKIP() << "/usr/bin/time measures the peak";
  QTemporaryDir dir;
  // 10000 cells in each format must stay under the bound; SVG and PNG become one file a page,
  // named with -N before the extension.
  for (const char* format : {"pdf", "svg", "png"}) {
    const QString output = dir.filePath(QString("c.") + format);
    const long peak = PeakKibibytes({"chart", "1..10000", "-o", output});
    if (kPeakIsTheProgramsOwn) {
      EXPECT_LT(peak, kBoundKibibytes) << format;
    }
  }
  // As many files as the PDF has pages.
  const int pages = PdfPages(dir.filePath("c.pdf"));
  // More than 100 pages, so many files are checked.
  EXPECT_GT(pages, 100);
  for (const char* format : {"svg", "png"}) {
    EXPECT_FALSE(QFile::exists(dir.filePath(QString("c.") + format))) << format;
    for (int page = 1; page <= pages; ++page) {
      EXPECT_TRUE(QFile::exists(dir.filePath(QString("c-%1.%2").arg(page).arg(format)))) << format << page;
    }
    // No file past the PDF's page count.
    EXPECT_FALSE(QFile::exists(dir.filePath(QString("c-%1.%2").arg(pages + 1).arg(format)))) << format;
  }
  // The pages are named in a message; the page of a PNG is as wide as the paper.
  ASSERT_EQ(Real({"chart", "1..40", "-o", dir.filePath("m.pdf")}).status, 0);
  const int few = PdfPages(dir.filePath("m.pdf"));
  ASSERT_GE(few, 2);
  // 40 cells take at least two pages, so the PNG is split, and a message names the first and last
  // file.
  const CliRun png = Real({"chart", "1..40", "-o", dir.filePath("m.png")});
  EXPECT_EQ(png.status, 0);
  EXPECT_EQ(png.err, "velkaro-cli: chart: " + std::to_string(few) +
                         " pages, a file each: " + dir.filePath("m-1.png").toStdString() + " to " +
                         dir.filePath(QString("m-%1.png").arg(few)).toStdString() + "\n");
  EXPECT_EQ(QImage(dir.filePath("m-2.png")).width(), 2 * 595);
  // Several pages cannot go to one stream; 4 cells fit one page, which may.
  EXPECT_EQ(Real({"chart", "1..40", "--format", "png", "-o", "-"}).status, 2) << "pages cannot go to one stream";
  EXPECT_EQ(Real({"chart", "1..4", "--format", "png", "-o", "-"}).status, 0);
}

TEST(CliUsage, OneNameForHighestFirstAndAHintForANegativeNumber) {
  EXPECT_EQ(Real({"spell", "--highest-first", "25"}).out, "attarasta minë\n");
  // --hi-first is an alias of --highest-first for spell, and the message for read names the option
  // as it was typed.
  EXPECT_EQ(Real({"spell", "--hi-first", "25"}).out, "attarasta minë\n") << "the alias stays";
  EXPECT_EQ(Real({"read", "--hi-first", "x"}).err, UsageMessage("option '--hi-first' does not apply to 'read'"));
  // A negative number without "--" gets a hint; another unknown short option does not.
  EXPECT_EQ(Real({"spell", "-5"}).err, UsageMessage("unknown option '-5' (put -- before a negative number)"));
  EXPECT_EQ(Real({"spell", "-q"}).err, UsageMessage("unknown option '-q'"));
}

// Each command's own options come first, then those that commands share;
// the whole help is coreutils' shape, its last options under a heading.
TEST(CliUsage, HelpListsOwnOptionsBeforeTheCommonOnes) {
  for (const char* command : {"spell", "read", "numerals", "draw", "chart"}) {
    const std::string help = Real({command, "--help"}).out;
    // The indented --invalid line marks where the common options begin.
    const std::size_t common = help.find("      --invalid MODE");
    ASSERT_NE(common, std::string::npos) << help;
    for (const char* own : {"--base", "--highest-first"}) {
      // Each command's own --base and --highest-first come before it.
      EXPECT_LT(help.find("      " + std::string(own)), common) << command << " " << own;
    }
    // -h, --help comes after the common options.
    EXPECT_LT(common, help.find("  -h, --help")) << command;
  }
  const std::string whole = Real({"--help"}).out;
  // The whole help opens with spell's usage, lists the others on "or:" lines, ends its synopsis
  // with --help | --version, then a blank line and the Options heading.
  EXPECT_EQ(whole.rfind("Usage: velkaro-cli spell ", 0), 0u) << whole;
  EXPECT_NE(whole.find("\n  or:  velkaro-cli read "), std::string::npos);
  EXPECT_NE(whole.find("\n  or:  velkaro-cli --help | --version\n"), std::string::npos);
  EXPECT_NE(whole.find("\n\nOptions:\n  -h, --help"), std::string::npos) << whole;
}

TEST(CliChart, AnSvgNamesAGenericFamilyLast) {
  QTemporaryDir dir;
  const QString svg = dir.filePath("c.svg");
  ASSERT_EQ(Real({"chart", "5", "-o", svg}).status, 0);
  const QString text = QString::fromUtf8(FileContents(svg));
  int families = 0;
  // Every font-family list in the SVG must end with the generic sans-serif, and at least one such
  // attribute must exist.
  for (const QRegularExpressionMatch& match : QRegularExpression(R"re(font-family="([^"]*)")re").globalMatch(text)) {
    ++families;
    EXPECT_TRUE(match.captured(1).endsWith(", sans-serif")) << match.captured(1).toStdString();
  }
  EXPECT_GT(families, 0);
  EXPECT_TRUE(text.contains(R"(font-family="Liberation Sans, sans-serif")"));
}

// The words of `n` in base 12, as spell writes them.
std::string Words12(std::uint64_t n, const SpellOptions& options = {}) {
  // The expected date lines quote years and days in these words.
  return SpellNumber(n, OutputBase::Duodecimal, options).words;
}

// Each line is the weekday, the date in the reckoning with its year, then the words of the day,
// the month's name and the year's words. Numbers are spelled in base 12 unless --base 10. A date
// typed in a reckoning, its key first, is written back as our ISO date.
TEST(CliDate, ThePlainLineInEveryReckoning) {
  SpellOptions toldo;
  toldo.Toldo = true;
  const struct {
    QStringList arguments;
    std::string out;
  } cases[] = {
      {{"date", "2026-12-17"}, "Eärenya, 17 December 2026: lempë rasta December cainen attatuxa mencë\n"},
      {{"date", "--reckoning", "kings", "2026-12-17", "2026-06-21", "2024-06-21"},
       "Eärenya, 28 Ringarë 2026: canta attarasta Ringarë cainen attatuxa mencë\n"
       "Anarya, loëndë 2026: loëndë cainen attatuxa mencë\n"
       "Valanya, 2 enderi 2024: atta enderi tolto attatuxa mencë\n"},
      {{"date", "--reckoning=stewards", "2027-03-22"}, "Isilya, tuilérë 2027: tuilérë " + Words12(2027) + "\n"},
      {{"date", "--reckoning=new", "2024-09-12", "2024-09-15"},
       "Eärenya, Cormarë 2024: Cormarë tolto attatuxa mencë\nAnarya, 3 enderi 2024: neldë enderi tolto attatuxa "
       "mencë\n"},
      {{"date", "--reckoning", "imladris", "2026-12-17"},
       "Aldúya, 27 hrívë, yén 15 loa 10: neldë attarasta hrívë, yén neldë rasta loa cainen\n"},
      {{"date", "--base", "10", "--reckoning", "st", "2026-12-17"},
       "Eärenya, 28 Ringarë 2026: tolto attacainen Ringarë enquë attacainen atta-10^3\n"},
      {{"date", "--toldo", "--reckoning", "kings", "2024-06-21"},
       "Valanya, 2 enderi 2024: atta enderi " + Words12(2024, toldo) + "\n"},
      {{"date", "--reckoning", "kings", "--sync", "23", "2000-01-01"},
       "Elenya, 9 Narvinyë 2000: nertë Narvinyë " + Words12(2000) + "\n"},
      {{"date", "--reckoning", "imladris", "--imladris-epoch=22", "2017-03-25"},
       "Elenya, yestarë, yén 15 loa 1: yestarë, yén neldë rasta loa minë\n"},
      // A date typed in a reckoning is read back to ours.
      {{"date", "kings 2026 Ringarë 28", "NEW 2024 cormare", "imladris 15/10 hrive 27", "2027-03-25"},
       "2026-12-17\n2024-09-12\n2026-12-17\nEärenya, 25 March 2027: " + Words12(25) + " March " + Words12(2027) + "\n"},
      {{"date", "--reckoning", "imladris", "kings 2026 Ringarë 28"},
       "Aldúya, 27 hrívë, yén 15 loa 10: neldë attarasta hrívë, yén neldë rasta loa cainen\n"},
      {{"date", "--reckoning", "kings", "--sync", "23", "kings 2000 Narvinyë 9"},
       "Elenya, 9 Narvinyë 2000: nertë Narvinyë " + Words12(2000) + "\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.out) << c.arguments.join(' ').toStdString();
  }
}

// A TSV row has ten columns: our date, the reckoning's key, the year, the month, the day, the
// weekday, the day's and the year's words, and the day's and the year's numerals. In Imladris the
// year column is yén/loa, and its words and numerals join the two numbers with " / ".
TEST(CliDate, TabsAndJsonHoldEveryField) {
  const std::string dayNumerals = NumeralsText(27, true, true);
  const std::string yearNumerals = NumeralsText(15, true, true) + " / " + NumeralsText(10, true, true);
  EXPECT_EQ(Cli({"date", "--tsv", "--reckoning", "imladris", "2026-12-17"}).out,
            "2026-12-17\timladris\t15/10\thrívë\t27\tAldúya\tneldë attarasta\tneldë rasta / cainen\t" + dayNumerals +
                "\t" + yearNumerals + "\n");
  // A day of its own has no number; the enderi of a leap year are numbered.
  EXPECT_EQ(Cli({"date", "--tsv", "--reckoning", "kings", "2026-06-21", "2024-06-20"}).out,
            "2026-06-21\tkings\t2026\tloëndë\t\tAnarya\t\t" + Words12(2026) + "\t\t" + NumeralsText(2026, true, true) +
                "\n2024-06-20\tkings\t2024\tenderi\t1\tEärenya\tminë\t" + Words12(2024) + "\t" +
                NumeralsText(1, true, true) + "\t" + NumeralsText(2024, true, true) + "\n");
  // The numerals' options, as numerals takes them.
  NumeralConventions ring;
  // The numerals' options change only the two numerals columns, drawn as NumeralsText draws them
  // with the same conventions.
  ring.ring = true;
  ring.SetMarks(NumeralMarks::Lines);
  EXPECT_EQ(Cli({"date", "--tsv", "--ring", "--marks", "lines", "--base", "10", "2026-12-17"}).out,
            "2026-12-17\tgregorian\t2026\tDecember\t17\tEärenya\t" + SpellNumber(17, OutputBase::Decimal, {}).words +
                "\t" + SpellNumber(2026, OutputBase::Decimal, {}).words + "\t" + NumeralsText(17, false, false, ring) +
                "\t" + NumeralsText(2026, false, false, ring) + "\n");

  // --reckoning given twice with the same value is accepted.
  const CliRun run = Cli({"date", "--json", "--reckoning", "imladris", "2026-12-17", "--reckoning=imladris"});
  ASSERT_EQ(run.status, 0) << run.err;
  const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
  EXPECT_EQ(line["date"].toString(), "2026-12-17");
  EXPECT_EQ(line["reckoning"].toString(), "imladris");
  EXPECT_EQ(line["year"].toInt(), 2026);
  EXPECT_EQ(line["yen"].toInt(), 15);
  EXPECT_EQ(line["loa"].toInt(), 10);
  EXPECT_EQ(line["month"].toString(), "hrívë");
  EXPECT_EQ(line["day"].toInt(), 27);
  EXPECT_EQ(line["weekday"].toString(), "Aldúya");
  EXPECT_EQ(line["day_words"].toString(), "neldë attarasta");
  EXPECT_EQ(line["year_words"].toString(), "neldë rasta / cainen");
  EXPECT_EQ(line["day_numerals"].toString().toStdString(), dayNumerals);
  EXPECT_EQ(line["year_numerals"].toString().toStdString(), yearNumerals);
  const QJsonObject special =
      QJsonDocument::fromJson(QByteArray::fromStdString(Cli({"date", "--json", "--reckoning=new", "2024-09-14"}).out))
          .object();
  // A day outside any month has a null day and empty day words, and a reckoning without yén writes
  // no "yen" key.
  EXPECT_TRUE(special["day"].isNull());
  EXPECT_EQ(special["month"].toString(), "loëndë");
  EXPECT_EQ(special["day_words"].toString(), "");
  EXPECT_FALSE(special.contains("yen"));
  // JSON and TSV at once is bad usage.
  EXPECT_EQ(Cli({"date", "--json", "--tsv", "2026-12-17"}).status, 2);
}

// The known dates through the real program, one run a line of them.
TEST(CliDate, KnownDatesInEveryReckoning) {
  // Each known date runs alone with its own reckoning, sync and epoch; columns 2 to 5, the year,
  // month, day and weekday, must match.
  for (const DateVector& vector : LoadDateVectors()) {
    const CliRun run = Cli({"date", "--tsv", "--reckoning", QString::fromStdString(vector.reckoning), "--sync",
                            QString::fromStdString(vector.sync), "--imladris-epoch",
                            QString::fromStdString(vector.epoch), QString::fromStdString(vector.iso)});
    ASSERT_EQ(run.status, 0) << run.err;
    const QStringList columns = QString::fromStdString(run.out).split('\t');
    ASSERT_EQ(columns.size(), 10) << run.out;
    EXPECT_EQ(columns.mid(2, 4).join('\t').toStdString(),
              vector.year + "\t" + vector.period + "\t" + vector.day + "\t" + vector.weekday)
        << vector.iso << " in " << vector.reckoning;
  }
}

// Every day of a common and a leap year through the command in each reckoning, then its fields typed back.
TEST(CliDate, EveryFieldReadsBackToItsDay) {
  // Every day of two consecutive years, one of them a leap year, as ISO lines.
  std::string isoDates;
  for (Day day = Day(std::chrono::year(2023) / 1 / 1); day <= Day(std::chrono::year(2024) / 12 / 31);
       day += std::chrono::days(1)) {
    char iso[kIsoDateSize];
    // WriteIsoDate returns the number of characters it wrote into the buffer.
    isoDates += std::string(iso, WriteIsoDate(day, iso)) + "\n";
  }
  for (const std::string_view key : cli::kReckoningKeys) {
    for (const char* sync : {"21", "23"}) {
      // All those days go through date --tsv in one run, in each reckoning and both sync values.
      const CliRun fields = Cli({"date", "--tsv", "--sync", sync, "--reckoning", QString::fromUtf8(key)}, isoDates);
      ASSERT_EQ(fields.status, 0) << fields.err;
      std::string typed;
      for (const QString& line : QString::fromStdString(fields.out).split('\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.split('\t');
        ASSERT_EQ(columns.size(), 10) << line.toStdString();
        // Columns 1 to 4, the key, year, month and day, joined with spaces, make a date typed in
        // that reckoning.
        typed += (columns[1] + " " + columns[2] + " " + columns[3] + " " + columns[4] + "\n").toStdString();
      }
      // Read back with the same sync, every line must give the ISO date it came from.
      const CliRun back = Cli({"date", "--sync", sync}, typed);
      ASSERT_EQ(back.status, 0) << back.err;
      EXPECT_EQ(back.out, isoDates) << key;
    }
  }
}

TEST(CliDate, TodayIsTheLocalDate) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The local date from localtime_r, formatted by %F as year-month-day.
  localtime_r(&now, &local);
  char iso[11];
  std::strftime(iso, sizeof(iso), "%F", &local);
  // "today" as an operand and as a line of input both give that date.
  EXPECT_EQ(Cli({"date", "--tsv", "today"}).out.substr(0, 10), iso);
  EXPECT_EQ(Cli({"date", "--tsv"}, "today\n").out.substr(0, 10), iso);
}

TEST(CliDate, AnInvalidDateHasItsPlaceAndSaysWhy) {
  using namespace std::string_literals;
  // Under warn each invalid date is written in its place with its reason: no such day, not a date,
  // or a year outside 1 to 9999.
  const CliRun run = Cli({"date", "--invalid=warn"}, "2026-02-30\nkings 2026\nnew 0 yestarë\nkings 2026 Ringarë 28\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "2026-02-30\nkings 2026\nnew 0 yestarë\n2026-12-17\n");
  EXPECT_EQ(run.err,
            "velkaro-cli: line 1: no such day: '2026-02-30'\nvelkaro-cli: line 2: not a date: 'kings 2026'\n"
            "velkaro-cli: line 3: a year outside 1 to 9999: 'new 0 yestarë'\n");
  // A table keeps its columns: an invalid row is its input, escaped, and as many empty fields as a date has.
  const CliRun table = Cli({"date", "--tsv", "--reckoning", "kings", "--invalid=warn"}, "x\ty\n2026-12-17\n");
  const QStringList rows = QString::fromStdString(table.out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 2) << table.out;
  // The invalid row is the input with its tab escaped, then nine tabs: ten columns like a valid
  // row.
  EXPECT_EQ(rows[0], "x\\ty" + QString(9, '\t'));
  EXPECT_EQ(rows[0].count('\t'), rows[1].count('\t')) << table.out;
  // A day of ours whose year in the reckoning is outside the range.
  const CliRun outside = Cli({"date", "--reckoning", "new", "0001-01-01"});
  EXPECT_EQ(outside.status, 2);
  EXPECT_EQ(outside.err, "velkaro-cli: a year outside 1 to 9999: '0001-01-01'\n");
  EXPECT_EQ(Cli({"date", "--json", "--invalid=ignore", "x"}).out, "{\"invalid\":\"x\"}\n");
  // -z ends each output record with NUL as well.
  EXPECT_EQ(Cli({"date", "-z", "--reckoning", "kings"}, "2026-06-21"s + '\0' + "2026-06-22").out,
            "Anarya, loëndë 2026: loëndë " + Words12(2026) + '\0' + "Isilya, 1 Cermië 2026: minë Cermië " +
                Words12(2026) + '\0');
  // Sync 22, an unknown reckoning and an epoch of 1 are refused with nothing on standard output.
  for (const QStringList& arguments :
       {QStringList{"date", "--sync", "22", "2026-12-17"}, QStringList{"date", "--reckoning", "mordor", "2026-12-17"},
        QStringList{"date", "--imladris-epoch", "1", "2026-12-17"}}) {
    const CliRun bad = Cli(arguments);
    EXPECT_EQ(bad.status, 2) << arguments.join(' ').toStdString();
    EXPECT_EQ(bad.out, "") << arguments.join(' ').toStdString();
  }
}

// Where the words stand: word, spell --explain and --json --explain.
TEST(CliWord, SaysWhereEachWordStandsWithItsEntries) {
  // word gives each word's standing, its value in the tables, and its lexicon entries, and takes
  // any case and plain letters ("MENCE").
  const CliRun run = Cli({"word", "toldo", "MENCE"});
  ASSERT_EQ(run.status, 0) << run.err;
  QStringList lines = QString::fromStdString(run.out).split('\n');
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0],
            "toldo: attested in Tolkien's late writings (1950s–1973); sources: PE17/95 (tol-to); "
            "VT47/32 (tolto); VT48/6");
  EXPECT_EQ(lines[1], "  in Velkaro's tables: 8");
  EXPECT_TRUE(lines[2].startsWith("  Q. toldo, cardinal 8, 'eight': attested")) << lines[2].toStdString();
  // Any case and plain letters, as the reader takes it; the lexicon's value where it counts otherwise.
  EXPECT_TRUE(
      lines[3].startsWith("MENCE: advised against; the lexicon prefers NQ. húmë; the lexicon counts it "
                          "1000, the tables 1728"))
      << lines[3].toStdString();
  // A word of the lexicon that no table writes, and one of the words of a line of input.
  EXPECT_TRUE(Cli({"word"}, "yuquain\n")
                  .out.starts_with("yuquain: a modern coinage (Neo-Quenya); sources: no attestation of Tolkien's\n"));
  // An unknown word stops the run with status 2 by default; under warn it is written as "unknown"
  // in its place.
  const CliRun unknown = Cli({"word", "foo", "atta"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "velkaro-cli: unknown word: 'foo'\n");
  const CliRun warned = Cli({"word", "--invalid", "warn", "foo", "atta"});
  EXPECT_EQ(warned.status, 0);
  EXPECT_TRUE(warned.out.starts_with("foo: unknown\natta: attested")) << warned.out;
}

TEST(CliSpell, ExplainPutsEachWordsStandingUnderTheWordsLine) {
  // Under each words line come the words' standings, indented two spaces; a compound not in the
  // lexicon is followed by its parts, indented four.
  const CliRun run = Cli({"spell", "--explain", "1729", "12"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "minë mencë\n"
            "  minë: advised against; the lexicon prefers Q. min; sources: see mq min: Ety/MINI mine\n"
            "  mencë: advised against; the lexicon prefers NQ. húmë; the lexicon counts it 1000, the tables 1728; "
            "sources: no attestation of Tolkien's\n"
            "rasta\n"
            "  rasta: attested in earlier writings only (1930s–40s); sources: no direct ref; element of yurasta "
            "PE14/17\n");
  // A compound by its parts, each beneath it.
  const CliRun compound = Cli({"spell", "--explain", "--toldo", "96"});
  EXPECT_EQ(compound.out,
            "toldorasta\n"
            "  toldorasta: not in the lexicon: a compound of the tables, toldo + rasta (coined)\n"
            "    toldo: attested in Tolkien's late writings (1950s–1973); sources: PE17/95 (tol-to); VT47/32 "
            "(tolto); VT48/6\n"
            "    rasta: attested in earlier writings only (1930s–40s); sources: no direct ref; element of yurasta "
            "PE14/17\n");
  // With --json the standings are an array, one object per word with "word", "standing" and
  // "entry" keys; without --explain the key is absent.
  const CliRun json = Cli({"spell", "--json", "--explain", "--ar", "13"});
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonObject line = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
  EXPECT_EQ(line["words"].toString(), "minë ar rasta");
  EXPECT_EQ(line["numerals"].toString().toStdString(), NumeralsText("11", true, true));
  const QJsonArray standing = line["standing"].toArray();
  ASSERT_EQ(standing.size(), 3);
  EXPECT_EQ(standing[0].toObject()["standing"].toString(), "advised-against");
  EXPECT_EQ(standing[1].toObject()["word"].toString(), "ar");
  EXPECT_EQ(standing[1].toObject()["standing"].toString(), "attested-late");
  EXPECT_EQ(standing[2].toObject()["entry"].toString(), "MQ. -rasta");
  EXPECT_EQ(Cli({"spell", "--json", "13"}).out.find("standing"), std::string::npos) << "only when asked";
}

// The lexicon's ordinals and fractions, the best founded first; nothing is made up beyond them.
TEST(CliSpell, OrdinalsAndFractionsComeFromTheLexicon) {
  // Ordinals 1 to 19 and fractions 2 to 12 come from the lexicon; --explain adds other known forms
  // as "also" lines.
  const CliRun ordinals = Cli({"spell", "--ordinal", "1..19"});
  ASSERT_EQ(ordinals.status, 0) << ordinals.err;
  EXPECT_EQ(ordinals.out,
            "minya\nattëa\nneldëa\ncantëa\nlempëa\nenquëa\notsëa\ntoldëa\nnertëa\nquainëa\n"
            "minquëa\nyunquëa\nnelquëa\ncanquëa\nlepenquëa\nenenquëa\notoquëa\ntolquëa\nneterquëa\n");
  const CliRun fractions = Cli({"spell", "--fraction", "2..12"});
  ASSERT_EQ(fractions.status, 0) << fractions.err;
  EXPECT_EQ(fractions.out,
            "peresta\nneldesta\ncanasta\nlepesta\nenquesta\notosta\ntolosta\nneresta\nquaista\nminquesta\n"
            "yunquesta\n");
  const struct {
    QStringList arguments;
    std::vector<std::string> variants;
  } cases[] = {
      {{"spell", "--fraction", "--explain", "2"}, {"  also perta: Q. perta, fraction 1/2"}},
      {{"spell", "--fraction", "--explain", "3"},
       {"  also nelesta: Q. nel(d)esta", "  also nelta: Q. nelta, fraction 1/3, 'one third': advised against"}},
      {{"spell", "--fraction", "--explain", "4"}, {"  also casta: Q. ca(na)sta"}},
      {{"spell", "--fraction", "--explain", "10"},
       {"  also caista: Q. caista, fraction 1/10, 'one tenth': advised "
        "against; the lexicon prefers NQ. quaista"}},
      {{"spell", "--ordinal", "--explain", "3"},
       {"  neldëa: Q. neldëa, ordinal 3, 'third': attested in Tolkien's late writings (1950s–1973); sources: "
        "VT42/25\n",
        "  also nelya: Q. nelya, ordinal 3, 'third', archaic or poetic: attested"}},
      {{"spell", "--ordinal", "--explain", "12"}, {"  yunquëa: NQ. yunquëa, ordinal 12, 'twelfth', reformulated"}},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const std::string& variant : c.variants) {
      EXPECT_NE(run.out.find(variant), std::string::npos) << c.arguments.join(' ').toStdString() << "\n" << run.out;
    }
  }
  const QJsonObject json =
      QJsonDocument::fromJson(QByteArray::fromStdString(Cli({"spell", "--ordinal", "--json", "2"}).out)).object();
  EXPECT_EQ(json["ordinal"].toString(), "attëa");
  EXPECT_EQ(json["standing"].toArray()[0].toObject()["standing"].toString(), "attested-late");
}

// Numbers with no lexicon entry are refused with status 2 and nothing written.
TEST(CliSpell, NoOrdinalOrFractionIsInventedBeyondTheLexicon) {
  const struct {
    QStringList arguments;
    const char* err;
  } cases[] = {
      {{"spell", "--ordinal", "22"}, "velkaro-cli: no ordinal is known for 22\n"},
      {{"spell", "--ordinal", "0"}, "velkaro-cli: no ordinal is known for 0\n"},
      {{"spell", "--fraction", "14"}, "velkaro-cli: no fraction is known for 14\n"},
      {{"spell", "--fraction", "1"}, "velkaro-cli: no fraction is known for 1\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  // Each in its place, as any invalid input.
  const CliRun warned = Cli({"spell", "--ordinal", "--invalid", "warn", "21..23"});
  // Under warn the unknown ones are written in place: 21 has its ordinal, 22 and 23 do not.
  EXPECT_EQ(warned.status, 0);
  EXPECT_EQ(warned.out, "minya yukainenya\n22\n23\n");
  // --ordinal and --fraction together are bad usage.
  EXPECT_EQ(Cli({"spell", "--ordinal", "--fraction", "2"}).status, 2);
}

// The late system: spelled and read back through the command line, the default untouched.
TEST(CliLate, SpellThenReadGivesEveryNumberBack) {
  // Every number from 0 to 100000 and the largest 64-bit value must read back exactly under
  // --late.
  std::string expected;
  for (int n = 0; n <= 100000; ++n) expected += std::to_string(n) + "\n";
  expected += "9223372036854775807\n";
  // Either order, with "ar" or without, read in the order it was written.
  const struct {
    QStringList spell;
    QStringList read;
  } orders[] = {
      {{}, {}}, {{"--highest-first"}, {"--highest-first"}}, {{"--highest-first", "--ar"}, {"--highest-first"}}};
  // read --late gets --highest-first when the words were spelled that way; --ar needs no flag on
  // the reading side.
  for (const auto& order : orders) {
    const CliRun spelled =
        Cli(QStringList{"spell", "--late"} + order.spell + QStringList{"0..100000", "9223372036854775807"});
    ASSERT_EQ(spelled.status, 0) << spelled.err;
    const CliRun read = Cli(QStringList{"read", "--late"} + order.read, spelled.out);
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, expected) << order.spell.join(' ').toStdString();
  }
  // Under --late the digits column is decimal: 444 stays 444.
  EXPECT_EQ(Cli({"spell", "--late", "--tsv", "--ar", "444"}).out, "444\t444\tcanta ar canquain tuxe canta\n");
  EXPECT_TRUE(Cli({"spell", "--late", "--explain", "300"})
                  .out.starts_with("tuxe neldë\n  tuxe: plural of tuxa, a modern coinage"));
  const QJsonObject json =
      QJsonDocument::fromJson(QByteArray::fromStdString(Cli({"spell", "--late", "--json", "1200"}).out)).object();
  // The JSON base is 10 and the numerals are drawn from the decimal digits.
  EXPECT_EQ(json["base"].toInt(), 10);
  EXPECT_EQ(json["digits"].toString(), "1200");
  EXPECT_EQ(json["words"].toString(), "tuxa atta húmë");
  EXPECT_EQ(json["numerals"].toString().toStdString(), NumeralsText("1200", false, true));
  // Without --late the reader sums the specified words: tuxa is 144.
  EXPECT_EQ(Cli({"read", "tuxa atta"}).out, "146\n");
  // --late refuses --toldo, --base 12 and --quaine, each with "does not apply".
  for (const QStringList& refused :
       {QStringList{"spell", "--late", "--toldo", "8"}, QStringList{"spell", "--late", "--base", "12", "8"},
        QStringList{"spell", "--late", "--quaine", "8"}}) {
    const CliRun run = Cli(refused);
    EXPECT_EQ(run.status, 2) << refused.join(' ').toStdString();
    EXPECT_NE(run.err.find("does not apply"), std::string::npos) << run.err;
  }
}

// date --late: the day's and year's words are spell --late's, in either order; the numerals keep --base.
TEST(CliLate, DatesSpellTheirNumbersInTheLateWords) {
  // Column 6, the day's words, and column 7, the year's, must equal spell --late's for 27, and for
  // 15 and 10 joined with " / "; columns from 8 on, the numerals, must equal those of the same
  // date without --late.
  for (const QStringList& order : {QStringList{}, QStringList{"--highest-first", "--ar"}}) {
    const CliRun run =
        Cli(QStringList{"date", "--late", "--tsv", "--reckoning", "imladris"} + order + QStringList{"2026-12-17"});
    ASSERT_EQ(run.status, 0) << run.err;
    // trimmed drops the final newline before the split.
    const QStringList columns = QString::fromStdString(run.out).trimmed().split('\t');
    ASSERT_EQ(columns.size(), 10) << run.out;
    const auto late = [&](const char* n) {
      return QString::fromStdString(Cli(QStringList{"spell", "--late"} + order + QStringList{n}).out).trimmed();
    };
    EXPECT_EQ(columns[6], late("27"));
    EXPECT_EQ(columns[7], late("15") + " / " + late("10"));
    // The numerals are those without --late: in twelves, as --base chooses.
    const QStringList twelves =
        QString::fromStdString(
            Cli(QStringList{"date", "--tsv", "--reckoning", "imladris"} + order + QStringList{"2026-12-17"}).out)
            .trimmed()
            .split('\t');
    EXPECT_EQ(columns.mid(8), twelves.mid(8));
  }
  // --quaine is refused with --late for dates as well.
  const CliRun refused = Cli({"date", "--late", "--quaine", "2026-12-17"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--quaine does not apply to --late"), std::string::npos) << refused.err;
}

// Highest first: the late words in reverse, read back with the same flag; the default order untouched.
TEST(CliLate, HighestFirstSpellsTheWordsInReverseAndReadsThemBack) {
  // The same words "tuxa atta" read 102 highest first and 200 otherwise; outputs are checked by
  // prefix, so --json and --explain need only their opening.
  const struct {
    QStringList arguments;
    const char* out;
  } cases[] = {
      {{"spell", "--late", "--highest-first", "444"}, "canta tuxe canquain canta\n"},
      {{"spell", "--late", "--hi-first", "--ar", "444"}, "canta tuxe canquain ar canta\n"},
      {{"spell", "--late", "--highest-first", "--tsv", "102"}, "102\t102\ttuxa atta\n"},
      {{"spell", "--late", "--highest-first", "--json", "200"},
       "{\"n\":200,\"base\":10,\"digits\":\"200\",\"words\":\"atta tuxa\","},
      {{"spell", "--late", "--highest-first", "--explain", "4009"}, "canta húmi nertë\n  canta:"},
      {{"spell", "--late", "444"}, "canta canquain tuxe canta\n"},
      // The same words are 102 highest first and 200 smaller first: the flag says which.
      {{"read", "--late", "--highest-first", "tuxa atta"}, "102\n"},
      {{"read", "--late", "tuxa atta"}, "200\n"},
      {{"read", "--late", "--highest-first", "neldë tuxe canquain lempë húmi enquë tuxe otoquain toldo"}, "345678\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with(c.out)) << c.arguments.join(' ').toStdString() << ": " << run.out;
  }
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// "17 Dec", as a calendar's cell gives our date.
QString GregorianLabel(Day day) {
  // The month's name comes from the Gregorian row by month number, counted from 1, cut to its
  // first three bytes.
  const std::chrono::year_month_day date(day);
  const std::string_view month = RowOf(Reckoning::Gregorian).periods[static_cast<unsigned>(date.month()) - 1].name;
  return QString::number(static_cast<unsigned>(date.day())) + " " + QString::fromUtf8(month.substr(0, 3).data(), 3);
}

// Builds a QString from the view's bytes and length, since a string_view need not end in NUL.
QString NameOf(std::string_view name) { return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())); }

// What one page of a calendar shows below its heading, as pdftotext reads it back.
struct CalendarPageText {
  QString heading;        // the first word of the page
  QStringList gregorian;  // "17 Dec Eärenya": a number and the month just after it on its line, and its column
  QStringList days;       // the other numbers
  QStringList names;      // the other words, less the legend's
};

// Pass one gives each page the first word on it as its heading, growing the list to the highest
// page index seen. Pass two finds each page's grid top under the weekday names and the legend's
// top, then sorts the grid's words into paired dates of ours, day numbers and other names.
std::vector<CalendarPageText> CalendarText(const std::vector<PdfWord>& words, const ReckoningRow& row) {
  static const QRegularExpression number("^\\d+$");
  QStringList months;
  // The three-letter month names that mark our dates in the cells.
  for (const Period& month : reckonings::kGregorian) months << NameOf(month.name.substr(0, 3));
  std::vector<CalendarPageText> pages;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const PdfWord& word = words[i];
    if (static_cast<std::size_t>(word.page) >= pages.size()) pages.resize(static_cast<std::size_t>(word.page) + 1);
    CalendarPageText& page = pages[static_cast<std::size_t>(word.page)];
    if (page.heading.isEmpty()) page.heading = word.text;
  }
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // The grid begins under the names of the weekdays, the legend after the last cell.
    double gridTop = 0;
    // 1e9 stands for a page without a legend: every word below the grid counts.
    double legendTop = 1e9;
    std::vector<const PdfWord*> weekdays;
    for (const PdfWord& word : words) {
      if (word.page != static_cast<int>(p)) continue;
      // The grid starts below the first weekday name of the reckoning's week.
      if (word.text == NameOf(row.week.front())) gridTop = word.box.bottom();
      if (word.text == "Tengwar") legendTop = word.box.top();
      if (std::ranges::any_of(row.week, [&](std::string_view name) { return word.text == NameOf(name); }))
        weekdays.push_back(&word);
    }
    // A column's name is centred over it, and our date set at its right: the nearest name to the date's left.
    const auto column = [&](const PdfWord& date) {
      QString name;
      double nearest = 1e9;
      for (const PdfWord* weekday : weekdays) {
        // Worked: a date ending at x = 200 with weekday centres at 150 and 210 belongs to the one
        // at 150; its distance, 50, is positive and the smallest, while 210 lies to its right.
        const double distance = date.box.right() - weekday->box.center().x();
        // Only names in the heading row, ending at most a point below the grid's top, count as
        // columns.
        if (weekday->box.bottom() <= gridTop + 1 && distance > 0 && distance < nearest) {
          nearest = distance;
          name = weekday->text;
        }
      }
      return name;
    };
    // A page with no weekday heading leaves gridTop at 0 and fails here.
    EXPECT_GT(gridTop, 0) << "page " << p;
    std::vector<const PdfWord*> grid;
    for (const PdfWord& word : words) {
      if (word.page == static_cast<int>(p) && word.box.top() > gridTop && word.box.bottom() < legendTop)
        grid.push_back(&word);
    }
    std::set<const PdfWord*> paired;
    // A number pairs with a month abbreviation when their tops are within a point and the number
    // ends 0 to 4 points left of the month; the pair is one of our dates, with its month's column.
    for (const PdfWord* month : grid) {
      if (!months.contains(month->text)) continue;
      for (const PdfWord* day : grid) {
        const double gap = month->box.left() - day->box.right();
        if (number.match(day->text).hasMatch() && std::abs(day->box.top() - month->box.top()) < 1 && gap >= 0 &&
            gap < 4) {
          pages[p].gregorian << day->text + " " + month->text + " " + column(*month);
          paired.insert(day);
          paired.insert(month);
        }
      }
    }
    // What is left: numbers are the reckoning's day numbers, other words are names, such as days
    // of no month.
    for (const PdfWord* word : grid) {
      if (paired.contains(word)) continue;
      (number.match(word->text).hasMatch() ? pages[p].days : pages[p].names) << word->text;
    }
    // Sorted, so the comparison ignores order on the page.
    pages[p].gregorian.sort();
    pages[p].days.sort();
    pages[p].names.sort();
  }
  return pages;
}

// What the layout puts on each page, in the same form.
std::vector<CalendarPageText> ExpectedCalendarText(Reckoning reckoning, std::int32_t year,
                                                   const DateConventions& conventions = {}) {
  std::vector<CalendarPageText> pages;
  for (const CalendarPage& page : LayOutCalendar(reckoning, year, conventions)) {
    CalendarPageText text;
    // The heading is the name of the period the page shows.
    text.heading = NameOf(RowOf(reckoning).periods[page.month].name);
    for (const CalendarCell& cell : page.cells) {
      text.gregorian << GregorianLabel(cell.day) + " " + NameOf(cell.date.WeekdayName());
      if (cell.date.day != 0) text.days << QString::number(cell.date.day);
      if (cell.OwnDay()) text.names << NameOf(cell.date.PeriodRow().name);
    }
    text.gregorian.sort();
    text.days.sort();
    text.names.sort();
    pages.push_back(text);
  }
  return pages;
}

// Every reckoning in two years each, in both bases: a page a month, or six for Imladris' seasons,
// no images, every page's text as the layout expects, and no words overlapping.
TEST(CliCalendar, APdfHoldsEveryDayOnceWithItsNumberOurDateAndTheDaysOfNoMonthNamed) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("calendar.pdf");
  for (const ReckoningRow& row : kReckonings) {
    const bool imladris = row.reckoning == Reckoning::Imladris;
    for (const std::int32_t year : {2026, imladris ? 2028 : 2024}) {
      for (const char* base : {"12", "10"}) {
        const std::string where = std::string(row.key) + " " + std::to_string(year) + ", base " + base;
        const CliRun run =
            Cli({"calendar", "--reckoning", NameOf(row.key), "--base", base, QString::number(year), "-o", pdf});
        ASSERT_EQ(run.status, 0) << where << ": " << run.err;
        // A month (season) to a page; the numerals are outlines, no image.
        EXPECT_EQ(PdfPages(pdf), imladris ? 6 : 12) << where;
        // pdfimages lists only its two heading lines, so the numerals are outlines.
        EXPECT_EQ(ToolOutput("pdfimages", {"-list", pdf}).count('\n'), 2) << where;
        const std::vector<PdfWord> words = PdfWords(pdf);
        const std::vector<CalendarPageText> found = CalendarText(words, row);
        const std::vector<CalendarPageText> expected = ExpectedCalendarText(row.reckoning, year);
        // As many pages read back as the layout makes.
        ASSERT_EQ(found.size(), expected.size()) << where;
        for (std::size_t p = 0; p < found.size(); ++p) {
          const std::string at = where + ", page " + std::to_string(p + 1);
          EXPECT_EQ(found[p].heading.toStdString(), expected[p].heading.toStdString()) << at;
          EXPECT_EQ(found[p].gregorian.join(", ").toStdString(), expected[p].gregorian.join(", ").toStdString()) << at;
          EXPECT_EQ(found[p].days.join(", ").toStdString(), expected[p].days.join(", ").toStdString()) << at;
          EXPECT_EQ(found[p].names.join(", ").toStdString(), expected[p].names.join(", ").toStdString()) << at;
        }
        // No two words on one page may overlap by more than 0.01 point each way.
        for (std::size_t a = 0; a < words.size(); ++a) {
          for (std::size_t b = 0; b < a; ++b) {
            const QRectF both = words[a].box.intersected(words[b].box);
            EXPECT_FALSE(words[a].page == words[b].page && both.width() > 0.01 && both.height() > 0.01)
                << where << ": '" << words[a].text.toStdString() << "' over '" << words[b].text.toStdString() << "'";
          }
        }
      }
    }
  }
}

// The other conventions move the days against ours, and the calendar with them.
TEST(CliCalendar, TheOtherConventionsMoveOurDates) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("calendar.pdf");
  const struct {
    Reckoning reckoning;
    QStringList options;
    DateConventions conventions;
  } cases[] = {
      {Reckoning::Kings, {"--sync", "23"}, {23, 27}},
      {Reckoning::New, {"--sync", "23"}, {23, 27}},
      {Reckoning::Imladris, {"--imladris-epoch", "22"}, {21, 22}},
  };
  for (const auto& c : cases) {
    const ReckoningRow& row = RowOf(c.reckoning);
    ASSERT_EQ(Cli(QStringList{"calendar", "--reckoning", NameOf(row.key), "2026", "-o", pdf} + c.options).status, 0);
    const std::vector<CalendarPageText> found = CalendarText(PdfWords(pdf), row);
    const std::vector<CalendarPageText> expected = ExpectedCalendarText(c.reckoning, 2026, c.conventions);
    ASSERT_EQ(found.size(), expected.size()) << row.key;
    for (std::size_t p = 0; p < found.size(); ++p) {
      EXPECT_EQ(found[p].gregorian.join(", ").toStdString(), expected[p].gregorian.join(", ").toStdString())
          << row.key << ", page " << p + 1;
    }
    // The options must change the first page's dates, so the comparison is not of an unmoved
    // layout.
    EXPECT_NE(expected.front().gregorian, ExpectedCalendarText(c.reckoning, 2026).front().gregorian) << row.key;
  }
}

// The heading's year is in the words spell writes under the same choices, the late words with --late.
TEST(CliCalendar, TheYearIsInTheWordsOfItsChoices) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("month.pdf");
  const struct {
    QStringList options;
    QStringList spell;
  } cases[] = {
      {{}, {"spell"}},
      {{"--base", "10", "--toldo"}, {"spell", "--base", "10", "--toldo"}},
      {{"--late", "--ar"}, {"spell", "--late", "--ar"}},
      {{"--late", "--highest-first"}, {"spell", "--late", "--highest-first"}},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Cli(QStringList{"calendar", "--reckoning", "kings", "2028", "4", "-o", pdf} + c.options).status, 0)
        << c.options.join(' ').toStdString();
    QStringList text;
    for (const PdfWord& word : PdfWords(pdf)) text << word.text;
    const QString words = QString::fromStdString(Cli(c.spell + QStringList{"2028"}).out).trimmed();
    EXPECT_TRUE(text.join(' ').contains(words)) << words.toStdString() << " in " << text.join(' ').toStdString();
  }
  // --short is refused with --late.
  const CliRun refused = Cli({"calendar", "--late", "--short", "2028", "-o", pdf});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("--short does not apply to --late"), std::string::npos) << refused.err;
}

TEST(CliCalendar, AMonthIsAPageOfItsPaperAndAYearOfPicturesAFileAPage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("month.pdf");
  // A month named in the reckoning gives one page, A4 by default, 595 × 842 points.
  ASSERT_EQ(Cli({"calendar", "--reckoning", "kings", "2027", "Víressë", "-o", pdf}).status, 0);
  const QString a4 = QString::fromUtf8(ToolOutput("pdfinfo", {pdf}));
  EXPECT_TRUE(a4.contains(QRegularExpression("Pages:\\s+1\\n"))) << a4.toStdString();
  EXPECT_TRUE(a4.contains(QRegularExpression("Page size:\\s+595 x 842 pts \\(A4\\)"))) << a4.toStdString();
  // The page's first word is the month's name.
  EXPECT_EQ(PdfWords(pdf).front().text, "Víressë");
  ASSERT_EQ(Cli({"calendar", "--paper", "letter", "--reckoning", "kings", "2027", "4", "-o", pdf}).status, 0);
  const QString letter = QString::fromUtf8(ToolOutput("pdfinfo", {pdf}));
  // Letter paper is 612 × 792 points.
  EXPECT_TRUE(letter.contains(QRegularExpression("Page size:\\s+612 x 792 pts \\(letter\\)"))) << letter.toStdString();
  // The loa as YÉN/LOA is the loa of its number.
  ASSERT_EQ(Cli({"calendar", "--reckoning", "imladris", "15/10", "hrive", "-o", pdf}).status, 0);
  QStringList yenLoa;
  for (const PdfWord& word : PdfWords(pdf)) yenLoa << word.text;
  ASSERT_EQ(Cli({"calendar", "--reckoning", "imladris", "2026", "5", "-o", pdf}).status, 0);
  QStringList loa;
  for (const PdfWord& word : PdfWords(pdf)) loa << word.text;
  EXPECT_EQ(yenLoa.join(' ').toStdString(), loa.join(' ').toStdString());
  // The heading names the yén, the loa and its number.
  EXPECT_TRUE(loa.join(' ').contains("hrívë Calendar of Imladris, yén 15, loa 10 (loa 2026)"))
      << loa.join(' ').toStdString();

  // As chart: the pictures of a year are a file a page, named in a message.
  const CliRun png = Real({"calendar", "2026", "-o", dir.filePath("year.png")});
  EXPECT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(png.err, "velkaro-cli: calendar: 12 pages, a file each: " + dir.filePath("year-1.png").toStdString() +
                         " to " + dir.filePath("year-12.png").toStdString() + "\n");
  EXPECT_FALSE(QFile::exists(dir.filePath("year-13.png")));
  EXPECT_EQ(QImage(dir.filePath("year-12.png")).size(), QSize(2 * 595, 2 * 842));
  // One month in SVG holds its text, "31 Mar" among it, and no image.
  ASSERT_EQ(Cli({"calendar", "2026", "3", "-o", dir.filePath("march.svg")}).status, 0);
  const QByteArray svg = FileContents(dir.filePath("march.svg"));
  EXPECT_TRUE(svg.contains("<svg") && svg.contains("March") && svg.contains("31 Mar"));
  EXPECT_FALSE(svg.contains("<image"));
  // Twelve PNG pages cannot go to one stream; one SVG month can.
  EXPECT_EQ(Cli({"calendar", "2026", "--format", "png", "-o", "-"}).status, 2) << "pages cannot go to one stream";
  EXPECT_EQ(Cli({"calendar", "2026", "3", "--format", "svg", "-o", "-"}).status, 0);
}

TEST(CliCalendar, BadUsageIsRefusedAndWritesNothing) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("c.pdf");
  // Each case must give status 2, exactly its message in the usage form, and leave the folder
  // empty.
  const std::vector<std::pair<QStringList, std::string>> cases = {
      {{"calendar", "2026"}, "calendar needs -o FILE"},
      {{"calendar", "-o", pdf}, "calendar takes a YEAR and at most one MONTH"},
      {{"calendar", "2026", "3", "4", "-o", pdf}, "calendar takes a YEAR and at most one MONTH"},
      {{"calendar", "0", "-o", pdf}, "invalid YEAR '0': a year from 1 to 9999"},
      {{"calendar", "10000", "-o", pdf}, "invalid YEAR '10000': a year from 1 to 9999"},
      {{"calendar", "MMXXVI", "-o", pdf}, "invalid YEAR 'MMXXVI': a year from 1 to 9999"},
      {{"calendar", "--reckoning", "imladris", "15/145", "-o", pdf},
       "invalid YEAR '15/145': a loa (or YÉN/LOA) from 1 to 9999"},
      {{"calendar", "--reckoning", "kings", "2026", "13", "-o", pdf},
       "invalid MONTH '13': a month's name or its number from 1 to 12"},
      {{"calendar", "--reckoning", "kings", "2026", "loëndë", "-o", pdf},
       "invalid MONTH 'loëndë': a month's name or its number from 1 to 12"},
      {{"calendar", "--reckoning", "imladris", "2026", "0", "-o", pdf},
       "invalid MONTH '0': a season's name or its number from 1 to 6"},
      {{"calendar", "--reckoning", "shire", "2026", "-o", pdf},
       "--reckoning must be gregorian, kings, stewards, new or imladris, not 'shire'"},
      {{"calendar", "--reckoning", "new", "9999", "Súlimë", "-o", pdf},
       "Súlimë 9999 falls outside the years 1 to 9999 of our calendar"},
      {{"calendar", "2026", "-o", "-"}, "calendar -o - needs --format pdf, png or svg"},
      {{"calendar", "2026", "-o", dir.filePath("c.doc")},
       "cannot tell a picture format from the name '" + dir.filePath("c.doc").toStdString() +
           "'; use --format with one of pdf, png, svg"},
      {{"calendar", "--columns", "3", "2026", "-o", pdf}, "option '--columns' does not apply to 'calendar'"},
  };
  for (const auto& [arguments, message] : cases) {
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
    EXPECT_EQ(run.err, UsageMessage(message)) << arguments.join(' ').toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList())
        << arguments.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace velkaro
