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
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/streams.hpp"
#include "cli/word_command.hpp"
#include "glyphs/numeral_conventions.hpp"
#include "glyphs/numerals_reader.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"
#include "words/late_numbers.hpp"
#include "words/reader.hpp"
#include "words/spell_number.hpp"
#include "words/switches.hpp"
#include "words/text.hpp"
#include "words/word_tables.hpp"

namespace velkaro {
namespace {

enum Command : unsigned { kSpell = 1, kRead = 2, kNumerals = 4, kDraw = 8, kChart = 16, kHelp = 32, kWord = 128 };
// The options of a command line without a command (--help, --version).
constexpr unsigned kNoCommand = 64;

struct CommandRow {
  std::string_view name;
  Command bit;
  std::string_view operands;
  std::string_view summary;  // lines of the help text, each ending in a newline
};

constexpr std::array<CommandRow, 7> kCommands = {{
    {"spell", kSpell, "[NUMBER | A..B ...]",
     "prints the Quenya words of each NUMBER, each number of a range A..B, or\n"
     "each line of standard input. A NUMBER is a whole number from -(2^63 - 1) to\n"
     "2^63 - 1, or hexadecimal after $, x or 0x (32 bits, as in the window); a\n"
     "negative one is spelled by its magnitude. Put -- before a negative number so\n"
     "that it is not taken for an option.\n"},
    {"read", kRead, "[TEXT ...]",
     "prints the number that each TEXT, or each line of standard input, spells;\n"
     "a text with no number word is invalid. A text that holds Tengwar numerals is\n"
     "read as numerals in any convention that numerals writes: marks above mean\n"
     "base 10, below base 12 (unmarked: --base); the ring marks the units end\n"
     "(without one, units first unless --highest-first).\n"},
    {"numerals", kNumerals, "[NUMBER | A..B ...]",
     "prints the Tengwar numerals of each number as text for Tengwar fonts\n"
     "with the Free Tengwar Font Project's mapping (U+E070 to U+E07C, dots U+E044 and\n"
     "U+E045, lines U+E050 and U+E051, the units ring U+E07D). The default is a dot\n"
     "on every digit, units first: 12 is U+E070 U+E045 U+E071 U+E045 and, with the\n"
     "sign for twelve, U+E07C U+E045; --ring gives U+E070 U+E07D U+E071 U+E045,\n"
     "--marks lines U+E070 U+E051 U+E071 U+E051, --highest-first U+E071 U+E045\n"
     "U+E070 U+E045, and --sign a \"-\" before a negative number.\n"},
    {"draw", kDraw, "NUMBER -o FILE",
     "writes the Tengwar numerals of NUMBER as the window shows them, as a PNG\n"
     "or in the format that --format or the file's extension names.\n"},
    {"chart", kChart, "[NUMBER | A..B ...] -o FILE",
     "writes a printable chart: the number, its digits, numerals and words in\n"
     "one cell for each number (or line of standard input), as a PDF, PNG or SVG.\n"},
    {"word", kWord, "[WORD ...]",
     "prints where each WORD, or each word of each line of standard input,\n"
     "stands in Eldamo, the lexicon of Paul Strack (eldamo.org, CC BY 4.0): attested\n"
     "in Tolkien's late or earlier writings, reconstructed, a modern coinage or\n"
     "advised against, with the value, kind, gloss and sources of each entry.\n"},
    {"help", kHelp, "[COMMAND]", "prints the usage of COMMAND, or of every command.\n"},
}};

struct OptionRow {
  std::string_view name;
  std::string_view shortName;  // empty when there is none
  std::string_view valueName;  // empty for a flag
  std::string_view help;
  unsigned commands;
};

constexpr unsigned kNumberCommands = kSpell | kNumerals | kDraw | kChart;
constexpr unsigned kInputCommands = kNumberCommands | kRead;
// The commands whose input and output are records, one a line.
constexpr unsigned kRecordCommands = kSpell | kRead | kNumerals | kChart;
constexpr unsigned kEveryCommand = kInputCommands | kHelp | kWord;

// The options besides the six switches, which come from their own table. A
// name may have one row for some commands and another for others.
constexpr std::array<OptionRow, 23> kOtherOptions = {{
    {"base", "", "10|12", "output base (default 12)", kNumberCommands},
    {"tsv", "", "", "print number, digits and words separated by tabs", kSpell},
    {"json", "", "", "JSON lines: n, base, digits, words, numerals", kSpell},
    {"json", "", "", "JSON lines: n, errors", kRead},
    {"explain", "", "", "each word's standing and sources under its line", kSpell},
    {"ordinal", "", "", "the lexicon's ordinal of each number (3: third)", kSpell},
    {"fraction", "", "", "the lexicon's fraction 1/N of each number", kSpell},
    {"late", "", "", "the late (1960s) counting system, in tens", kSpell | kRead},
    {"plain", "", "", "no dots marking the base (--marks none)", kNumerals | kDraw | kChart},
    {"marks", "", "dots|lines|none", "the marks of the base on every digit (default dots)", kNumerals | kDraw | kChart},
    {"base", "", "10|12", "the base of numerals without marks (default 12)", kRead},
    {"highest-first", "", "", "numerals without a ring read from the highest digit", kRead},
    {"scale", "", "RATIO", "picture size, a ratio from 1 to 4 (default 1)", kDraw},
    {"columns", "", "N", "cells in a row (default 4)", kChart},
    {"paper", "", "a4|letter", "the page of a PDF chart (default a4)", kChart},
    {"format", "", "FORMAT", "png, jpeg, bmp, ... (default: the extension, or png)", kDraw},
    {"format", "", "pdf|png|svg", "default: the extension; needed with -o -", kChart},
    {"output", "o", "FILE", "the file to write; - writes to standard output", kDraw | kChart},
    {"invalid", "", "MODE", "invalid inputs: abort (default), fail, warn, ignore", kInputCommands | kWord},
    {"zero-terminated", "z", "", "lines of input and output end in NUL, not newline", kRecordCommands},
    {"help", "h", "", "show this help and exit", kEveryCommand},
    {"help", "h", "", "show the usage and exit", kNoCommand},
    {"version", "", "", "show the version and exit", kNoCommand},
}};

std::vector<OptionRow> AllOptions() {
  std::vector<OptionRow> options;
  for (const SwitchRow& row : kSwitches) options.push_back({row.cliFlag, "", "", row.help, kSpell});
  options.insert(options.end(), kOtherOptions.begin(), kOtherOptions.end());
  // The conventions of the numerals; the sign is text, which the pictures do not show.
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (row.cliFlag.empty()) continue;
    const bool text = row.member == &NumeralConventions::sign;
    options.push_back({row.cliFlag, "", "", row.help, text ? unsigned{kNumerals} : kNumerals | kDraw | kChart});
  }
  return options;
}

// The options of a command, or of a command line without one.
std::vector<OptionRow> OptionsOf(unsigned command) {
  std::vector<OptionRow> options = AllOptions();
  std::erase_if(options, [command](const OptionRow& option) { return !(option.commands & command); });
  return options;
}

// "-o, --output FILE" or "    --base 10|12": the first column of the help.
std::string OptionColumn(const OptionRow& option) {
  std::string text = option.shortName.empty() ? "    " : "-" + std::string(option.shortName) + ", ";
  text += "--" + std::string(option.name);
  if (!option.valueName.empty()) text += " " + std::string(option.valueName);
  return text;
}

// "velkaro-cli spell [--short] ... [NUMBER | A..B ...]", folded before a
// word that would pass 79 columns, the next line indented by `indent` and
// the command's width.
std::string Synopsis(const CommandRow& command, std::size_t indent) {
  std::vector<std::string> words;
  for (const OptionRow& option : OptionsOf(command.bit)) {
    if (option.name == "output" || option.name == "help") continue;
    words.push_back("[--" + std::string(option.name) +
                    (option.valueName.empty() ? "" : " " + std::string(option.valueName)) + "]");
  }
  words.emplace_back(command.operands);
  const std::string start = "velkaro-cli " + std::string(command.name);
  std::string text = start;
  std::size_t column = indent + start.size();
  for (const std::string& word : words) {
    if (column + 1 + word.size() > 79) {
      text += "\n" + std::string(indent + start.size(), ' ');
      column = indent + start.size();
    }
    text += " " + word;
    column += 1 + word.size();
  }
  return text;
}

// A command's summary and its options, whose help starts two spaces past the
// longest option of any command.
std::string OptionLines(unsigned command) {
  std::size_t column = 0;
  for (const OptionRow& option : AllOptions()) column = std::max(column, OptionColumn(option).size() + 2);
  std::string lines;
  for (const OptionRow& option : OptionsOf(command)) {
    std::string name = OptionColumn(option);
    name.resize(column, ' ');
    lines += "  " + name + std::string(option.help) + "\n";
  }
  return lines;
}

std::string CommandSection(const CommandRow& command) {
  return std::string(command.name) + "  " + std::string(command.summary) + OptionLines(command.bit);
}

std::string CommandUsage(const CommandRow& command) {
  return "Usage: " + Synopsis(command, 7) + "\n\n" + CommandSection(command);
}

constexpr std::string_view kExitStatus =
    "\nExit status: 0 on success, 1 when a file or output cannot be written, 2 on bad\n"
    "usage or an invalid input (see --invalid).\n";

std::string UsageText() {
  std::string usage = "Usage:\n";
  for (const CommandRow& command : kCommands) usage += "  " + Synopsis(command, 2) + "\n";
  usage += "  velkaro-cli --help | --version\n";
  for (const CommandRow& command : kCommands) usage += "\n" + CommandSection(command);
  usage += "\n" + OptionLines(kNoCommand);
  return usage + std::string(kExitStatus);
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

const CommandRow* CommandNamed(std::string_view name) {
  const auto named = std::find_if(kCommands.begin(), kCommands.end(),
                                  [name](const CommandRow& command) { return command.name == name; });
  return named == kCommands.end() ? nullptr : &*named;
}

std::string CommandList() {
  std::string list;
  for (std::size_t i = 0; i + 1 < kCommands.size(); ++i) {
    list += (i == 0 ? "" : i + 2 == kCommands.size() ? " or " : ", ") + std::string(kCommands[i].name);
  }
  return list;
}

// The long names that `typed` (without its dashes) names among `rows`: the
// one it spells out, or every one it begins.
std::vector<std::string_view> NamesBegunBy(std::string_view typed, const std::vector<OptionRow>& rows) {
  std::vector<std::string_view> names;
  for (const OptionRow& row : rows) {
    if (row.name == typed) return {row.name};
    if (row.name.starts_with(typed) && std::find(names.begin(), names.end(), row.name) == names.end()) {
      names.push_back(row.name);
    }
  }
  return names;
}

// One scan of the command line by getopt_long over `rows`, which keeps the
// GNU conventions that users of other tools type: "--base 10" or
// "--base=10", "-o FILE", a long option shortened while it stays
// unambiguous, options before or after the operands, "--" before operands
// that begin with "-". `refuse` is called with the argument at fault and
// getopt's answer for it; operands come in their order.
struct Scan {
  std::map<std::string, std::string, std::less<>> options;
  std::vector<std::string> operands;
};

template <typename Refuse>
Scan ScanArguments(const std::vector<std::string>& arguments, const std::vector<OptionRow>& rows, const Refuse& refuse,
                   bool stopAtFirstOperand) {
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
  Scan scan;
  optind = 0;  // a scan from the start: getopt keeps its place between calls
  opterr = 0;  // our messages, not getopt's
  for (;;) {
    const int got =
        getopt_long(static_cast<int>(copies.size()), argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
    if (got == -1) break;
    if (got == 1) {
      scan.operands.emplace_back(optarg);
      if (stopAtFirstOperand) return scan;
    } else if (got == ':') {
      refuse("missing value after '" + typed(optopt) + "'", std::string_view());
    } else if (got == '?') {
      if (optopt >= kFirstRow) {
        refuse("option '" + typed(optopt) + "' takes no value", std::string_view());
      } else if (optopt != 0) {
        refuse("", "-" + std::string(1, static_cast<char>(optopt)));
      } else {
        const std::string_view given = argv[static_cast<std::size_t>(optind - 1)];
        refuse("", given.substr(0, given.find('=')));
      }
    } else {
      scan.options[names[rowOf(got)]] = optarg ? optarg : "";
    }
  }
  scan.operands.insert(scan.operands.end(), argv.begin() + optind, argv.end() - 1);  // after "--"
  return scan;
}

// The command line: its command is the first operand (found by a scan that
// knows every option, so that no option's value is taken for it), and its
// options are those of that command alone, so that a prefix is ambiguous
// only among them.
Invocation Parse(const std::vector<std::string>& arguments) {
  const std::vector<OptionRow> every = AllOptions();
  // One row a name, so that a shortened name is never ambiguous between a name's own rows.
  std::vector<OptionRow> named;
  for (const OptionRow& row : every) {
    const auto same = [&row](const OptionRow& other) { return other.name == row.name; };
    if (std::none_of(named.begin(), named.end(), same)) named.push_back(row);
  }
  const Scan first = ScanArguments(
      arguments, named, [](const std::string&, std::string_view) {}, true);
  Invocation invocation;
  if (!first.operands.empty()) {
    invocation.command = CommandNamed(first.operands.front());
    if (!invocation.command) throw UsageError{"unknown command '" + first.operands.front() + "'"};
  }
  const unsigned commandBit = invocation.command ? invocation.command->bit : kNoCommand;
  const std::vector<OptionRow> rows = OptionsOf(commandBit);
  const auto refuse = [&](const std::string& message, std::string_view option) {
    if (!message.empty()) throw UsageError{message};
    const bool isLong = option.starts_with("--");
    const std::string_view name = option.substr(isLong ? 2 : 1);
    const auto shortIs = [name](const OptionRow& row) { return row.shortName == name; };
    if (isLong) {
      const std::vector<std::string_view> candidates = NamesBegunBy(name, rows);
      if (candidates.size() > 1) {
        std::string list;
        for (std::string_view candidate : candidates) list += " '--" + std::string(candidate) + "'";
        throw UsageError{"option '" + std::string(option) + "' is ambiguous; possibilities:" + list};
      }
    }
    const std::vector<std::string_view> elsewhere =
        isLong ? NamesBegunBy(name, every) : std::vector<std::string_view>();
    const bool ofAnother = isLong ? elsewhere.size() == 1 : std::any_of(every.begin(), every.end(), shortIs);
    if (!ofAnother) throw UsageError{"unknown option '" + std::string(option) + "'"};
    if (!invocation.command) throw UsageError{"missing command: " + CommandList()};
    throw UsageError{"option '" + (isLong ? "--" + std::string(elsewhere.front()) : std::string(option)) +
                     "' does not apply to '" + std::string(invocation.command->name) + "'"};
  };
  Scan scan = ScanArguments(arguments, rows, refuse, false);
  invocation.options = std::move(scan.options);
  invocation.inputs = std::move(scan.operands);
  if (invocation.command) invocation.inputs.erase(invocation.inputs.begin());
  return invocation;
}

// The value of an option that takes one of `values`, or a unique beginning
// of one, as coreutils' arguments do ("--invalid=w").
std::size_t ChooseValue(const Invocation& invocation, std::string_view name, std::span<const std::string_view> values,
                        std::size_t fallback) {
  if (!invocation.IsSet(name)) return fallback;
  const std::string given = ToLowerAscii(invocation.Value(name));
  std::vector<std::size_t> begun;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i] == given) return i;
    if (!given.empty() && values[i].starts_with(given)) begun.push_back(i);
  }
  if (begun.size() == 1) return begun.front();
  std::string list;
  for (std::size_t i = 0; i < values.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == values.size() ? " or " : ", ") + std::string(values[i]);
  }
  throw UsageError{"--" + std::string(name) + " must be " + list + ", not '" + std::string(invocation.Value(name)) +
                   "'"};
}

OutputBase BaseOption(const Invocation& invocation) {
  if (!invocation.IsSet("base")) return OutputBase::Duodecimal;
  const std::string_view base = invocation.Value("base");
  if (base == "12") return OutputBase::Duodecimal;
  if (base == "10") return OutputBase::Decimal;
  throw UsageError{"--base must be 10 or 12, not '" + std::string(base) + "'"};
}

// The numerals' conventions of --marks (or --plain) and the flags of kNumeralOptions.
NumeralConventions ConventionsOption(const Invocation& invocation) {
  NumeralConventions conventions;
  std::array<std::string_view, kMarkNames.size()> names;
  std::transform(kMarkNames.begin(), kMarkNames.end(), names.begin(), [](const auto& mark) { return mark.first; });
  const NumeralMarks marks = kMarkNames[ChooseValue(invocation, "marks", names, 0)].second;
  if (invocation.IsSet("plain") && invocation.IsSet("marks") && marks != NumeralMarks::None) {
    throw UsageError{"--plain and --marks " + std::string(invocation.Value("marks")) + " exclude each other"};
  }
  conventions.SetMarks(invocation.IsSet("plain") ? NumeralMarks::None : marks);
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (!row.cliFlag.empty()) conventions.*row.member = invocation.IsSet(row.cliFlag);
  }
  return conventions;
}

SpellOptions SwitchOptions(const Invocation& invocation) {
  SpellOptions options;
  for (const SwitchRow& row : kSwitches) options.*row.member = invocation.IsSet(row.cliFlag);
  return options;
}

// An input in quotes for a message, as coreutils quotes it: control
// characters, backslashes and quotes escaped, and bytes that are no UTF-8
// in octal, so that any input stays one line.
std::string Quoted(std::string_view text) {
  const bool utf8 = IsValidUtf8(text);
  std::string quoted = "'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    constexpr std::string_view kControls = "\a\b\t\n\v\f\r";
    constexpr std::string_view kNames = "abtnvfr";
    if (const std::size_t control = kControls.find(c); control != std::string_view::npos) {
      quoted += {'\\', kNames[control]};
    } else if (c == '\\' || c == '\'') {
      quoted += {'\\', c};
    } else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !utf8)) {
      quoted += {'\\', static_cast<char>('0' + byte / 64), static_cast<char>('0' + byte / 8 % 8),
                 static_cast<char>('0' + byte % 8)};
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// An input that is invalid, with the exit status 2: "abort" stops the
// run at once, the others write it in its place and go on.
struct InvalidInputError {
  std::string message;
};

enum class InvalidMode : std::size_t { Abort, Fail, Warn, Ignore };
constexpr std::array<std::string_view, 4> kInvalidModes = {"abort", "fail", "warn", "ignore"};

// What every command does with the inputs it cannot take, by --invalid.
class InvalidInputs {
 public:
  InvalidInputs(const Invocation& invocation, OutputStream& out, std::ostream& err)
      : mode_(static_cast<InvalidMode>(ChooseValue(invocation, "invalid", kInvalidModes, 0))), out_(out), err_(err) {}

  // "invalid number" for `text`, the input on standard input's line `line`,
  // or an argument (0). Returns when the input is to be written in its place.
  void Report(std::string_view what, std::string_view text, std::size_t line) {
    ReportMessage(std::string(what) + ": " + Quoted(text), line);
  }

  // A message that says the input itself ("no ordinal is known for 25").
  void ReportMessage(const std::string& what, std::size_t line) {
    failed_ = true;
    if (mode_ == InvalidMode::Ignore) return;
    const std::string message = (line == 0 ? std::string() : "line " + std::to_string(line) + ": ") + what;
    if (mode_ == InvalidMode::Abort) {
      out_.Flush();  // what was written before stays written
      throw InvalidInputError{message};
    }
    err_ << "velkaro-cli: " + message + "\n";
  }

  int Status() const { return failed_ && mode_ == InvalidMode::Fail ? 2 : 0; }

 private:
  InvalidMode mode_;
  OutputStream& out_;
  std::ostream& err_;
  bool failed_ = false;
};

// Feeds each argument, or each line of standard input, to `each` with its
// line number (0 for an argument).
template <typename Each>
void ForEachInput(const std::vector<std::string>& inputs, LineReader& lines, const Each& each) {
  if (inputs.empty()) {
    while (const auto line = lines.Next()) each(*line, lines.LineNumber());
    return;
  }
  for (const std::string& input : inputs) each(std::string_view(input), std::size_t{0});
}

// Feeds each number to `each`: of each argument, a number
// or an inclusive range "A..B" (counting up or down, through zero), or of
// each line of standard input, a number. An input that is neither is
// reported and given to `invalid` (whose output keeps the lines aligned).
template <typename Each, typename Invalid>
void ForEachNumber(const std::vector<std::string>& inputs, LineReader& lines, InvalidInputs& invalids, const Each& each,
                   const Invalid& invalid) {
  ForEachInput(inputs, lines, [&](std::string_view text, std::size_t line) {
    if (const std::int64_t n = WholeNumberOfText(text); n != kNotWholeNumber) {
      each(n);
      return;
    }
    const std::size_t dots = line == 0 ? text.find("..") : std::string_view::npos;
    if (dots == std::string_view::npos) {
      invalids.Report("invalid number", text, line);
      return invalid(text);
    }
    const std::int64_t first = WholeNumberOfText(text.substr(0, dots));
    const std::int64_t last = WholeNumberOfText(text.substr(dots + 2));
    if (first == kNotWholeNumber || last == kNotWholeNumber) {
      invalids.Report("invalid range", text, line);
      return invalid(text);
    }
    // Both ends lie within +-(2^63 - 1), so the step never passes the last.
    const std::int64_t step = first <= last ? 1 : -1;
    for (std::int64_t n = first;; n += step) {
      each(n);
      if (n == last) break;
    }
  });
}

// The words, numerals and digits go into JSON strings as they are: nothing in them needs escaping.
constexpr bool NeedsNoEscape(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}
constexpr bool NeedsNoEscape(const CountingSystem& system) {
  for (const ResolvedPlaces& places : system.resolved) {
    for (const auto& exponent : places.words) {
      for (const FixedWord& word : exponent) {
        if (!NeedsNoEscape(word.View())) return false;
      }
    }
  }
  return NeedsNoEscape(ZeroWord);
}
static_assert(NeedsNoEscape(tables::kDuodecimal) && NeedsNoEscape(tables::kDecimal));

// "text" as a JSON string; bytes that are no UTF-8 become U+FFFD.
std::string JsonString(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An invalid input's line in JSON: the input as it was.
void AppendInvalidJson(OutputStream& out, std::string_view text) {
  out.AppendLine("{\"invalid\":" + JsonString(text) + "}");
}

char* Put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// A JSON line of spell, in the order of the documentation: the number, then what it becomes.
constexpr std::string_view kJsonN = "{\"n\":";
constexpr std::string_view kJsonBase12 = ",\"base\":12,\"digits\":\"";
constexpr std::string_view kJsonBase10 = ",\"base\":10,\"digits\":\"";
constexpr std::string_view kJsonWords = "\",\"words\":\"";
constexpr std::string_view kJsonNumerals = "\",\"numerals\":\"";
constexpr std::string_view kJsonEnd = "\"}";
constexpr std::size_t kSpellJsonRoom = kJsonN.size() + kMaxDigits + kJsonBase12.size() + kMaxDigits +
                                       kJsonWords.size() + kPhraseRoom + kJsonNumerals.size() + kNumeralsTextRoom +
                                       kJsonEnd.size();

// A JSON line of spell made whole, for the lines that carry more than the fast path writes.
std::string SpellJsonLine(std::uint64_t n, OutputBase base, std::string_view words, std::string_view more) {
  const bool base12 = base == OutputBase::Duodecimal;
  std::string numerals(kNumeralsTextRoom, ' ');
  numerals.resize(NumeralsWriterFor(base12, true)(n, numerals.data()));
  std::string digits(kMaxDigits, ' ');
  digits.resize(WriteDigits(n, base, digits.data()));
  return std::string(kJsonN) + std::to_string(n) + std::string(base12 ? kJsonBase12 : kJsonBase10) + digits +
         std::string(kJsonWords) + std::string(words) + std::string(kJsonNumerals) + numerals + "\"" +
         std::string(more) + "}";
}

void SpellNumberWords(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids);
void SpellLateWords(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids);

void Spell(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const OutputBase base = BaseOption(invocation);
  const NumberSpeller speller(base, SwitchOptions(invocation));
  if (invocation.IsSet("tsv") && invocation.IsSet("json")) throw UsageError{"--tsv and --json exclude each other"};
  if (invocation.IsSet("ordinal") || invocation.IsSet("fraction"))
    return SpellNumberWords(invocation, lines, out, invalids);
  if (invocation.IsSet("late")) return SpellLateWords(invocation, lines, out, invalids);
  const bool explain = invocation.IsSet("explain");
  const auto wordsOf = [&speller](std::uint64_t n) {
    std::string words(kPhraseRoom, ' ');
    words.resize(speller.Write(n, words.data()));
    return words;
  };
  if (invocation.IsSet("json") && explain) {
    ForEachNumber(
        invocation.inputs, lines, invalids,
        [&](std::int64_t number) {
          const std::uint64_t n = Magnitude(number);
          const std::string words = wordsOf(n);
          out.AppendLine(SpellJsonLine(n, base, words, StandingJsonMember(words)));
        },
        [&](std::string_view text) { AppendInvalidJson(out, text); });
    return;
  }
  if (invocation.IsSet("json")) {
    const bool base12 = base == OutputBase::Duodecimal;
    const NumeralsWriter numerals = NumeralsWriterFor(base12, true);
    // Written straight into the output block, as the plain lines are.
    ForEachNumber(
        invocation.inputs, lines, invalids,
        [&](std::int64_t number) {
          const std::uint64_t n = Magnitude(number);
          out.AppendLine(kSpellJsonRoom, [&](char* const start) {
            char* at = Put(start, kJsonN);
            at += WriteDigits(n, OutputBase::Decimal, at);
            at = Put(at, base12 ? kJsonBase12 : kJsonBase10);
            at += WriteDigits(n, base, at);
            at = Put(at, kJsonWords);
            at += speller.Write(n, at);
            at = Put(at, kJsonNumerals);
            at += numerals(n, at);
            at = Put(at, kJsonEnd);
            return static_cast<std::size_t>(at - start);
          });
        },
        [&](std::string_view text) { AppendInvalidJson(out, text); });
    return;
  }
  const bool tsv = invocation.IsSet("tsv");
  ForEachNumber(
      invocation.inputs, lines, invalids,
      [&](std::int64_t number) {
        const std::uint64_t n = Magnitude(number);
        out.AppendLine(2 * kMaxDigits + kPhraseRoom + 2, [&](char* const start) {
          char* at = start;
          if (tsv) {
            at += WriteDigits(n, OutputBase::Decimal, at);
            *at++ = '\t';
            at += WriteDigits(n, base, at);
            *at++ = '\t';
          }
          at += speller.Write(n, at);
          return static_cast<std::size_t>(at - start);
        });
        if (explain) {
          for (const std::string& line : ExplanationLines(wordsOf(n))) out.AppendLine(line);
        }
      },
      [&](std::string_view text) { out.AppendLine(text); });
}

// spell --ordinal or --fraction: the lexicon's word, or an invalid input where it has none.
void SpellNumberWords(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  if (invocation.IsSet("ordinal") && invocation.IsSet("fraction")) {
    throw UsageError{"--ordinal and --fraction exclude each other"};
  }
  const NumberWordKind kind = invocation.IsSet("ordinal") ? NumberWordKind::Ordinal : NumberWordKind::Fraction;
  const bool json = invocation.IsSet("json");
  ForEachNumber(
      invocation.inputs, lines, invalids,
      [&](std::int64_t number) {
        const std::uint64_t n = Magnitude(number);
        const std::vector<lexicon::Form> forms = NumberWordForms(kind, n);
        if (forms.empty()) {
          invalids.ReportMessage(UnknownNumberWordMessage(kind, n), 0);
          return json ? AppendInvalidJson(out, std::to_string(number)) : out.AppendLine(std::to_string(number));
        }
        if (json) return out.AppendLine(NumberWordJson(kind, n, forms));
        out.AppendLine(forms.front().text);
        if (invocation.IsSet("explain")) {
          for (const std::string& line : FormLines(forms)) out.AppendLine(line);
        }
      },
      [&](std::string_view text) { json ? AppendInvalidJson(out, text) : out.AppendLine(text); });
}

// spell --late: base 10 with the late words, which fix the forms that the word switches choose.
void SpellLateWords(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  for (const SwitchRow& row : kSwitches) {
    if (row.member != &SpellOptions::Ar && invocation.IsSet(row.cliFlag)) {
      throw UsageError{"--" + std::string(row.cliFlag) + " does not apply to --late"};
    }
  }
  if (BaseOption(invocation) != OutputBase::Decimal && invocation.IsSet("base")) {
    throw UsageError{"--late counts in tens: --base 12 does not apply"};
  }
  const bool ar = invocation.IsSet("ar");
  const bool tsv = invocation.IsSet("tsv");
  const bool json = invocation.IsSet("json");
  const bool explain = invocation.IsSet("explain");
  ForEachNumber(
      invocation.inputs, lines, invalids,
      [&](std::int64_t number) {
        const std::uint64_t n = Magnitude(number);
        if (!json && !explain) {
          return out.AppendLine(2 * kMaxDigits + late::kLateRoom + 2, [&](char* const start) {
            char* at = start;
            if (tsv) {
              at += WriteDigits(n, OutputBase::Decimal, at);
              *at++ = '\t';
              at += WriteDigits(n, OutputBase::Decimal, at);
              *at++ = '\t';
            }
            return static_cast<std::size_t>(at + late::WriteLate(n, ar, at) - start);
          });
        }
        const std::string words = late::SpellLate(n, ar);
        if (json) {
          return out.AppendLine(SpellJsonLine(
              n, OutputBase::Decimal, words, explain ? StandingJsonMember(words, CountingWords::Late) : std::string()));
        }
        const std::string digits = std::to_string(n);
        out.AppendLine(tsv ? digits + "\t" + digits + "\t" + words : words);
        for (const std::string& line : ExplanationLines(words, CountingWords::Late)) out.AppendLine(line);
      },
      [&](std::string_view text) { json ? AppendInvalidJson(out, text) : out.AppendLine(text); });
}

// word: each word's standing, or an invalid input when neither the lexicon nor the tables know it.
void Word(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  ForEachInput(invocation.inputs, lines, [&](std::string_view text, std::size_t line) {
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      if (end > at) {
        const std::string_view form = text.substr(at, end - at);
        if (const std::optional<std::vector<std::string>> found = WordLookupLines(form)) {
          for (const std::string& foundLine : *found) out.AppendLine(foundLine);
        } else {
          invalids.Report("unknown word", form, line);
          out.AppendLine(std::string(form) + ": unknown");
        }
      }
      at = end + 1;
    }
  });
}

// A JSON line of read.
constexpr std::string_view kJsonErrors = ",\"errors\":";
constexpr std::size_t kReadJsonRoom = kJsonN.size() + 20 + kJsonErrors.size() + 20 + 1;

// A line of numerals text: its number, which may pass 2^63 - 1, or what is wrong with it.
void ReadNumeralsLine(std::string_view text, std::size_t line, const NumeralsReadingHints& hints, bool json,
                      OutputStream& out, InvalidInputs& invalids) {
  const NumeralsReading reading = ReadNumerals(text, hints);
  if (!reading.Valid()) {
    invalids.Report("invalid numerals (" + NumeralsFaultMessage(reading) + ")", text, line);
    if (json) return AppendInvalidJson(out, text);
    return out.AppendLine("not a number");
  }
  const std::string number = (reading.negative ? "-" : "") + std::to_string(reading.magnitude);
  out.AppendLine(json ? std::string(kJsonN) + number + std::string(kJsonErrors) + "0}" : number);
}

void Read(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const bool json = invocation.IsSet("json");
  const NumeralsReadingHints hints{BaseOption(invocation) == OutputBase::Duodecimal, invocation.IsSet("highest-first")};
  ForEachInput(invocation.inputs, lines, [&](std::string_view text, std::size_t line) {
    if (HoldsNumerals(text)) return ReadNumeralsLine(text, line, hints, json, out, invalids);
    const ReadResult result = invocation.IsSet("late") ? late::ReadLate(text) : ReadQuenya(text);
    if (!result.hasNumberWord) {
      invalids.Report("not a number", text, line);
      if (json) return AppendInvalidJson(out, text);
    } else if (json) {
      return out.AppendLine(kReadJsonRoom, [&](char* const start) {
        char* at = Put(start, kJsonN);
        at = std::to_chars(at, at + 20, result.sum).ptr;
        at = Put(at, kJsonErrors);
        at = std::to_chars(at, at + 20, result.errors).ptr;
        *at++ = '}';
        return static_cast<std::size_t>(at - start);
      });
    }
    out.AppendLine(kReadResultRoom, [&](char* at) { return WriteReadResult(result, at); });
  });
}

void Numerals(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const OutputBase base = BaseOption(invocation);
  const bool base12 = base == OutputBase::Duodecimal;
  const NumeralConventions conventions = ConventionsOption(invocation);
  const auto invalid = [&](std::string_view text) { out.AppendLine(text); };
  // Today's conventions have their fast writer; the others are written as the window writes them.
  NumeralConventions fast;
  fast.marked = conventions.marked;
  if (conventions == fast) {
    const NumeralsWriter write = NumeralsWriterFor(base12, conventions.marked);
    ForEachNumber(
        invocation.inputs, lines, invalids,
        [&](std::int64_t n) { out.AppendLine(kNumeralsTextRoom, [&](char* at) { return write(Magnitude(n), at); }); },
        invalid);
    return;
  }
  ForEachNumber(
      invocation.inputs, lines, invalids,
      [&](std::int64_t n) {
        out.AppendLine(kConventionsTextRoom,
                       [&](char* at) { return WriteNumeralsText(Magnitude(n), n < 0, base12, conventions, at); });
      },
      invalid);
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

// A chart of more cells than this says how far it has come, on a terminal.
constexpr std::size_t kProgressCells = 300;

// "velkaro-cli: chart: 45% (450 of 1000 cells)", rewritten in place as the
// percentage grows, and wiped at the end, as a terminal shows it.
std::function<void(std::size_t, std::size_t)> ProgressLine(std::ostream& err) {
  return [&err, shown = std::size_t{101}, width = std::size_t{0}](std::size_t done, std::size_t total) mutable {
    const std::size_t percent = done * 100 / total;
    if (percent == shown) return;
    shown = percent;
    if (done == total) {
      err << '\r' << std::string(width, ' ') << '\r' << std::flush;
      return;
    }
    const std::string line = "velkaro-cli: chart: " + std::to_string(percent) + "% (" + std::to_string(done) + " of " +
                             std::to_string(total) + " cells)";
    width = line.size();
    err << '\r' << line << std::flush;
  };
}

constexpr std::array<std::string_view, 2> kPapers = {"a4", "letter"};
constexpr std::array<std::string_view, 3> kChartFormats = {"pdf", "png", "svg"};

int Pictures(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids,
             std::ostream* progressTo, PictureRunner pictures) {
  PictureRequest request;
  request.command = invocation.command->name;
  const OutputBase base = BaseOption(invocation);
  request.base12 = base == OutputBase::Duodecimal;
  request.conventions = ConventionsOption(invocation);
  request.scale = ScaleOption(invocation);
  request.columns = IntegerOption(invocation, "columns", 4, 1, 20);
  request.paper = ChooseValue(invocation, "paper", kPapers, 0) == 0 ? Paper::A4 : Paper::Letter;
  // A chart's formats are known here; draw's are those of Qt's image writer, which the module knows.
  if (request.command == "chart" && invocation.IsSet("format")) {
    request.format = kChartFormats[ChooseValue(invocation, "format", kChartFormats, 0)];
  } else {
    request.format = ToLowerAscii(invocation.Value("format"));
  }
  if (!invocation.IsSet("output")) throw UsageError{std::string(request.command) + " needs -o FILE"};
  request.output = invocation.Value("output");
  if (request.command == "draw" && invocation.inputs.size() != 1) throw UsageError{"draw takes one NUMBER"};
  if (request.command == "chart" && request.output == "-" && request.format.empty()) {
    throw UsageError{"chart -o - needs --format pdf, png or svg"};
  }
  // draw takes one number, not a range.
  if (request.command == "draw") {
    const std::string_view text = invocation.inputs.front();
    if (const std::int64_t n = WholeNumberOfText(text); n != kNotWholeNumber) {
      request.cells.push_back({Magnitude(n), std::nullopt});
    } else {
      invalids.Report("invalid number", text, 0);
      request.cells.push_back({0, std::string(text)});
    }
  } else {
    ForEachNumber(
        invocation.inputs, lines, invalids,
        [&](std::int64_t n) {
          request.cells.push_back({Magnitude(n), std::nullopt});
        },
        [&](std::string_view text) {
          request.cells.push_back({0, std::string(text)});
        });
  }
  if (request.cells.empty()) throw UsageError{"chart needs at least one NUMBER"};
  if (progressTo && request.cells.size() > kProgressCells) request.progress = ProgressLine(*progressTo);
  out.Flush();
  std::string error;
  const int status = (pictures ? pictures : LoadPictureModule())(request, out.Descriptor(), error);
  if (status == 2) throw UsageError{error};
  if (status != 0) throw WorkError{error};
  return invalids.Status();
}

int Run(const std::vector<std::string>& arguments, int inFd, OutputStream& out, std::ostream& err,
        PictureRunner pictures, bool errIsTerminal) {
  const Invocation invocation = Parse(arguments);
  if (invocation.IsSet("help")) {
    out.Append(invocation.command ? CommandUsage(*invocation.command) : UsageText());
    return 0;
  }
  if (invocation.command && invocation.command->bit == kHelp) {
    if (invocation.inputs.size() > 1) throw UsageError{"help takes one COMMAND"};
    if (invocation.inputs.empty()) {
      out.Append(UsageText());
    } else if (const CommandRow* command = CommandNamed(invocation.inputs.front())) {
      out.Append(CommandUsage(*command));
    } else {
      throw UsageError{"unknown command '" + invocation.inputs.front() + "'"};
    }
    return 0;
  }
  if (invocation.IsSet("version")) {
    out.Append("velkaro-cli " VELKARO_VERSION "\n");
    return 0;
  }
  if (!invocation.command) throw UsageError{"missing command: " + CommandList()};
  const char terminator = invocation.IsSet("zero-terminated") ? '\0' : '\n';
  out.EndLinesWith(terminator);
  InvalidInputs invalids(invocation, out, err);
  LineReader lines(inFd, out, terminator);
  switch (invocation.command->bit) {
    case kSpell:
      Spell(invocation, lines, out, invalids);
      break;
    case kRead:
      Read(invocation, lines, out, invalids);
      break;
    case kNumerals:
      Numerals(invocation, lines, out, invalids);
      break;
    case kWord:
      Word(invocation, lines, out, invalids);
      break;
    case kDraw:
    case kChart:
      return Pictures(invocation, lines, out, invalids, errIsTerminal ? &err : nullptr, pictures);
    case kHelp:
      break;
  }
  return invalids.Status();
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, int inFd, int outFd, std::ostream& err, PictureRunner pictures,
           bool errIsTerminal) {
  try {
    OutputStream out(outFd);
    const int status = Run(arguments, inFd, out, err, pictures, errIsTerminal);
    out.Flush();
    return status;
  } catch (const UsageError& error) {
    err << "velkaro-cli: " << error.message << '\n';
    return 2;
  } catch (const InvalidInputError& error) {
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
