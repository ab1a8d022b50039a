// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The known dates of tests/data/date-vectors.tsv, which every front end's
// tests are held to: the date library's, velkaro-cli's, the window's and the page's.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velkaro {

struct DateVector {
  std::string iso;
  std::string reckoning;  // its key: "kings"
  std::string sync;       // the day in December the Kings' year begins: "21"
  std::string epoch;      // the day in March loa 1 began: "27"
  std::string year;       // "2026", or "15/10" for imladris
  std::string period;     // "Ringarë", "loëndë", "hrívë"
  std::string day;        // empty on a day of its own
  std::string weekday;
};

inline std::vector<DateVector> LoadDateVectors() {
  std::ifstream file(VELKARO_DATE_VECTORS);
  if (!file) throw std::runtime_error("cannot read " VELKARO_DATE_VECTORS);
  std::vector<DateVector> vectors;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    DateVector vector;
    for (std::string* field : {&vector.iso, &vector.reckoning, &vector.sync, &vector.epoch, &vector.year,
                               &vector.period, &vector.day, &vector.weekday}) {
      std::getline(fields, *field, '\t');
    }
    if (vector.weekday.empty()) throw std::runtime_error("a short line in " VELKARO_DATE_VECTORS ": " + line);
    vectors.push_back(std::move(vector));
  }
  return vectors;
}

}  // namespace velkaro
