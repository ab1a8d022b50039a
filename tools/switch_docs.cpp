// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a manual page or a completion file from its template, the spelling
// switches filled in from their table, so that neither lists them by hand.
// A line that holds only @SWITCHES:FORMAT@ (indented or not) becomes one line
// or entry a switch, indented alike; @SWITCHES:flags@ within a line becomes
// the switches' flags, separated by spaces.
#include <cstdio>
#include <fstream>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "words/switches.hpp"

namespace {

using velkaro::kSwitches;
using velkaro::SwitchRow;

std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find(from, at);
    out.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return out;
    out.append(to);
    at = found + from.size();
  }
}

// Roff text: a hyphen is \-, a quoted Quenya word italic, and no line starts as a request.
std::string Roff(std::string_view text) {
  std::string out;
  bool inQuote = false;
  for (const char c : text) {
    if (c == '\'') {
      out += inQuote ? "\\fR" : "\\fI";
      inQuote = !inQuote;
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out.starts_with('.') ? "\\&" + out : out;
}

// The text with its first letter in upper or lower case.
std::string WithFirstLetter(std::string_view text, bool upper) {
  std::string out(text);
  if (!out.empty() && upper && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  if (!out.empty() && !upper && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] - 'A' + 'a');
  return out;
}

// A shell shows no italics: the quotes around a Quenya word go.
std::string Unquoted(std::string_view help) { return Replaced(help, "'", ""); }

// The help line as a sentence: "Short stems for three and four."
std::string Sentence(std::string_view help) { return Roff(WithFirstLetter(help, true)) + "."; }

std::string Caption(const SwitchRow& row) { return Replaced(row.caption, "&", ""); }

// The lines of one switch in a format; empty for a format there is not.
std::string Lines(std::string_view format, const SwitchRow& row, std::string_view indent) {
  const std::string flag(row.cliFlag);
  const std::string help(row.help);
  if (format == "man-synopsis") return std::string(indent) + ".RB [ " + Roff("--" + flag) + " ]\n";
  if (format == "man-options") {
    return std::string(indent) + ".TP\n" + std::string(indent) + ".B " + Roff("--" + flag) + "\n" +
           std::string(indent) + Sentence(help) + "\n";
  }
  if (format == "man-window") {
    return std::string(indent) + ".TP\n" + std::string(indent) + ".B " + Roff(Caption(row)) + "\n" +
           std::string(indent) + Roff(WithFirstLetter(row.hint, false)) + ";\n";
  }
  if (format == "man-keys") return std::string(indent) + ".BR " + std::string(row.settingsKey) + " ,\n";
  if (format == "zsh") {
    // In single quotes, and the help inside [ ].
    const std::string description = Replaced(Replaced(Unquoted(help), "[", "\\["), "]", "\\]");
    return std::string(indent) + "'--" + flag + "[" + description + "]' \\\n";
  }
  if (format == "fish") {
    // A Quenya word keeps its small letter.
    const std::string description = Replaced(Unquoted(WithFirstLetter(help, true)), "\\", "\\\\");
    return std::string(indent) + "complete -c velkaro-cli -n '__fish_seen_subcommand_from spell date calendar' -l " +
           flag + " -d '" + description + "'\n";
  }
  return {};
}

std::string Filled(std::istream& in) {
  std::string out;
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t start = line.find_first_not_of(' ');
    const std::string_view content = start == std::string::npos ? "" : std::string_view(line).substr(start);
    if (content.starts_with("@SWITCHES:") && content.ends_with("@") && content != "@SWITCHES:flags@") {
      const std::string_view format = content.substr(10, content.size() - 11);
      for (const SwitchRow& row : kSwitches) {
        const std::string lines = Lines(format, row, std::string_view(line).substr(0, start));
        if (lines.empty()) throw std::invalid_argument("no format '" + std::string(format) + "'");
        out += lines;
      }
      continue;
    }
    std::string flags;
    for (const SwitchRow& row : kSwitches) flags += (flags.empty() ? "--" : " --") + std::string(row.cliFlag);
    out += Replaced(line, "@SWITCHES:flags@", flags) + "\n";
  }
  return out;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: switch-docs TEMPLATE OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "switch-docs: cannot read %s\n", argv[1]);
    return 1;
  }
  try {
    const std::string text = Filled(in);
    std::ofstream out(argv[2], std::ios::binary);
    if (!(out << text) || !out.flush()) {
      std::fprintf(stderr, "switch-docs: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::invalid_argument& error) {
    std::fprintf(stderr, "switch-docs: %s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
