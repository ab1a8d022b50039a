// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/settings.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "app/ini_file.hpp"
#include "io/output_file.hpp"
#include "words/text.hpp"

namespace velkaro {
namespace {

constexpr std::string_view kSection = "Settings";

// The file's bytes, as they are: the INI module decodes them line by line.
// Nothing when there is no file; an error when there is one that cannot be read.
Result<std::optional<std::string>> ReadText(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return std::optional<std::string>();
  const auto unreadable = [&](std::string reason) {
    return Error{Error::Action::kRead, path.toStdString(), std::move(reason)};
  };
  if (info.isDir()) return unreadable(std::strerror(EISDIR));
  QFile file(path);
  // Read whole, so without Qt's device buffer, whose code every start would otherwise reach.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return unreadable(file.errorString().toStdString());
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return unreadable(file.errorString().toStdString());
  return std::optional(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// What to start from while the file does not exist yet: its fallback, if that can be read.
std::optional<std::string> FallbackText(const SettingsLocation& location) {
  if (location.fallback.isEmpty()) return std::nullopt;
  const Result<std::optional<std::string>> text = ReadText(location.fallback);
  return text.ok() ? text.value() : std::nullopt;  // only a starting point: without it the defaults serve
}

bool ReadBool(const IniFile& ini, std::string_view key, bool fallback) {
  const auto value = IntegerOfText(ini.Read(kSection, key, ""));
  return value ? *value != 0 : fallback;
}

std::string Bool(bool value) { return value ? "1" : "0"; }

// Every key a save writes, in the order a new file lists them, with its text.
std::vector<KeyValue> SavedValues(const Settings& s) {
  std::vector<KeyValue> values = {{"DecimalNumber", std::to_string(s.DecimalNumber)}};
  for (const SwitchRow& row : kSwitches) values.push_back({row.settingsKey, Bool(s.Switches.*row.member)});
  values.push_back({"QuenyaNumber", std::string(Trim(s.QuenyaNumber))});
  values.push_back({"Base12", Bool(s.Base12)});
  values.push_back({"Diacritics", Bool(s.Diacritics)});
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (!row.settingsKey.empty()) values.push_back({row.settingsKey, Bool(s.Numerals.*row.member)});
  }
  values.push_back({"Late", Bool(s.Late)});
  values.push_back({kReckoningSettingsKey, std::string(RowOf(s.Dates.reckoning).key)});
  for (const DateConventionRow& row : kDateConventionRows)
    values.push_back({row.settingsKey, std::to_string(s.Dates.conventions.*row.member)});
  return values;
}

// The keys saved only once they differ from their defaults, at the end of SavedValues: a file without them
// reads, and is saved, as before they were.
// The numerals' options, Late, Reckoning and the two conventions.
constexpr std::size_t kOnceSetKeys = WindowOptionCount() + 1 + 1 + kDateConventionRows.size();

// The reckoning named by its key, or the default.
Reckoning ReadReckoning(const IniFile& ini, Reckoning fallback) {
  const std::string key = ini.Read(kSection, kReckoningSettingsKey, "");
  for (const ReckoningRow& row : kReckonings) {
    if (row.key == key) return row.reckoning;
  }
  return fallback;
}

// A convention's day, or its default where the file names no day it may be.
std::uint8_t ReadConventionDay(const IniFile& ini, const DateConventionRow& row) {
  const auto day = IntegerOfText(ini.Read(kSection, row.settingsKey, ""));
  for (const std::uint8_t choice : *row.days) {
    if (day == choice) return choice;
  }
  return row.days->front();
}

}  // namespace

SettingsLocation LocateSettings(const QString& programPath, bool programFolderWritable, const QString& configFolder) {
  const QFileInfo program(programPath);
  const QString suffix = program.suffix();
  const QString beside =
      suffix.isEmpty() ? programPath + ".ini" : programPath.left(programPath.size() - suffix.size()) + "ini";
  // A program the system installed (in /usr or /bin) never writes beside
  // itself, even run by root, who may write there.
  const QString folder = program.absolutePath();
  const bool installedBySystem = folder.startsWith("/usr/") || folder == "/bin" || folder == "/sbin";
  if (programFolderWritable && !installedBySystem) return {beside, {}};
  return {QDir(configFolder).filePath("velkaro/velkaro.ini"), beside};
}

SettingsLocation LocateSettings() {
  const QString program = QCoreApplication::applicationFilePath();
  return LocateSettings(program, QFileInfo(QFileInfo(program).absolutePath()).isWritable(),
                        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

Settings LoadSettings(const SettingsLocation& location) {
  IniFile ini;
  // An unreadable file reads as no file.
  if (const Result<std::optional<std::string>> text = ReadText(location.path); text.ok()) {
    if (std::optional<std::string> current = text.value() ? text.value() : FallbackText(location)) {
      ini = IniFile(std::move(*current));
    }
  }
  const Settings defaults;
  Settings s;
  s.DecimalNumber = IntegerOfText(ini.Read(kSection, "DecimalNumber", ""), defaults.DecimalNumber);
  for (const SwitchRow& row : kSwitches) {
    s.Switches.*row.member = ReadBool(ini, row.settingsKey, defaults.Switches.*row.member);
  }
  s.Diacritics = ReadBool(ini, "Diacritics", defaults.Diacritics);
  s.QuenyaNumber = ini.Read(kSection, "QuenyaNumber", defaults.QuenyaNumber);
  s.Base12 = ReadBool(ini, "Base12", defaults.Base12);
  s.ProgUrl = ini.Read(kSection, "progURL", kDefaultProgUrl);
  if (s.ProgUrl.find(kOldHostFragment) != std::string::npos) s.ProgUrl = kDefaultProgUrl;
  s.ProgEmail = ini.Read(kSection, "progEmail", kDefaultProgEmail);
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (!row.settingsKey.empty())
      s.Numerals.*row.member = ReadBool(ini, row.settingsKey, defaults.Numerals.*row.member);
  }
  s.Late = ReadBool(ini, "Late", defaults.Late);
  s.Dates.reckoning = ReadReckoning(ini, defaults.Dates.reckoning);
  for (const DateConventionRow& row : kDateConventionRows)
    s.Dates.conventions.*row.member = ReadConventionDay(ini, row);
  return s;
}

Result<bool> SaveSettings(const SettingsLocation& location, const Settings& s, const std::optional<Settings>& since) {
  IniFile ini;
  const Result<std::optional<std::string>> read = ReadText(location.path);
  // A file that cannot be read is not written: rewriting it would lose what it holds.
  if (!read.ok()) return Error{Error::Action::kWrite, location.path.toStdString(), read.error().reason};
  const bool fileExists = read.value().has_value();
  if (std::optional<std::string> current = fileExists ? read.value() : FallbackText(location)) {
    ini = IniFile(std::move(*current));
  }
  const std::vector<KeyValue> values = SavedValues(s);
  const std::vector<KeyValue> before = since ? SavedValues(*since) : std::vector<KeyValue>();
  // The keys saved once set, last: a file that lacks one lacks nothing while it has its default value.
  const std::vector<KeyValue> defaults = SavedValues(Settings{});
  const std::size_t firstOnceSetKey = values.size() - kOnceSetKeys;
  std::vector<KeyValue> changed;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const bool missing = !fileExists || !ini.Find(kSection, values[i].key);
    if (missing && i >= firstOnceSetKey) {
      if (values[i].value != defaults[i].value) changed.push_back(values[i]);
    } else if (missing || before.empty() || values[i].value != before[i].value) {
      changed.push_back(values[i]);
    }
  }
  if (changed.empty()) return false;
  ini.Write(kSection, changed);

  const QString folder = QFileInfo(OutputTarget(location.path)).absolutePath();
  if (!QDir().mkpath(folder)) return Error{Error::Action::kCreateFolder, folder.toStdString(), {}};
  const std::string& text = ini.Text();
  const Result<void> written =
      WriteOutputFile(location.path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  if (!written.ok()) return written.error();
  return true;
}

std::int32_t SavedNumber(std::string_view fieldText) { return IntegerOfText(Trim(fieldText), 1); }

}  // namespace velkaro
