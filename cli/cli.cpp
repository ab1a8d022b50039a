#include "cli.hpp"

#include <QCommandLineParser>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "numeral_picture.hpp"
#include "numerals_text.hpp"
#include "reader.hpp"
#include "spell.hpp"
#include "text.hpp"

namespace velkaro {
namespace {

constexpr const char* kUsage =
    "Usage:\n"
    "  velkaro-cli spell [--base 10|12] [--ar] [--short] [--toldo] [--quaine] [--yunque] [--hi-first] [--tsv] "
    "[NUMBER ...]\n"
    "  velkaro-cli read [TEXT ...]\n"
    "  velkaro-cli draw [--base 10|12] [--plain] [--scale 1|2] NUMBER -o FILE.png\n"
    "  velkaro-cli numerals [--base 10|12] [--plain] [NUMBER ...]\n"
    "  velkaro-cli --help | --version\n"
    "\n"
    "spell  prints the Quenya words of each NUMBER, or of each line of standard input.\n"
    "       Numbers are read as the window's number field reads them: decimal, or\n"
    "       hexadecimal after $, x or 0x; the sign is dropped; anything else is 0.\n"
    "       Put -- before a negative number so that it is not taken for an option.\n"
    "  --base 10|12   output base (default 12)\n"
    "  --ar           'ar' after the units word\n"
    "  --short        short stems for three and four\n"
    "  --toldo        'toldo' for eight\n"
    "  --quaine       'quainë' for ten\n"
    "  --yunque       'yunquë' for twelve\n"
    "  --hi-first     highest position first\n"
    "  --tsv          print number, digits and words separated by tabs\n"
    "\n"
    "read   prints the number that each TEXT, or each line of standard input, spells.\n"
    "\n"
    "draw   writes the Tengwar numerals of NUMBER as the window shows them, as a PNG.\n"
    "  --base 10|12   output base (default 12)\n"
    "  --plain        no dots marking the base\n"
    "  --scale 2      twice the size, for high-density screens\n"
    "  -o FILE        the picture to write\n"
    "\n"
    "numerals  prints the Tengwar numerals of each NUMBER, or of each line of standard\n"
    "       input, as text for Tengwar fonts with the Free Tengwar Font Project's\n"
    "       mapping (U+E070 to U+E07C, dots U+E044 and U+E045).\n";

struct UsageError {
  QString message;
};

struct WorkError {
  QString message;
};

struct Command {
  QString name;
  QStringList options;  // option names that belong to it
  std::function<int(const QCommandLineParser&, const QStringList& inputs, std::istream&, std::ostream&)> run;
};

// Feeds each argument, or each line of `in` when there are none, to `each`.
void ForEachInput(const QStringList& inputs, std::istream& in, const std::function<void(std::string_view)>& each) {
  if (!inputs.isEmpty()) {
    for (const QString& input : inputs) each(input.toStdString());
    return;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    each(line);
  }
}

OutputBase BaseOption(const QCommandLineParser& parser) {
  if (!parser.isSet("base")) return OutputBase::Duodecimal;
  const QString base = parser.value("base");
  if (base == "12") return OutputBase::Duodecimal;
  if (base == "10") return OutputBase::Decimal;
  throw UsageError{QStringLiteral("--base must be 10 or 12, not '%1'").arg(base)};
}

int Spell(const QCommandLineParser& parser, const QStringList& inputs, std::istream& in, std::ostream& out) {
  const OutputBase base = BaseOption(parser);
  SpellOptions options;
  options.Ar = parser.isSet("ar");
  options.Short34 = parser.isSet("short");
  options.Toldo = parser.isSet("toldo");
  options.Quaine = parser.isSet("quaine");
  options.Yunque = parser.isSet("yunque");
  options.HiFirst = parser.isSet("hi-first");
  const bool tsv = parser.isSet("tsv");
  ForEachInput(inputs, in, [&](std::string_view text) {
    const std::uint32_t n = NumberFieldValue(text);
    const Spelling spelling = SpellNumber(n, base, options);
    if (tsv) out << n << '\t' << spelling.digits << '\t';
    out << spelling.words << '\n';
  });
  return 0;
}

int Read(const QCommandLineParser&, const QStringList& inputs, std::istream& in, std::ostream& out) {
  const Vocabulary vocabulary = Vocabulary::BuiltIn();
  ForEachInput(inputs, in, [&](std::string_view text) { out << FormatReadResult(ReadQuenya(text, vocabulary)) << '\n'; });
  return 0;
}

int ScaleOption(const QCommandLineParser& parser) {
  if (!parser.isSet("scale")) return 1;
  const QString scale = parser.value("scale");
  if (scale == "1" || scale == "2") return scale.toInt();
  throw UsageError{QStringLiteral("--scale must be 1 or 2, not '%1'").arg(scale)};
}

int Draw(const QCommandLineParser& parser, const QStringList& inputs, std::istream&, std::ostream&) {
  const OutputBase base = BaseOption(parser);
  const int scale = ScaleOption(parser);
  if (inputs.size() != 1) throw UsageError{"draw takes one NUMBER"};
  if (!parser.isSet("output")) throw UsageError{"draw needs -o FILE.png"};
  const std::uint32_t n = NumberFieldValue(inputs.front().toStdString());
  const QImage picture =
      NumeralPicture(DigitsInBase(n, base), base == OutputBase::Duodecimal, !parser.isSet("plain"), scale);
  const QString path = parser.value("output");
  QString error;
  if (!SavePng(picture, path, error)) throw WorkError{QStringLiteral("cannot write %1: %2").arg(path, error)};
  return 0;
}

int Numerals(const QCommandLineParser& parser, const QStringList& inputs, std::istream& in, std::ostream& out) {
  const OutputBase base = BaseOption(parser);
  const bool base12 = base == OutputBase::Duodecimal;
  const bool marked = !parser.isSet("plain");
  ForEachInput(inputs, in, [&](std::string_view text) {
    out << NumeralsText(DigitsInBase(NumberFieldValue(text), base), base12, marked) << '\n';
  });
  return 0;
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"spell", {"base", "ar", "short", "toldo", "quaine", "yunque", "hi-first", "tsv"}, Spell},
      {"read", {}, Read},
      {"draw", {"base", "plain", "output", "scale"}, Draw},
      {"numerals", {"base", "plain"}, Numerals},
  };
  return commands;
}

void AddOptions(QCommandLineParser& parser) {
  parser.addOption({{"h", "help"}, "Show the usage."});
  parser.addOption({"version", "Show the version."});
  parser.addOption({"base", "Output base.", "10|12"});
  parser.addOption({{"o", "output"}, "Picture to write.", "FILE"});
  parser.addOption({"scale", "Picture size.", "1|2"});
  for (const char* flag : {"ar", "short", "toldo", "quaine", "yunque", "hi-first", "tsv", "plain"}) {
    parser.addOption({flag, flag});
  }
}

const Command& ChooseCommand(const QCommandLineParser& parser) {
  const QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) throw UsageError{"missing command: spell, read, draw or numerals"};
  for (const Command& command : Commands()) {
    if (command.name != positional.front()) continue;
    for (const QString& option : parser.optionNames()) {
      if (!command.options.contains(option == "o" ? QStringLiteral("output") : option)) {
        throw UsageError{QStringLiteral("option '--%1' does not apply to '%2'").arg(option, command.name)};
      }
    }
    return command;
  }
  throw UsageError{QStringLiteral("unknown command '%1'").arg(positional.front())};
}

}  // namespace

int RunCli(const QStringList& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
  QCommandLineParser parser;
  AddOptions(parser);
  try {
    if (!parser.parse(arguments)) throw UsageError{parser.errorText()};
    if (parser.isSet("help")) {
      out << kUsage;
      return 0;
    }
    if (parser.isSet("version")) {
      out << "velkaro-cli " << VELKARO_VERSION << '\n';
      return 0;
    }
    const Command& command = ChooseCommand(parser);
    return command.run(parser, parser.positionalArguments().mid(1), in, out);
  } catch (const UsageError& error) {
    err << "velkaro-cli: " << error.message.toStdString() << "\nTry 'velkaro-cli --help'.\n";
    return 2;
  } catch (const WorkError& error) {
    err << "velkaro-cli: " << error.message.toStdString() << '\n';
    return 1;
  }
}

}  // namespace velkaro
