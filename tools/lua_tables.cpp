// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the LaTeX package's Lua tables (velkaro-numerals-tables.lua) from the
// engine's own: the word tables of both counting systems, the switches, the
// numerals' code points, marks and options. The package spells and writes
// numerals from these alone, so nothing of them is typed twice.
// Usage: lua-tables OUTPUT
#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <string_view>

#include "glyphs/glyph_table.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "words/word_tables.hpp"

namespace {

using namespace velkaro;

// A Lua string literal; the tables hold no quote, backslash or control character.
std::string Quoted(std::string_view text) {
  for (const char c : text) {
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) throw std::invalid_argument("unquotable text");
  }
  return "\"" + std::string(text) + "\"";
}

std::string FlagOf(Switch which) { return which == Switch::None ? "" : std::string(RowOf(which).cliFlag); }

std::string FlagOfMember(bool SpellOptions::*member) {
  for (const SwitchRow& row : kSwitches) {
    if (row.member == member) return std::string(row.cliFlag);
  }
  throw std::logic_error("a member without a switch");
}

std::string FlagOfMember(bool NumeralConventions::*member) {
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (row.member == member) return std::string(row.cliFlag);
  }
  throw std::logic_error("a member without an option");
}

// A column: a cell a digit value, {} where it has no word, else {word} or {word, switch, variant}.
std::string ColumnText(const Column& column) {
  std::string text = "{";
  for (const Cell& cell : column) {
    if (cell.word.empty()) {
      text += "{}, ";
    } else if (cell.variantSwitch == Switch::None) {
      text += "{" + Quoted(cell.word) + "}, ";
    } else {
      text += "{" + Quoted(cell.word) + ", " + Quoted(FlagOf(cell.variantSwitch)) + ", " + Quoted(cell.variant) + "}, ";
    }
  }
  return text + "}";
}

std::string PlacesText(std::span<const Place> places) {
  std::string text = "{\n";
  for (const Place& place : places) {
    text += "      {clear = " + ColumnText(place.whenClear);
    if (place.chooser != Switch::None)
      text += ",\n       chooser = " + Quoted(FlagOf(place.chooser)) + ", set = " + ColumnText(place.whenSet);
    text += "},\n";
  }
  return text + "    }";
}

std::string Hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(c));
  return text;
}

std::string MarksText(bool base12) {
  return "{dots = " + Hex(DigitMark(NumeralMarks::Dots, base12)) +
         ", lines = " + Hex(DigitMark(NumeralMarks::Lines, base12)) + "}";
}

std::string TablesText() {
  std::string text =
      // Split, so that the licence tools read these lines as the output's, not this file's.
      "-- SPDX-"
      "FileCopyrightText: 2026 The Velkaro developers\n"
      "--\n"
      "-- SPDX-"
      "License-Identifier: GPL-3.0-or-later\n\n"
      "-- Made by lua-tables from Velkaro's own tables: change those, not this file.\n"
      "return {\n";
  text += "  zero = " + Quoted(kZeroWord) + ",\n";
  text += "  ar = " + Quoted(kArWord) + ",\n";
  text += "  switches = {";
  for (const SwitchRow& row : kSwitches) text += Quoted(row.cliFlag) + ", ";
  text += "},\n";
  text += "  ar_switch = " + Quoted(FlagOfMember(&SpellOptions::Ar)) + ",\n";
  text += "  hi_first_switch = " + Quoted(FlagOfMember(&SpellOptions::HiFirst)) + ",\n";
  text += "  places = {\n    [12] = " + PlacesText(tables::kDuodecimalPlaces) +
          ",\n    [10] = " + PlacesText(tables::kDecimalPlaces) + ",\n  },\n";
  text += "  numerals = {\n";
  text += "    first = " + Hex(kFirstNumeral) + ",\n";
  text += "    twelve_glyph = " + std::to_string(kTwelveGlyph) + ",\n";
  text += "    ring = " + Hex(kUnitsRing) + ",\n";
  text += "    minus = " + Hex(kMinusSign) + ",\n";
  text += "    marks = {[12] = " + MarksText(true) + ", [10] = " + MarksText(false) + "},\n";
  text += "    mark_names = {";
  for (const auto& [name, marks] : kMarkNames) text += Quoted(name) + ", ";
  text += "},\n";
  text += "    options = {ring = " + Quoted(FlagOfMember(&NumeralConventions::ring)) +
          ", highest_first = " + Quoted(FlagOfMember(&NumeralConventions::highestFirst)) +
          ", sign = " + Quoted(FlagOfMember(&NumeralConventions::sign)) + "},\n";
  text += "  },\n}\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: lua-tables OUTPUT\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << TablesText();
  out.close();
  if (!out) {
    std::fprintf(stderr, "lua-tables: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
