// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/options.hpp"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "cli/date_command.hpp"
#include "words/switches.hpp"
#include "words/text.hpp"

namespace velkaro::cli {
namespace {

constexpr std::array<CommandRow, 9> kCommands = {{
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
    {"date", kDate, "[DATE ...]", kDateSummary},
    {"calendar", kCalendar, "YEAR [MONTH] -o FILE",
     "writes a wall calendar of YEAR in a reckoning, a month (season) to a\n"
     "page: its name, the year in numerals and in Quenya words, and the days in\n"
     "weeks of the reckoning's weekdays, each with its numerals, its number and our\n"
     "date; the days of no month shaded, on the page of the month before them\n"
     "(yestarë on the first month's). MONTH is the month's number from 1 or its\n"
     "name; without it every month. YEAR runs from 1 to 9999; for imladris it is\n"
     "the loa's number or YÉN/LOA. A PDF holds every page; a PNG or SVG is a file a\n"
     "page, as chart writes them.\n"},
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
constexpr unsigned kInputCommands = kNumberCommands | kRead | kDate;
// The commands whose input and output are records, one a line.
constexpr unsigned kRecordCommands = kSpell | kRead | kNumerals | kChart | kDate;
// The commands that spell numbers in words, and those that write numerals.
constexpr unsigned kWordsCommands = kSpell | kDate | kCalendar;
constexpr unsigned kNumeralsCommands = kNumerals | kDraw | kChart | kDate | kCalendar;
// The commands that read dates and spell years, and those that write pages.
constexpr unsigned kDateCommands = kDate | kCalendar;
constexpr unsigned kPageCommands = kChart | kCalendar;
constexpr unsigned kEveryCommand = kInputCommands | kHelp | kWord | kCalendar;

// The options of each command besides the six switches and the numerals'
// conventions, which come from their own tables. A name may have one row for
// some commands and another for others.
constexpr std::array<OptionRow, 24> kOwnOptions = {{
    {"base", "", "10|12", "output base (default 12)", kNumberCommands | kDateCommands},
    {"tsv", "", "", "print number, digits and words separated by tabs", kSpell},
    {"json", "", "", "JSON lines: n, base, digits, words, numerals", kSpell},
    {"json", "", "", "JSON lines: n, errors", kRead},
    {"explain", "", "", "each word's standing and sources under its line", kSpell},
    {"ordinal", "", "", "the lexicon's ordinal of each number (3: third)", kSpell},
    {"fraction", "", "", "the lexicon's fraction 1/N of each number", kSpell},
    {"late", "", "", "the late (1960s) counting system, in tens", kSpell | kRead | kDate | kCalendar},
    {"reckoning", "", "NAME", "gregorian (default); kings, stewards, new, imladris", kDateCommands},
    {"sync", "", "21|23", "the December day of yestarë (default 21)", kDateCommands},
    {"imladris-epoch", "", "27|22", "the March day of loa 1 of Imladris (default 27)", kDateCommands},
    {"tsv", "", "", "print the fields of each date separated by tabs", kDate},
    {"json", "", "", "JSON lines of the same fields, by name", kDate},
    {"plain", "", "", "no dots marking the base (--marks none)", kNumeralsCommands},
    {"marks", "", "dots|lines|none", "the marks of the base on every digit (default dots)", kNumeralsCommands},
    {"base", "", "10|12", "the base of numerals without marks (default 12)", kRead},
    {"highest-first", "", "", "numerals without a ring read from the highest digit", kRead},
    {"scale", "", "RATIO", "picture size, a ratio from 1 to 4 (default 1)", kDraw},
    {"columns", "", "N", "cells in a row (default 4)", kChart},
    {"paper", "", "a4|letter", "the paper of the pages (default a4)", kPageCommands},
    {"format", "", "FORMAT", "png, jpeg, bmp, ... (default: the extension, or png)", kDraw},
    {"format", "", "pdf|png|svg", "default: the extension; needed with -o -", kPageCommands},
    {"output", "o", "FILE", "the file to write; - writes to standard output", kDraw | kPageCommands},
}};

// The options that several commands share, listed after each one's own.
constexpr std::array<OptionRow, 5> kCommonOptions = {{
    {"invalid", "", "MODE", "invalid inputs: abort (default), fail, warn, ignore", kInputCommands | kWord},
    {"zero-terminated", "z", "", "lines of input and output end in NUL, not newline", kRecordCommands},
    {"help", "h", "", "show this help and exit", kEveryCommand},
    {"help", "h", "", "show the usage and exit", kNoCommand},
    {"version", "", "", "show the version and exit", kEveryCommand | kNoCommand},
}};

// Other names an option answers to, for those who learnt them first; the help
// shows only the option's own name.
struct OptionAlias {
  std::string_view alias;
  std::string_view name;
  unsigned commands;
};
// The window's check box says "high numbers first": spell keeps its first name for it.
constexpr std::array<OptionAlias, 1> kAliases = {{{"hi-first", "highest-first", kSpell}}};

std::vector<OptionRow> AllOptions() {
  std::vector<OptionRow> options;
  for (const SwitchRow& row : kSwitches) options.push_back({row.cliFlag, "", "", row.help, kWordsCommands});
  options.insert(options.end(), kOwnOptions.begin(), kOwnOptions.end());
  // The conventions of the numerals; the sign is text, which the pictures do not show.
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (row.cliFlag.empty()) continue;
    unsigned commands = row.member == &NumeralConventions::sign ? unsigned{kNumerals} : kNumeralsCommands;
    // Where a switch has the name too (date's --highest-first), its one option sets both.
    if (std::any_of(kSwitches.begin(), kSwitches.end(), [&](const SwitchRow& s) { return s.cliFlag == row.cliFlag; }))
      commands &= ~kWordsCommands;
    options.push_back({row.cliFlag, "", "", row.help, commands});
  }
  options.insert(options.end(), kCommonOptions.begin(), kCommonOptions.end());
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
    if (option.name == "output" || option.name == "help" || option.name == "version") continue;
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

constexpr std::string_view kExitStatus =
    "\nExit status: 0 on success, 1 when a file or output cannot be written, 2 on bad\n"
    "usage or an invalid input (see --invalid).\n";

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
  // An alias gives its option's row, so that a prefix of both is no ambiguity.
  for (const OptionAlias& alias : kAliases) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].name == alias.name && (rows[i].commands & alias.commands)) {
        longOptions.push_back({alias.alias.data(), rows[i].valueName.empty() ? no_argument : required_argument, nullptr,
                               kFirstRow + static_cast<int>(i)});
      }
    }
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

// The whole of `text` as a number, or nothing.
template <typename Number>
std::optional<Number> NumberOf(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string CommandSection(const CommandRow& command) {
  return std::string(command.name) + "  " + std::string(command.summary) + OptionLines(command.bit);
}

std::string CommandUsage(const CommandRow& command) {
  return "Usage: " + Synopsis(command, 7) + "\n\n" + CommandSection(command);
}

std::string UsageText() {
  std::string usage;
  for (const CommandRow& command : kCommands)
    usage += (usage.empty() ? "Usage: " : "  or:  ") + Synopsis(command, 7) + "\n";
  usage += "  or:  velkaro-cli --help | --version\n";
  usage +=
      "Spells whole numbers as Quenya words, writes and draws their Tengwar numerals,\n"
      "and reads both back.\n";
  for (const CommandRow& command : kCommands) usage += "\n" + CommandSection(command);
  usage += "\nOptions:\n" + OptionLines(kNoCommand);
  return usage + std::string(kExitStatus);
}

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
  // With the aliases, so that another command's is named as such.
  std::vector<OptionRow> everyName = every;
  for (const OptionAlias& alias : kAliases) everyName.push_back({alias.alias, "", "", "", alias.commands});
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
        isLong ? NamesBegunBy(name, everyName) : std::vector<std::string_view>();
    const bool ofAnother = isLong ? elsewhere.size() == 1 : std::any_of(every.begin(), every.end(), shortIs);
    if (!ofAnother) {
      // "-5" is a number that getopt took for an option.
      const bool number = !isLong && !name.empty() && name.front() >= '0' && name.front() <= '9';
      throw UsageError{"unknown option '" + std::string(option) + "'" +
                       (number ? " (put -- before a negative number)" : "")};
    }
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

}  // namespace velkaro::cli
