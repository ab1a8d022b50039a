// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// velkaro-cli's commands and options: one table, the help made from it, and
// the scan of a command line into an Invocation whose values commands ask for.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glyphs/numerals_conventions.hpp"
#include "words/spell_number.hpp"

namespace velkaro::cli {

enum Command : unsigned {
  kSpell = 1,
  kRead = 2,
  kNumerals = 4,
  kDraw = 8,
  kChart = 16,
  kHelp = 32,
  kDate = 128,
  kWord = 256,
  kCalendar = 512
};
// The options of a command line without a command (--help, --version).
constexpr unsigned kNoCommand = 64;

struct CommandRow {
  std::string_view name;
  Command bit;
  std::string_view operands;
  std::string_view summary;  // lines of the help text, each ending in a newline
};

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

// The command named `name`, or none.
const CommandRow* CommandNamed(std::string_view name);
// "spell, read, numerals, draw or chart".
std::string CommandList();

std::string CommandUsage(const CommandRow& command);
std::string UsageText();

// The command line: its command is the first operand (found by a scan that
// knows every option, so that no option's value is taken for it), and its
// options are those of that command alone, so that a prefix is ambiguous
// only among them.
Invocation Parse(const std::vector<std::string>& arguments);

// The value of an option that takes one of `values`, or a unique beginning
// of one, as coreutils' arguments do ("--invalid=w").
std::size_t ChooseValue(const Invocation& invocation, std::string_view name, std::span<const std::string_view> values,
                        std::size_t fallback);
OutputBase BaseOption(const Invocation& invocation);
// The numerals' conventions of --marks (or --plain) and the flags of kNumeralOptions.
NumeralConventions ConventionsOption(const Invocation& invocation);
SpellOptions SwitchOptions(const Invocation& invocation);
double ScaleOption(const Invocation& invocation);
// --NAME's whole number from `lowest` to `highest`, or `fallback` when it is not given.
int IntegerOption(const Invocation& invocation, std::string_view name, int fallback, int lowest, int highest);

}  // namespace velkaro::cli
