// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The known dates of tests/data/date-vectors.tsv, which every front end's
// tests are held to: the date library's, velkaro-cli's, the window's and the page's;
// and what the window and the page call a day's parts.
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
  std::ifstream file(VELKARO_TEST_DATA "/date-vectors.tsv");
  if (!file) throw std::runtime_error("cannot read " VELKARO_TEST_DATA "/date-vectors.tsv");
  std::vector<DateVector> vectors;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    DateVector vector;
    for (std::string* field : {&vector.iso, &vector.reckoning, &vector.sync, &vector.epoch, &vector.year,
                               &vector.period, &vector.day, &vector.weekday}) {
      std::getline(fields, *field, '\t');
    }
    if (vector.weekday.empty()) throw std::runtime_error("a short line in the known dates: " + line);
    vectors.push_back(std::move(vector));
  }
  return vectors;
}

// What the window and the page call the parts of a day (tests/data/date-captions.tsv).
struct DateCaptions {
  std::string iso;
  std::string reckoning;
  std::string period;  // "Month", "Season", "Day of its own"
  std::string day;     // "Day", "Day of the season"; empty when the day has no number
};

inline std::vector<DateCaptions> LoadDateCaptions() {
  std::ifstream file(VELKARO_TEST_DATA "/date-captions.tsv");
  if (!file) throw std::runtime_error("cannot read " VELKARO_TEST_DATA "/date-captions.tsv");
  std::vector<DateCaptions> rows;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    DateCaptions row;
    for (std::string* field : {&row.iso, &row.reckoning, &row.period, &row.day}) std::getline(fields, *field, '\t');
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace velkaro
