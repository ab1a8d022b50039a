// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes words/lexicon_table.hpp from the lexicon's data file: one typed entry
// a row, and the forms each headword matches, sorted for a binary search.
// Usage: lexicon-table DATA.tsv OUT.hpp
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "words/matching_form.hpp"

namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

std::string Literal(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

template <std::size_t N>
std::string_view Named(const std::string& text, const std::pair<std::string_view, std::string_view> (&names)[N]) {
  for (const auto& [key, name] : names) {
    if (key == text) return name;
  }
  throw std::runtime_error("unknown value '" + text + "'");
}

// "1/3" counts thirds, "10^12?" a power of ten (beyond 2^63 no value), blank nothing.
std::int64_t ValueOf(const std::string& text) {
  if (text.empty()) return -1;
  if (text.starts_with("1/")) return std::stoll(text.substr(2));
  if (text.starts_with("10^")) {
    const int exponent = std::stoi(text.substr(3));
    if (exponent > 18) return -1;
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
  }
  std::size_t used = 0;
  const std::int64_t value = std::stoll(text, &used);
  if (used != text.size()) throw std::runtime_error("unreadable value '" + text + "'");
  return value;
}

// The period tags that end in a dot inside a sentence ("Eldamo prefers Q. min. NQ: ...").
bool EndsInPeriodTag(std::string_view text) {
  for (std::string_view tag : {"NQ", "MQ", "EQ", "Q"}) {
    if (text.ends_with(tag) && (text.size() == tag.size() || text[text.size() - tag.size() - 1] == ' ' ||
                                text[text.size() - tag.size() - 1] == '(')) {
      return true;
    }
  }
  return false;
}

// What the note says the lexicon prefers: "Eldamo prefers Q. min" to the sentence's end.
std::string PreferredOf(const std::string& note) {
  for (std::string_view lead : {"Eldamo prefers ", "variant of "}) {
    std::size_t at = note.find(lead);
    if (at == std::string::npos) continue;
    at += lead.size();
    std::size_t end = at;
    for (; end < note.size(); ++end) {
      if (note[end] == '.' && (end + 1 == note.size() || note[end + 1] == ' ') &&
          !EndsInPeriodTag(std::string_view(note).substr(at, end - at))) {
        break;
      }
    }
    return note.substr(at, end - at);
  }
  return {};
}

constexpr std::pair<std::string_view, std::string_view> kPeriods[] = {
    {"Q.", "Late"}, {"NQ.", "Neo"}, {"MQ.", "Middle"}, {"EQ.", "Early"}};
constexpr std::pair<std::string_view, std::string_view> kKinds[] = {{"cardinal", "Cardinal"},
                                                                    {"ordinal", "Ordinal"},
                                                                    {"fraction", "Fraction"},
                                                                    {"multiplicative", "Multiplicative"},
                                                                    {"other", "Other"}};
constexpr std::pair<std::string_view, std::string_view> kStandings[] = {{"attested-late", "AttestedLate"},
                                                                        {"attested-early", "AttestedEarly"},
                                                                        {"reconstructed", "Reconstructed"},
                                                                        {"neologism", "Coined"},
                                                                        {"deprecated", "AdvisedAgainst"}};

constexpr std::string_view kNamedFor = "Velkaro vocabulary: ";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: lexicon-table DATA.tsv OUT.hpp\n", stderr);
    return 2;
  }
  try {
    std::ifstream data(argv[1]);
    if (!data) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    std::string entries;
    std::vector<std::pair<std::string, std::size_t>> keys;
    std::vector<std::pair<std::string, std::size_t>> namedFor;
    std::size_t count = 0;
    for (std::string line; std::getline(data, line);) {
      if (line.empty() || line.starts_with('#') || line.starts_with("form\t")) continue;
      const std::vector<std::string> f = Fields(line);
      if (f.size() != 9) throw std::runtime_error("a row of " + std::to_string(f.size()) + " fields: " + line);
      const std::string& note = f[8];
      entries +=
          "    {" + Literal(f[0]) + ", Period::" + std::string(Named(f[1], kPeriods)) +
          ", Kind::" + std::string(Named(f[2], kKinds)) + ", " + std::to_string(ValueOf(f[3])) + ", " + Literal(f[3]) +
          ", " + Literal(f[4]) + ", " + Literal(f[5]) + ", Standing::" + std::string(Named(f[6], kStandings)) + ", " +
          Literal(f[6] == "deprecated" ? PreferredOf(note) : "") + ", " + Literal(f[7]) + ", " + Literal(note) + "},\n";
      // The note names the word of Velkaro's tables that this entry stands for ("Velkaro vocabulary: minë").
      if (const std::size_t named = note.find(kNamedFor); named != std::string::npos) {
        const std::size_t at = named + kNamedFor.size();
        const std::string word = note.substr(at, note.find_first_of(" .(", at) - at);
        namedFor.emplace_back(velkaro::MatchingForm(word), count);
      }
      for (const std::string& spelling : velkaro::SpellingsOf(f[0])) {
        const std::string key = velkaro::MatchingForm(spelling);
        if (key.empty()) throw std::runtime_error("no matching form for '" + f[0] + "'");
        if (std::find(keys.begin(), keys.end(), std::pair{key, count}) == keys.end()) keys.emplace_back(key, count);
      }
      ++count;
    }
    const auto lines = [](std::vector<std::pair<std::string, std::size_t>>& pairs) {
      std::sort(pairs.begin(), pairs.end());
      std::string text;
      for (const auto& [key, entry] : pairs) text += "    {" + Literal(key) + ", " + std::to_string(entry) + "},\n";
      return text;
    };
    const std::string keyLines = lines(keys);
    const std::string namedLines = lines(namedFor);

    std::ofstream out(argv[2]);
    out << "// SPDX-FileCopyrightText: 2008-2026 Paul Strack\n"
           "// SPDX-FileCopyrightText: 2026 The Velkaro developers\n"
           "//\n"
           "// SPDX-License-Identifier: CC-BY-4.0\n"
           "\n"
           "// The number words of Eldamo (An Elvish Lexicon) by Paul Strack, https://eldamo.org,\n"
           "// under CC BY 4.0, as words/data/quenya-number-words.tsv holds them. Written by\n"
           "// tools/lexicon_table.cpp (cmake --build build --target lexicon-table); do not edit.\n"
           "#pragma once\n"
           "\n"
           "#include <array>\n"
           "\n"
           "#include \"words/lexicon_entry.hpp\"\n"
           "\n"
           "namespace velkaro::lexicon {\n"
           "\n"
           "// clang-format off\n"
           "inline constexpr std::array<Entry, "
        << count << "> kEntries = {{\n"
        << entries
        << "}};\n"
           "\n"
           "// Each headword's matching forms, sorted.\n"
           "inline constexpr std::array<EntryKey, "
        << keys.size() << "> kKeys = {{\n"
        << keyLines
        << "}};\n"
           "\n"
           "// The entries that stand for a word of Velkaro's tables, by the word's matching form.\n"
           "inline constexpr std::array<EntryKey, "
        << namedFor.size() << "> kNamedFor = {{\n"
        << namedLines
        << "}};\n"
           "// clang-format on\n"
           "\n"
           "}  // namespace velkaro::lexicon\n";
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "lexicon-table: %s\n", error.what());
    return 1;
  }
  return 0;
}
