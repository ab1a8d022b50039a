// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's state between runs, kept in an INI file.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/date_choices.hpp"
#include "glyphs/numerals_conventions.hpp"
#include "io/error.hpp"
#include "words/switches.hpp"

namespace velkaro {

// Where the link icons lead until the settings file says otherwise.
inline constexpr std::string_view kDefaultProgUrl = "https://velkaro.example.org/";
inline constexpr std::string_view kDefaultProgEmail = "velkaro@example.org";
// Addresses on the project's former host are replaced by the default.
inline constexpr std::string_view kOldHostFragment = "velkaro.example.net";

struct Settings {
  std::int32_t DecimalNumber = 1;
  SpellOptions Switches;  // saved under kSwitches' keys
  bool Diacritics = true;
  std::string QuenyaNumber = "minë";
  bool Base12 = true;
  std::string ProgUrl{kDefaultProgUrl};
  std::string ProgEmail{kDefaultProgEmail};
  // Saved under kNumeralOptions' keys, after the others, and only once one
  // differs from its default: a file without them reads, and is saved, as
  // before. Whether there are marks at all is Diacritics.
  NumeralConventions Numerals;
  bool Late = false;  // the late (1960s) words; saved under "Late", and only once set as the numerals' keys
  // The Dates window's reckoning and conventions: saved last, each only once set, as the numerals' keys.
  DateChoices Dates;
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The file that is written, and the one read in its place while it does not exist yet.
struct SettingsLocation {
  QString path;
  QString fallback;
};

// Beside the program (its extension replaced by ".ini") where the program's
// folder is writable and not one of the system's (/usr/..., /bin, /sbin);
// otherwise velkaro/velkaro.ini in the user's configuration folder,
// starting from the file beside the program.
SettingsLocation LocateSettings(const QString& programPath, bool programFolderWritable, const QString& configFolder);

// The same for the running program.
SettingsLocation LocateSettings();

// Never fails: what cannot be read gives the defaults.
Settings LoadSettings(const SettingsLocation& location);

// Writes the keys (never the two addresses) whose values differ from `since`,
// the settings as loaded or last saved, and every key the file lacks; without
// `since`, every key. All else the file holds is kept, so another window's or
// an editor's change to other keys survives. The file is replaced in one step
// or not at all. Gives whether it was written (when nothing changed and no key
// is missing, it is left alone), or why it could not be.
Result<bool> SaveSettings(const SettingsLocation& location, const Settings& settings,
                          const std::optional<Settings>& since = std::nullopt);

// The number field's text as it is saved: its integer, 1 when it has none.
std::int32_t SavedNumber(std::string_view fieldText);

}  // namespace velkaro
