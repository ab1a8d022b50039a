// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The peer of `velkaro-cli spell`: ICU's English spellout of each line of
// standard input, written as an ordinary program would write it.
#include <unicode/rbnf.h>

#include <cstdlib>
#include <iostream>
#include <string>

int main() {
  std::ios::sync_with_stdio(false);
  // Untied: a tied cin flushes cout before every line it reads, one write a
  // line, which no program written for throughput does.
  std::cin.tie(nullptr);
  UErrorCode status = U_ZERO_ERROR;
  icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT, icu::Locale::getUS(), status);
  if (U_FAILURE(status)) return 1;
  // Each line's texts are kept for the next, so that none is allocated again.
  std::string line;
  icu::UnicodeString text;
  std::string words;
  while (std::getline(std::cin, line)) {
    text.remove();
    spellout.format(static_cast<int64_t>(std::strtoll(line.c_str(), nullptr, 10)), text);
    words.clear();
    std::cout << text.toUTF8String(words) << '\n';
  }
  return std::cout.good() ? 0 : 1;
}
