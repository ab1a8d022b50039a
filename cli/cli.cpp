// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli.hpp"

#include <dlfcn.h>
#include <getopt.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/streams.hpp"
#include "glyphs/numerals_text.hpp"
#include "words/reader.hpp"
#include "words/spell_number.hpp"
#include "words/switches.hpp"
#include "words/text.hpp"

namespace velkaro {
namespace {

enum Command : unsigned { kSpell = 1, kRead = 2, kNumerals = 4, kDraw = 8, kChart = 16 };

struct CommandRow {
  std::string_view name;
  Command bit;
  std::string_view operands;
  std::string_view summary;  // lines of the help text, each ending in a newline
};

constexpr std::array<CommandRow, 5> kCommands = {{
    {"spell", kSpell, "[NUMBER | A..B ...]",
     "prints the Quenya words of each NUMBER, each number of a range A..B, or each\n"
     "line of standard input. Numbers are read as the window's number field reads\n"
     "them: decimal, or hexadecimal after $, x or 0x; the sign is dropped; anything\n"
     "else is 0. Put -- before a negative number so that it is not taken for an option.\n"},
    {"read", kRead, "[TEXT ...]", "prints the number that each TEXT, or each line of standard input, spells.\n"},
    {"numerals", kNumerals, "[NUMBER | A..B ...]",
     "prints the Tengwar numerals of each number as text for Tengwar fonts with the\n"
     "Free Tengwar Font Project's mapping (U+E070 to U+E07C, dots U+E044 and U+E045).\n"},
    {"draw", kDraw, "NUMBER -o FILE.png", "writes the Tengwar numerals of NUMBER as the window shows them, as a PNG.\n"},
    {"chart", kChart, "NUMBER | A..B ... -o FILE.pdf|FILE.png|FILE.svg",
     "writes a printable chart: the number, its digits, numerals and words in one cell\n"
     "for each number, in the format the file's extension names.\n"},
}};

struct OptionRow {
  std::string_view name;
  std::string_view shortName;  // empty when there is none
  std::string_view valueName;  // empty for a flag
  std::string_view help;
  unsigned commands;
};

constexpr unsigned kEveryNumberCommand = kSpell | kNumerals | kDraw | kChart;

// The options besides the six switches, which come from their own table.
constexpr std::array<OptionRow, 8> kOtherOptions = {{
    {"base", "", "10|12", "output base (default 12)", kEveryNumberCommand},
    {"tsv", "", "", "print number, digits and words separated by tabs", kSpell},
    {"json", "", "", "print one JSON object a line: n, base, digits, words, numerals", kSpell},
    {"plain", "", "", "no dots marking the base", kNumerals | kDraw | kChart},
    {"scale", "", "RATIO", "size of the picture, any ratio from 1 to 4 (default 1)", kDraw},
    {"columns", "", "N", "cells in a row (default 4)", kChart},
    {"paper", "", "a4|letter", "the page of a PDF chart (default a4)", kChart},
    {"output", "o", "FILE", "the file to write; - writes to standard output", kDraw | kChart},
}};

std::vector<OptionRow> AllOptions() {
  std::vector<OptionRow> options;
  for (const SwitchRow& row : kSwitches) options.push_back({row.cliFlag, "", "", row.help, kSpell});
  options.insert(options.end(), kOtherOptions.begin(), kOtherOptions.end());
  return options;
}

std::string UsageText() {
  const std::vector<OptionRow> options = AllOptions();
  const auto synopsis = [](const OptionRow& option) {
    std::string text = "--" + std::string(option.name);
    if (!option.valueName.empty()) text += " " + std::string(option.valueName);
    return text;
  };
  std::string usage = "Usage:\n";
  for (const CommandRow& command : kCommands) {
    usage += "  velkaro-cli " + std::string(command.name);
    for (const OptionRow& option : options) {
      if ((option.commands & command.bit) && option.name != "output") usage += " [" + synopsis(option) + "]";
    }
    usage += " " + std::string(command.operands) + "\n";
  }
  usage += "  velkaro-cli --help | --version\n";
  for (const CommandRow& command : kCommands) {
    usage += "\n" + std::string(command.name) + "  " + std::string(command.summary);
    for (const OptionRow& option : options) {
      if (!(option.commands & command.bit)) continue;
      std::string name = option.shortName.empty() ? synopsis(option) : "-" + std::string(option.shortName) + ", " + synopsis(option);
      name.resize(std::max<std::size_t>(name.size() + 1, 17), ' ');
      usage += "  " + name + std::string(option.help) + "\n";
    }
  }
  return usage;
}

struct UsageError {
  std::string message;
};

struct WorkError {
  std::string message;
};

struct Invocation {
  const CommandRow* command = nullptr;
  std::map<std::string, std::string, std::less<>> options;  // by long name; a flag's value is empty
  std::vector<std::string> inputs;

  bool IsSet(std::string_view name) const { return options.contains(name); }
  std::string_view Value(std::string_view name) const {
    const auto option = options.find(name);
    return option == options.end() ? std::string_view() : std::string_view(option->second);
  }
};

// --help and --version, which every command line may give instead of a command.
constexpr std::array<OptionRow, 2> kProgramOptions = {{
    {"help", "h", "", "show the usage", 0},
    {"version", "", "", "show the version", 0},
}};

// The command line by getopt_long, which keeps the GNU conventions that
// users of other tools type: "--base 10" or "--base=10", "-o FILE", options
// before or after the operands, "--" before operands that begin with "-".
Invocation Parse(const std::vector<std::string>& arguments) {
  std::vector<OptionRow> rows = AllOptions();
  rows.insert(rows.end(), kProgramOptions.begin(), kProgramOptions.end());
  // getopt_long takes names ending in a zero byte; the values past 255 are no short option.
  constexpr int kFirstRow = 256;
  std::vector<std::string> names;
  for (const OptionRow& row : rows) names.emplace_back(row.name);
  std::vector<option> longOptions;
  std::string shortOptions = "-:";  // operands in their place; ':' for a missing value
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int hasValue = rows[i].valueName.empty() ? no_argument : required_argument;
    longOptions.push_back({names[i].c_str(), hasValue, nullptr, kFirstRow + static_cast<int>(i)});
    if (!rows[i].shortName.empty()) shortOptions += std::string(rows[i].shortName) + (hasValue ? ":" : "");
  }
  longOptions.push_back({});
  // getopt_long gives a short option as its letter, a long one as kFirstRow + its row.
  const auto rowOf = [&](int got) {
    if (got >= kFirstRow) return static_cast<std::size_t>(got - kFirstRow);
    const std::string letter(1, static_cast<char>(got));
    const auto isShort = [&letter](const OptionRow& row) { return row.shortName == letter; };
    return static_cast<std::size_t>(std::find_if(rows.begin(), rows.end(), isShort) - rows.begin());
  };
  const auto typed = [&](int got) {
    return got >= kFirstRow ? "--" + names[rowOf(got)] : "-" + std::string(1, static_cast<char>(got));
  };

  std::vector<std::string> copies(arguments);  // getopt_long reorders the pointers, not the texts
  std::vector<char*> argv;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  Invocation invocation;
  std::vector<std::string> operands;
  optind = 0;  // a scan from the start: getopt keeps its place between calls
  opterr = 0;  // our messages, not getopt's
  for (;;) {
    const int got =
        getopt_long(static_cast<int>(copies.size()), argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
    if (got == -1) break;
    if (got == 1) {
      operands.emplace_back(optarg);
    } else if (got == ':') {
      throw UsageError{"missing value after '" + typed(optopt) + "'"};
    } else if (got == '?') {
      if (optopt >= kFirstRow) throw UsageError{"option '" + typed(optopt) + "' takes no value"};
      if (optopt != 0) throw UsageError{"unknown option '" + typed(optopt) + "'"};
      const std::string_view given = argv[static_cast<std::size_t>(optind - 1)];
      throw UsageError{"unknown option '" + std::string(given.substr(0, given.find('='))) + "'"};
    } else {
      invocation.options[names[rowOf(got)]] = optarg ? optarg : "";
    }
  }
  operands.insert(operands.end(), argv.begin() + optind, argv.end() - 1);  // after "--"
  invocation.inputs = std::move(operands);
  return invocation;
}

void CheckOptionsApply(const Invocation& invocation) {
  const std::vector<OptionRow> options = AllOptions();
  for (const auto& given : invocation.options) {
    const auto named = [&](const OptionRow& option) { return option.name == given.first; };
    const auto row = std::find_if(options.begin(), options.end(), named);
    if (row == options.end() || !(row->commands & invocation.command->bit)) {
      throw UsageError{"option '--" + given.first + "' does not apply to '" + std::string(invocation.command->name) +
                       "'"};
    }
  }
}

OutputBase BaseOption(const Invocation& invocation) {
  if (!invocation.IsSet("base")) return OutputBase::Duodecimal;
  const std::string_view base = invocation.Value("base");
  if (base == "12") return OutputBase::Duodecimal;
  if (base == "10") return OutputBase::Decimal;
  throw UsageError{"--base must be 10 or 12, not '" + std::string(base) + "'"};
}

SpellOptions SwitchOptions(const Invocation& invocation) {
  SpellOptions options;
  for (const SwitchRow& row : kSwitches) options.*row.member = invocation.IsSet(row.cliFlag);
  return options;
}

struct Range {
  std::uint32_t first;
  std::uint32_t last;
};

// "A..B", both ends read as the number field reads a number; nothing when
// either is not a number, so that the text counts as one number (0).
std::optional<Range> RangeOf(std::string_view text) {
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) return std::nullopt;
  const auto first = IntegerOfText(Trim(text.substr(0, dots)));
  const auto last = IntegerOfText(Trim(text.substr(dots + 2)));
  if (!first || !last) return std::nullopt;
  return Range{Magnitude(*first), Magnitude(*last)};
}

// Feeds each number of the arguments (a range counts up or down, both ends
// included), or of each line of standard input, to `each`.
template <typename Each>
void ForEachNumber(const std::vector<std::string>& inputs, LineReader& lines, const Each& each) {
  if (inputs.empty()) {
    while (const auto line = lines.Next()) each(NumberFieldValue(*line));
    return;
  }
  for (const std::string& text : inputs) {
    const auto range = RangeOf(text);
    if (!range) {
      each(NumberFieldValue(text));
      continue;
    }
    const std::int64_t step = range->first <= range->last ? 1 : -1;
    for (std::int64_t n = range->first;; n += step) {
      each(static_cast<std::uint32_t>(n));
      if (n == range->last) break;
    }
  }
}

template <typename Each>
void ForEachText(const std::vector<std::string>& inputs, LineReader& lines, const Each& each) {
  if (inputs.empty()) {
    while (const auto line = lines.Next()) each(*line);
    return;
  }
  for (const std::string& input : inputs) each(input);
}

void Spell(const Invocation& invocation, LineReader& lines, OutputStream& out) {
  const OutputBase base = BaseOption(invocation);
  const SpellOptions options = SwitchOptions(invocation);
  if (invocation.IsSet("tsv") && invocation.IsSet("json")) throw UsageError{"--tsv and --json exclude each other"};
  if (invocation.IsSet("json")) {
    const bool base12 = base == OutputBase::Duodecimal;
    ForEachNumber(invocation.inputs, lines, [&](std::uint32_t n) {
      const Spelling spelling = SpellNumber(n, base, options);
      // In the order of the documentation: the number, then what it becomes.
      const nlohmann::ordered_json line = {{"n", n},
                                           {"base", base12 ? 12 : 10},
                                           {"digits", spelling.digits},
                                           {"words", spelling.words},
                                           {"numerals", NumeralsText(n, base12, true)}};
      out.Append(line.dump());
      out.Append('\n');
    });
    return;
  }
  const bool tsv = invocation.IsSet("tsv");
  ForEachNumber(invocation.inputs, lines, [&](std::uint32_t n) {
    out.AppendLine(20 + 2 * kMaxDigits + kPhraseRoom + 2, [&](char* const start) {
      char* at = start;
      std::array<char, kMaxDigits> digitsRoom;  // written before it is read
      const std::string_view digits(digitsRoom.data(), WriteDigits(n, base, digitsRoom.data()));
      if (tsv) {
        at = std::to_chars(at, at + 20, n).ptr;
        *at++ = '\t';
        at = std::copy(digits.begin(), digits.end(), at);
        *at++ = '\t';
      }
      at += WriteWords(digits, base, options, at);
      return static_cast<std::size_t>(at - start);
    });
  });
}

void Read(const Invocation& invocation, LineReader& lines, OutputStream& out) {
  ForEachText(invocation.inputs, lines, [&](std::string_view text) {
    out.AppendLine(kReadResultRoom, [&](char* at) { return WriteReadResult(ReadQuenya(text), at); });
  });
}

void Numerals(const Invocation& invocation, LineReader& lines, OutputStream& out) {
  const OutputBase base = BaseOption(invocation);
  const bool base12 = base == OutputBase::Duodecimal;
  const NumeralsWriter write = NumeralsWriterFor(base12, !invocation.IsSet("plain"));
  ForEachNumber(invocation.inputs, lines, [&](std::uint32_t n) {
    out.AppendLine(kNumeralsTextRoom, [&](char* at) { return write(n, at); });
  });
}

// The whole of `text` as a number, or nothing.
template <typename Number>
std::optional<Number> NumberOf(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

double ScaleOption(const Invocation& invocation) {
  if (!invocation.IsSet("scale")) return 1;
  const std::optional<double> scale = NumberOf<double>(invocation.Value("scale"));
  if (!scale || !(*scale >= 1 && *scale <= 4)) {
    throw UsageError{"--scale must be a ratio from 1 to 4, not '" + std::string(invocation.Value("scale")) + "'"};
  }
  return *scale;
}

int IntegerOption(const Invocation& invocation, std::string_view name, int fallback, int lowest, int highest) {
  if (!invocation.IsSet(name)) return fallback;
  const std::optional<int> value = NumberOf<int>(invocation.Value(name));
  if (!value || *value < lowest || *value > highest) {
    throw UsageError{"--" + std::string(name) + " must be a whole number from " + std::to_string(lowest) + " to " +
                     std::to_string(highest) + ", not '" + std::string(invocation.Value(name)) + "'"};
  }
  return *value;
}

Paper PaperOption(const Invocation& invocation) {
  if (!invocation.IsSet("paper")) return Paper::A4;
  const std::string paper = ToLowerAscii(invocation.Value("paper"));
  if (paper == "a4") return Paper::A4;
  if (paper == "letter") return Paper::Letter;
  throw UsageError{"--paper must be a4 or letter, not '" + std::string(invocation.Value("paper")) + "'"};
}

// The module sits beside the program in the build folder and in its own
// folder under lib when installed; no other place is searched, so that no
// library from elsewhere is ever run.
PictureRunner LoadPictureModule() {
  std::error_code unknown;
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", unknown);
  // Without it the places would be relative to the current folder, where anyone may put a library.
  if (unknown) throw WorkError{"cannot load the picture module: cannot find the program's own folder"};
  const std::filesystem::path folder = program.parent_path();
  std::string failure = "not found";
  for (const std::filesystem::path& candidate :
       {folder / VELKARO_PICTURE_MODULE_DIR / "velkaro-cli-pictures.so", folder / "velkaro-cli-pictures.so"}) {
    if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (auto runner = reinterpret_cast<PictureRunner>(dlsym(module, kPictureRunnerSymbol))) return runner;
    }
    if (const char* reason = dlerror()) failure = reason;
  }
  throw WorkError{"cannot load the picture module: " + failure};
}

int Pictures(const Invocation& invocation, LineReader& lines, OutputStream& out, PictureRunner pictures) {
  PictureRequest request;
  request.command = invocation.command->name;
  request.base12 = BaseOption(invocation) == OutputBase::Duodecimal;
  request.marked = !invocation.IsSet("plain");
  request.scale = ScaleOption(invocation);
  request.columns = IntegerOption(invocation, "columns", 4, 1, 20);
  request.paper = PaperOption(invocation);
  if (!invocation.IsSet("output")) throw UsageError{std::string(request.command) + " needs -o FILE"};
  request.output = invocation.Value("output");
  if (request.command == "draw" && invocation.inputs.size() != 1) throw UsageError{"draw takes one NUMBER"};
  ForEachNumber(invocation.inputs, lines, [&](std::uint32_t n) { request.numbers.push_back(n); });
  if (request.numbers.empty()) throw UsageError{"chart needs at least one NUMBER"};
  out.Flush();
  std::string error;
  const int status = (pictures ? pictures : LoadPictureModule())(request, out.Descriptor(), error);
  if (status != 0) throw WorkError{error};
  return 0;
}

const CommandRow& ChooseCommand(const std::vector<std::string>& operands) {
  if (operands.empty()) throw UsageError{"missing command: spell, read, numerals, draw or chart"};
  for (const CommandRow& command : kCommands) {
    if (command.name == operands.front()) return command;
  }
  throw UsageError{"unknown command '" + operands.front() + "'"};
}

int Run(const std::vector<std::string>& arguments, int inFd, OutputStream& out, PictureRunner pictures) {
  Invocation invocation = Parse(arguments);
  if (invocation.IsSet("help")) {
    out.Append(UsageText());
    return 0;
  }
  if (invocation.IsSet("version")) {
    out.Append("velkaro-cli " VELKARO_VERSION "\n");
    return 0;
  }
  invocation.command = &ChooseCommand(invocation.inputs);
  invocation.inputs.erase(invocation.inputs.begin());
  CheckOptionsApply(invocation);
  LineReader lines(inFd, out);
  switch (invocation.command->bit) {
    case kSpell: Spell(invocation, lines, out); break;
    case kRead: Read(invocation, lines, out); break;
    case kNumerals: Numerals(invocation, lines, out); break;
    case kDraw:
    case kChart: return Pictures(invocation, lines, out, pictures);
  }
  return 0;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, int inFd, int outFd, std::ostream& err,
           PictureRunner pictures) {
  try {
    OutputStream out(outFd);
    const int status = Run(arguments, inFd, out, pictures);
    out.Flush();
    return status;
  } catch (const UsageError& error) {
    err << "velkaro-cli: " << error.message << '\n';
    return 2;
  } catch (const WorkError& error) {
    err << "velkaro-cli: " << error.message << '\n';
  } catch (const StreamError& error) {
    err << "velkaro-cli: " << error.what() << '\n';
  }
  return 1;
}

}  // namespace velkaro
