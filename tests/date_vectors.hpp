// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The known dates of tests/data/date-vectors.tsv, which every front end's
// tests are held to: the date library's, velkaro-cli's, the window's and the page's;
// and what the window and the page call a day's parts.
#pragma once

#include <algorithm>
#include <array>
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

// Each row of the data file `name` past its comments, its tab-separated fields into `fieldsOf(row)`.
template <typename Row, typename Fields>
std::vector<Row> LoadRows(const std::string& name, Fields fieldsOf) {
  const std::string path = VELKARO_TEST_DATA "/" + name;
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<Row> rows;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.front() == '#') continue;
    Row row;
    const auto fields = fieldsOf(row);
    if (static_cast<std::size_t>(std::ranges::count(line, '\t')) + 1 != fields.size())
      throw std::runtime_error("a line of another shape in " + path + ": " + line);
    std::istringstream text(line);
    for (std::string* field : fields) std::getline(text, *field, '\t');
    rows.push_back(std::move(row));
  }
  return rows;
}

inline std::vector<DateVector> LoadDateVectors() {
  return LoadRows<DateVector>("date-vectors.tsv", [](DateVector& v) {
    return std::array{&v.iso, &v.reckoning, &v.sync, &v.epoch, &v.year, &v.period, &v.day, &v.weekday};
  });
}

// What the window and the page call the parts of a day (tests/data/date-captions.tsv).
struct DateCaptions {
  std::string iso;
  std::string reckoning;
  std::string period;  // "Month", "Season", "Day of its own"
  std::string day;     // "Day", "Day of the season"; empty when the day has no number
};

inline std::vector<DateCaptions> LoadDateCaptions() {
  return LoadRows<DateCaptions>("date-captions.tsv", [](DateCaptions& c) {
    return std::array{&c.iso, &c.reckoning, &c.period, &c.day};
  });
}

}  // namespace velkaro
