// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/settings.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "words/text.hpp"

namespace velkaro {
namespace {

// Each test gets its own QTemporaryDir, so no file, link or permission change made by one test is
// seen by another. Path() is the one settings file inside it, and the helpers below read and write
// raw bytes so that tests can check the exact text a save leaves.
class SettingsFile : public testing::Test {
 protected:
  QString Path() const { return dir_.filePath("velkaro.ini"); }
  // The second member is the fallback path. It is left empty here, and only the per-user test at
  // the end fills it in.
  SettingsLocation Location() const { return {Path(), {}}; }

  // Replaces the whole file with the given bytes, creating it if needed. The ASSERT stops only
  // this helper, not the calling test.
  void Put(const QString& path, const QByteArray& bytes) const {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void Put(const QByteArray& bytes) const { Put(Path(), bytes); }

  // A file that cannot be opened reads as an empty array, so a missing file and an empty one look
  // the same to the checks.
  QByteArray Get(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QByteArray Get() const { return Get(Path()); }

  // Gives every saved key a value that differs from the default. kSwitchSets - 1 has every switch
  // bit set, so all six switch keys come out as 1. A save of this value therefore has to write
  // each key.
  Settings Changed() const {
    Settings s;
    s.DecimalNumber = -25;
    s.Switches = OptionsFromBits(kSwitchSets - 1);
    s.Diacritics = false;
    s.QuenyaNumber = "attamencë tuxa";
    s.Base12 = false;
    return s;
  }

  // Removed with everything in it when the fixture is destroyed.
  QTemporaryDir dir_;
};

// Loading must not create the file: the last check shows that the defaults come from the code
// alone.
TEST_F(SettingsFile, NoFileGivesTheDefaults) {
  const Settings s = LoadSettings(Location());
  EXPECT_EQ(s, Settings());
  EXPECT_EQ(s.DecimalNumber, 1);
  EXPECT_TRUE(s.Base12);
  EXPECT_TRUE(s.Diacritics);
  EXPECT_EQ(s.QuenyaNumber, "minë");
  EXPECT_FALSE(QFile::exists(Path()));
}

// Shows the fixed key order of a fresh file: the number, the six switches, the words, Base12, then
// Diacritics. Booleans are written as 1 and 0. The second save checks that defaults overwrite a
// changed file just as fully.
TEST_F(SettingsFile, EveryKeyComesBack) {
  ASSERT_TRUE(SaveSettings(Location(), Changed()).ok());
  EXPECT_EQ(LoadSettings(Location()), Changed());
  EXPECT_EQ(Get(),
            "[Settings]\nDecimalNumber=-25\nShort34=1\nToldo=1\nQuaine=1\nYunque=1\nAr=1\nHiFirst=1\n"
            "QuenyaNumber=attamencë tuxa\nBase12=0\nDiacritics=0\n");
  ASSERT_TRUE(SaveSettings(Location(), Settings()).ok());
  EXPECT_EQ(LoadSettings(Location()), Settings());
}

TEST_F(SettingsFile, ReadsValuesAsIntegersOrDefaults) {
  // Each value is read as an integer, and any non-zero integer means true. "0x0" and "$0" are
  // hexadecimal zeros. "yes" and an empty value are not integers, so they keep the default of
  // true. Key and section names match in any case, spaces around '=' are ignored, and surrounding
  // quotes are dropped.
  const struct {
    const char* line;
    bool base12;
  } cases[] = {{"Base12=0", false},  {"Base12=0x0", false}, {"Base12=yes", true},  {"Base12=2", true},
               {"Base12=$0", false}, {"Base12=", true},     {"base12 = 0", false}, {"BASE12=\"0\"", false}};
  for (const auto& c : cases) {
    Put(QByteArray("[Settings]\n") + c.line + "\n");
    EXPECT_EQ(LoadSettings(Location()).Base12, c.base12) << c.line;
  }
  // DecimalNumber appears twice and the first one wins: -25 rather than 7. The padded value is
  // trimmed, and the lower-case key and mixed-case section still match.
  Put("[sEtTiNgS]\nDecimalNumber=-25\nDiacritics=0\nDecimalNumber=7\nquenyanumber=  nertë  \n");
  const Settings s = LoadSettings(Location());
  EXPECT_EQ(s.DecimalNumber, -25);
  EXPECT_FALSE(s.Diacritics);
  EXPECT_EQ(s.QuenyaNumber, "nertë");
}

TEST_F(SettingsFile, AddressesAreReadButNeverWritten) {
  // Both keys are read into Settings, but a save never writes them back. The file's lines stay as
  // they were even after ProgUrl is changed in memory.
  Put("[Settings]\nprogURL=https://example.com/mine\nprogEmail=me@example.com\n");
  Settings s = LoadSettings(Location());
  EXPECT_EQ(s.ProgUrl, "https://example.com/mine");
  EXPECT_EQ(s.ProgEmail, "me@example.com");
  s.ProgUrl = "https://elsewhere.example.com/";
  ASSERT_TRUE(SaveSettings(Location(), s).ok());
  EXPECT_TRUE(Get().startsWith("[Settings]\nprogURL=https://example.com/mine\nprogEmail=me@example.com\n"));
  // This URL is not taken from the file: LoadSettings gives kDefaultProgUrl for it instead.
  Put("[Settings]\nprogURL=http://velkaro.example.net/quenya\n");
  EXPECT_EQ(LoadSettings(Location()).ProgUrl, kDefaultProgUrl);
}

TEST_F(SettingsFile, SavingKeepsForeignContentByteForByte) {
  // CRLF endings, a comment, blank lines, another section, an unknown key with its spacing, and a
  // second Toldo in a later section. The save must change only the [Settings] lines.
  const QByteArray before =
      "; Velkaro\r\n\r\n[Window]\r\nLeft=10\r\n\r\n[Settings]\r\nprogURL=https://example.com/\r\n"
      "Unknown = keep me \r\nToldo=0\r\n\r\n[Zzz]\r\nToldo=0\r\n";
  Put(before);
  ASSERT_TRUE(SaveSettings(Location(), Changed()).ok());
  // Toldo is rewritten in place and keeps its CRLF. The missing keys are added after the section's
  // last key and before its blank line. [Zzz]'s Toldo=0 is left alone.
  EXPECT_EQ(Get(),
            "; Velkaro\r\n\r\n[Window]\r\nLeft=10\r\n\r\n[Settings]\r\nprogURL=https://example.com/\r\n"
            "Unknown = keep me \r\nToldo=1\r\nDecimalNumber=-25\r\nShort34=1\r\nQuaine=1\r\nYunque=1\r\nAr=1\r\n"
            "HiFirst=1\r\nQuenyaNumber=attamencë tuxa\r\nBase12=0\r\nDiacritics=0\r\n\r\n[Zzz]\r\nToldo=0\r\n");
}

TEST_F(SettingsFile, AWindowsFileLoadsAsWindows1252) {
  // A single-byte file that is not UTF-8 is read as Windows-1252. The same value then has to come
  // back after a save.
  Put("; Zahlw\xf6rter\r\n[Settings]\r\nQuenyaNumber=min\xeb\r\n");
  EXPECT_EQ(LoadSettings(Location()).QuenyaNumber, "minë");
  ASSERT_TRUE(SaveSettings(Location(), LoadSettings(Location())).ok());
  EXPECT_EQ(LoadSettings(Location()).QuenyaNumber, "minë");
  EXPECT_TRUE(Get().startsWith("; Zahlw\xf6rter\r\n"));  // a line the save does not change stays as it was
  // The value line the save writes is UTF-8, while the untouched comment line keeps its single
  // byte. The file then mixes both encodings, and it must still reload to the same words.
  EXPECT_TRUE(Get().contains("QuenyaNumber=min\xc3\xab\r\n"));
}

TEST_F(SettingsFile, WordsComeBackExactlyOverRestarts) {
  // Repeats the phrase past 6000 bytes, and Trim drops the trailing space so the stored words end
  // on a letter.
  const std::string long_words = [] {
    std::string words;
    while (words.size() < 6000) words += "attamencë tuxa nertë ";
    return std::string(Trim(words));
  }();
  // A stray Windows-1252 byte elsewhere, a byte-order mark, quotes: none may change the words.
  for (const QByteArray& start : {QByteArray("; caf\xe9\n"), QByteArray("\xEF\xBB\xBF"), QByteArray()}) {
    for (const std::string& words : {std::string("\"atta\" tuxa \"nertë\""), long_words}) {
      Put(start);
      Settings s;
      s.QuenyaNumber = words;
      // Three save-and-load cycles. Any change a round trip made would pile up and show in a later
      // one.
      for (int restart = 0; restart < 3; ++restart) {
        ASSERT_TRUE(SaveSettings(Location(), s).ok());
        s = LoadSettings(Location());
        EXPECT_EQ(s.QuenyaNumber, words) << start.toStdString();
      }
      EXPECT_TRUE(Get().startsWith(start));
      // The save must find the existing [Settings] section (or, after the start bytes, create one
      // only once), never adding a second section on the next save.
      EXPECT_EQ(Get().count("[Settings]"), 1);
    }
  }
}

TEST_F(SettingsFile, AFailedSaveLeavesEverythingAsItWas) {
  // A directory at the settings path makes the write fail whatever the process's permissions are.
  ASSERT_TRUE(QDir().mkpath(Path()));  // the settings path is a directory
  const Result<bool> saved = SaveSettings(Location(), Changed());
  ASSERT_FALSE(saved.ok()) << "saved into a directory";
  EXPECT_EQ(saved.error().path, Path().toStdString());
  EXPECT_FALSE(saved.error().reason.empty());
  EXPECT_TRUE(QFileInfo(Path()).isDir());
  // The only entry is the directory itself, so a failed save leaves no temporary or partial file
  // behind.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"velkaro.ini"});
  EXPECT_EQ(LoadSettings(Location()), Settings());
}

TEST_F(SettingsFile, AFolderWithoutWritePermissionIsReported) {
  // Permission bits do not stop root, so the failure this test needs would not happen.
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  Put("[Settings]\nToldo=1\n");
  // Read and search only: the existing file stays readable, but nothing can be created or renamed
  // in the folder.
  ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  EXPECT_FALSE(SaveSettings(Location(), Changed()).ok());
  // Write permission is given back so that the temporary directory can be removed at the end.
  QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(Get(), "[Settings]\nToldo=1\n");
}

TEST_F(SettingsFile, KeepsPermissionsAndSymbolicLinks) {
  const QString target = dir_.filePath("real.ini");
  Put(target, "[Settings]\n; mine\n");
  // Owner read and write only, so that any replacement file would show up through its different
  // mode.
  ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::link(target, Path()));
  // The save goes through the link. The link must stay a link, the target keeps its mode, and its
  // comment line survives.
  ASSERT_TRUE(SaveSettings(Location(), Changed()).ok());
  EXPECT_TRUE(QFileInfo(Path()).isSymLink());
  EXPECT_EQ(QFileInfo(target).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(LoadSettings(Location()), Changed());
  EXPECT_TRUE(Get(target).startsWith("[Settings]\n; mine\n"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            (QStringList{"real.ini", "velkaro.ini"}));  // no temporary file left behind
}

TEST_F(SettingsFile, DanglingLinkReadsAsNoFile) {
  // The link points into a folder that does not exist.
  ASSERT_TRUE(QFile::link(dir_.filePath("nowhere/x.ini"), Path()));
  EXPECT_EQ(LoadSettings(Location()), Settings());
}

// The link is kept and its target written, in the folder the target names.
TEST_F(SettingsFile, ASaveThroughADanglingLinkMakesTheTargetsFolder) {
  const QString target = dir_.filePath("elsewhere/deeper/real.ini");
  // Neither elsewhere/ nor deeper/ exists yet, so the save has to create both folders before it
  // can write the target.
  ASSERT_TRUE(QFile::link(target, Path()));
  const Result<bool> saved = SaveSettings(Location(), Changed());
  ASSERT_TRUE(saved.ok()) << saved.error().path << ": " << saved.error().reason;
  EXPECT_TRUE(QFileInfo(Path()).isSymLink());
  EXPECT_EQ(QFileInfo(Path()).symLinkTarget(), target);
  EXPECT_TRUE(QFileInfo(target).isFile());
  EXPECT_EQ(LoadSettings(Location()), Changed());
}

TEST_F(SettingsFile, HostileFilesGiveDefaultsAndSurviveASave) {
  // Fixed seed, so the 64 KiB of random bytes are the same on each run.
  std::mt19937 random(7);
  QByteArray garbage(1 << 16, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  // 100 MiB of 'x' with a newline at every hundredth byte, giving lines of 99 characters.
  QByteArray huge(100 << 20, 'x');
  for (int i = 99; i < huge.size(); i += 100) huge[i] = '\n';
  // NUL bytes mean [Settings] does not begin a line, and Toldo must not be read. The other cases
  // are a whole file of '=', invalid bytes in a value, and a megabyte of empty lines.
  const QByteArray cases[] = {
      garbage,
      QByteArray("\0\0\0[Settings]\0Toldo=1\0", 22),
      huge,
      QByteArray(10 << 20, '='),
      QByteArray("[Settings]\nQuenyaNumber=\xff\xfe\xc3\n"),
      QByteArray(1 << 20, '\n'),
  };
  for (const QByteArray& bytes : cases) {
    Put(bytes);
    const Settings loaded = LoadSettings(Location());
    EXPECT_EQ(loaded.DecimalNumber, 1);
    EXPECT_EQ(loaded.Switches.Toldo, false);
    ASSERT_TRUE(SaveSettings(Location(), Changed()).ok());
    EXPECT_EQ(LoadSettings(Location()), Changed());
    // Only input that is valid UTF-8 is expected to survive the save as a prefix, even at 100 MiB.
    // The other cases only need to load and save.
    if (IsValidUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
      EXPECT_TRUE(Get().startsWith(bytes)) << "foreign content lost";
    }
  }
}

// Each switch alone, so that one saved under another's key shows.
TEST_F(SettingsFile, EachSwitchIsSavedUnderItsOwnKeyAndComesBackAlone) {
  // The key is written from kSwitches[row].settingsKey and the flag through its pointer to member.
  // A row whose key and member disagree would then show up as a wrong '1' in the text.
  for (std::size_t row = 0; row < kSwitches.size(); ++row) {
    SCOPED_TRACE(std::string(kSwitches[row].settingsKey));
    // Each row starts without a file, so the expected text is a whole fresh file.
    QFile::remove(Path());
    Settings s;
    s.Switches.*kSwitches[row].member = true;
    ASSERT_TRUE(SaveSettings(Location(), s).ok());
    std::string expected = "[Settings]\nDecimalNumber=1\n";
    for (std::size_t key = 0; key < kSwitches.size(); ++key) {
      expected += std::string(kSwitches[key].settingsKey) + (key == row ? "=1\n" : "=0\n");
    }
    expected += "QuenyaNumber=minë\nBase12=1\nDiacritics=1\n";
    EXPECT_EQ(Get().toStdString(), expected);
    EXPECT_EQ(LoadSettings(Location()), s);
  }
}

// Another window, or an editor, changed other keys since this one loaded.
TEST_F(SettingsFile, ASaveWritesOnlyWhatChangedSinceItsLoad) {
  // The file as this window loaded it: DecimalNumber 5 and every switch off.
  Put("; mine\n[Settings]\nDecimalNumber=5\nShort34=0\nToldo=0\nQuaine=0\nYunque=0\nAr=0\nHiFirst=0\n"
      "QuenyaNumber=minë\nBase12=1\nDiacritics=1\n");
  const Settings loaded = LoadSettings(Location());
  // Another writer has since changed DecimalNumber to 2023 and set Toldo.
  Put("; mine\n[Settings]\nDecimalNumber=2023\nShort34=0\nToldo=1\nQuaine=0\nYunque=0\nAr=0\nHiFirst=0\n"
      "QuenyaNumber=minë\nBase12=1\nDiacritics=1\n");
  Settings shown = loaded;
  shown.Base12 = false;
  // Only Base12 differs between shown and loaded, so only Base12 is written. The other writer's
  // 2023 and Toldo=1 are kept, and value() is true because the file changed.
  EXPECT_TRUE(SaveSettings(Location(), shown, loaded).value());
  EXPECT_EQ(Get(),
            "; mine\n[Settings]\nDecimalNumber=2023\nShort34=0\nToldo=1\nQuaine=0\nYunque=0\nAr=0\nHiFirst=0\n"
            "QuenyaNumber=minë\nBase12=0\nDiacritics=1\n");
}

TEST_F(SettingsFile, ASaveWithNothingChangedLeavesTheFileAlone) {
  const QByteArray text =
      "[Settings]\nDecimalNumber=007\nShort34=0\nToldo=0\nQuaine=0\nYunque=0\nAr=0\n"
      "HiFirst=0\nQuenyaNumber=minë\nBase12=1\nDiacritics=1\n";
  Put(text);
  const Settings loaded = LoadSettings(Location());
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(Path()).constData(), &before), 0);
  // false means nothing was written. A save that compared against the file's text rather than the
  // loaded values would rewrite the number.
  EXPECT_FALSE(SaveSettings(Location(), loaded, loaded).value());
  EXPECT_EQ(Get(), text);  // "007" too: unchanged values are not rewritten
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(Path()).constData(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);  // not even replaced by a copy
}

// A key the file lacks counts as changed; so a first save writes every key.
TEST_F(SettingsFile, ASaveAddsTheKeysTheFileLacks) {
  // Only Toldo is in the file, so the other nine keys count as changed even though shown and
  // loaded are equal.
  Put("[Settings]\nToldo=1\n");
  const Settings loaded = LoadSettings(Location());
  EXPECT_TRUE(SaveSettings(Location(), loaded, loaded).value());
  // The nine missing keys are added after Toldo, in their usual order, with Toldo skipped.
  EXPECT_EQ(Get(),
            "[Settings]\nToldo=1\nDecimalNumber=1\nShort34=0\nQuaine=0\nYunque=0\nAr=0\nHiFirst=0\n"
            "QuenyaNumber=minë\nBase12=1\nDiacritics=1\n");
  QFile::remove(Path());
  // With no file every key is missing, so all ten are written, with Toldo in its usual place.
  EXPECT_TRUE(SaveSettings(Location(), loaded, loaded).value());
  EXPECT_EQ(Get(),
            "[Settings]\nDecimalNumber=1\nShort34=0\nToldo=1\nQuaine=0\nYunque=0\nAr=0\nHiFirst=0\n"
            "QuenyaNumber=minë\nBase12=1\nDiacritics=1\n");
}

// The numerals' options come after the ten keys, each under its own key,
// and only once one is set: a file without them is saved as before.
TEST_F(SettingsFile, EachNumeralsOptionIsSavedAfterTheOthersOnceSetAndComesBackAlone) {
  // The text a save of default Settings writes. The tests below expect each extra key to come
  // after this.
  const std::string tenKeys =
      "[Settings]\nDecimalNumber=1\nShort34=0\nToldo=0\nQuaine=0\nYunque=0\nAr=0\nHiFirst=0\n"
      "QuenyaNumber=minë\nBase12=1\nDiacritics=1\n";
  for (const NumeralOptionRow& row : kNumeralOptions) {
    // Rows with an empty key have no saved setting, like the sign checked in the next test.
    if (row.settingsKey.empty()) continue;
    SCOPED_TRACE(std::string(row.settingsKey));
    QFile::remove(Path());
    Settings s;
    s.Numerals.*row.member = true;
    ASSERT_TRUE(SaveSettings(Location(), s).ok());
    EXPECT_EQ(Get().toStdString(), tenKeys + std::string(row.settingsKey) + "=1\n");
    EXPECT_EQ(LoadSettings(Location()), s);
    // Turned off again, the key stays and says so.
    const Settings set = s;
    // Saving against set as the loaded state makes the key count as changed, so it is written as 0
    // rather than dropped. Loading that file then gives the defaults.
    s.Numerals.*row.member = false;
    ASSERT_TRUE(SaveSettings(Location(), s, set).ok());
    EXPECT_EQ(Get().toStdString(), tenKeys + std::string(row.settingsKey) + "=0\n");
    EXPECT_EQ(LoadSettings(Location()), Settings());
  }
}

TEST_F(SettingsFile, AFileWithoutTheNumeralsOptionsReadsAsBefore) {
  // A file with none of the numerals keys gives a default NumeralConventions.
  Put("[Settings]\nDiacritics=0\n");
  const Settings loaded = LoadSettings(Location());
  EXPECT_EQ(loaded.Numerals, NumeralConventions());
  // These three keys set ring, lines and highestFirst.
  Put("[Settings]\nUnitsRing=1\nMarkLines=1\nNumeralsHighestFirst=1\n");
  const NumeralConventions all = LoadSettings(Location()).Numerals;
  EXPECT_TRUE(all.ring && all.lines && all.highestFirst);
  EXPECT_FALSE(all.sign);  // the sign is no setting of the window
}

// The Dates window's reckoning and conventions: after the others, each only once it differs from its default.
TEST_F(SettingsFile, EachDateChoiceIsSavedOnceSetAndComesBackAlone) {
  const std::string tenKeys =
      "[Settings]\nDecimalNumber=1\nShort34=0\nToldo=0\nQuaine=0\nYunque=0\nAr=0\nHiFirst=0\n"
      "QuenyaNumber=minë\nBase12=1\nDiacritics=1\n";
  // One case for each reckoning other than the default, and one for each date convention set to
  // the second entry of its allowed days. Each line is written alone, which requires that entry to
  // differ from the default.
  std::vector<std::pair<DateChoices, std::string>> cases;
  for (const ReckoningRow& row : kReckonings) {
    if (row.reckoning == DateChoices().reckoning) continue;
    cases.push_back({{row.reckoning, {}}, "Reckoning=" + std::string(row.key)});
  }
  for (const DateConventionRow& row : kDateConventionRows) {
    DateChoices choices;
    choices.conventions.*row.member = (*row.days)[1];
    cases.push_back({choices, std::string(row.settingsKey) + "=" + std::to_string((*row.days)[1])});
  }
  // Exactly one reckoning equals the default. Without that, a case would be skipped or missing
  // here.
  ASSERT_EQ(cases.size(), kReckonings.size() - 1 + kDateConventionRows.size());
  for (const auto& [choices, line] : cases) {
    SCOPED_TRACE(line);
    QFile::remove(Path());
    Settings s;
    s.Dates = choices;
    ASSERT_TRUE(SaveSettings(Location(), s).ok());
    EXPECT_EQ(Get().toStdString(), tenKeys + line + "\n");
    EXPECT_EQ(LoadSettings(Location()), s);
    // Set back, the key stays and names the default.
    const Settings set = s;
    s.Dates = DateChoices();
    ASSERT_TRUE(SaveSettings(Location(), s, set).ok());
    EXPECT_EQ(LoadSettings(Location()), Settings());
    // The key stays after being set back to the default, so the file is not just the ten keys plus
    // the earlier line.
    EXPECT_NE(Get().toStdString(), tenKeys + line + "\n");
  }
  // Neither a reckoning nor a day the conventions may be reads as the default.
  Put("[Settings]\nReckoning=Kings\nYestareInDecember=22\nImladrisEpochInMarch=-27\n");
  EXPECT_EQ(LoadSettings(Location()).Dates, DateChoices());
}

// Lowers the largest file this process may write, for the life of the value;
// a write past it fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // Keeps the old limit for the destructor. It ignores SIGXFSZ before lowering the soft limit,
  // because otherwise the first write past the limit would end the process. The hard limit is left
  // as it was.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit lower{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lower);
  }
  // Restores the limit first and the signal's default action second, so no write made between the
  // two can raise the signal under the lowered limit.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, SIG_DFL);
  }
  // Copying would restore the limit twice.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
};

// A file small enough to wait in a device buffer would be written only at the
// commit, which then reported success with the file cut short.
TEST_F(SettingsFile, AWriteThatFailsAtTheEndIsReportedWithItsReasonAndKeepsTheFile) {
  // The original file is small enough to stay within the limit when it is reread below.
  Put("[Settings]\nToldo=1\n");
  Settings s = Changed();
  // A 2000-byte value is past the 1000-byte limit, so the write itself fails. The error has to
  // carry kWrite, the settings path, and the system's text for EFBIG.
  s.QuenyaNumber = std::string(2000, 'a');
  {
    const FileSizeLimit limit(1000);
    const Result<bool> saved = SaveSettings(Location(), s);
    ASSERT_FALSE(saved.ok()) << "a write that failed was reported as a save";
    EXPECT_EQ(saved.error(), (Error{Error::Action::kWrite, Path().toStdString(), std::strerror(EFBIG)}));
  }
  // The limit has been lifted by now. The file still holds its old text, and no temporary file is
  // left next to it.
  EXPECT_EQ(Get(), "[Settings]\nToldo=1\n");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"velkaro.ini"});
}

// The peak resident memory of this process since the last reset, in KiB; -1 where Linux keeps none.
long PeakKib() {
  // Skips the six-character "VmHWM:" label and takes the first field after the spaces, the number
  // before the unit. toLong gives 0 if that field is not a number.
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return -1;
}

// Succeeds only if the file opens and exactly one byte is written.
bool ResetPeak() {
  QFile clear("/proc/self/clear_refs");
  return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A Windows-1252 value once took a 48 MiB buffer, zero-filled, whatever its length.
TEST_F(SettingsFile, AWindows1252ValueCostsMemoryByItsLength) {
  // A 150-byte value whose two single bytes force the Windows-1252 reading of the whole file.
  Put("[Settings]\nQuenyaNumber=atta \xe9\xe9 " + QByteArray(150, 'x') + "\n");
  const long before = PeakKib();
  // before is read only to see whether the peak is kept at all. The measurement starts from the
  // reset value in start.
  if (before < 0 || !ResetPeak()) GTEST_SKIP() << "no resettable peak memory here";
  const long start = PeakKib();
  const Settings s = LoadSettings(Location());
  EXPECT_LT(PeakKib() - start, 4096) << "KiB";
  EXPECT_TRUE(s.QuenyaNumber.starts_with("atta éé x"));
}

// A writable folder puts the file beside the program, with its extension replaced by .ini.
// numbers.exe becomes numbers.ini, while the dot in v.d is kept because it belongs to the folder.
// A read-only folder gives the per-user path, with the program's neighbour as the fallback.
TEST(LocateSettings, BesideAWritableProgramElsePerUser) {
  EXPECT_EQ(LocateSettings("/opt/v/velkaro", true, "/home/u/.config").path, "/opt/v/velkaro.ini");
  EXPECT_EQ(LocateSettings("/opt/v/numbers.exe", true, "/home/u/.config").path, "/opt/v/numbers.ini");
  EXPECT_EQ(LocateSettings("/opt/v.d/velkaro", true, "/c").path, "/opt/v.d/velkaro.ini");
  const SettingsLocation installed = LocateSettings("/usr/local/bin/velkaro", false, "/home/u/.config");
  EXPECT_EQ(installed.path, "/home/u/.config/velkaro/velkaro.ini");
  EXPECT_EQ(installed.fallback, "/usr/local/bin/velkaro.ini");
  // Root may write to /usr/bin, but a packaged program must not leave files there.
  for (const char* system : {"/usr/bin/velkaro", "/usr/local/bin/velkaro", "/bin/velkaro"}) {
    // Even when writable, these system folders get the per-user path.
    EXPECT_EQ(LocateSettings(system, true, "/root/.config").path, "/root/.config/velkaro/velkaro.ini") << system;
  }
}

TEST_F(SettingsFile, APerUserFileStartsFromTheOneBesideTheProgram) {
  // The per-user file and its folder do not exist yet. Path(), beside the program, is the
  // fallback.
  const SettingsLocation location{dir_.filePath("config/velkaro/velkaro.ini"), Path()};
  Put("[Settings]\nToldo=1\nprogURL=https://example.com/\n");
  EXPECT_TRUE(LoadSettings(location).Switches.Toldo);
  Settings s = LoadSettings(location);
  s.Switches.Ar = true;
  // The save writes the per-user file, starting from the fallback's text and creating
  // config/velkaro. The fallback's bytes stay as they were.
  ASSERT_TRUE(SaveSettings(location, s).ok());  // creates the folder
  EXPECT_EQ(Get(), "[Settings]\nToldo=1\nprogURL=https://example.com/\n");
  EXPECT_TRUE(Get(location.path).startsWith("[Settings]\nToldo=1\nprogURL=https://example.com/\n"));
  // From here on the per-user file wins, so this change to the fallback is not read.
  Put("[Settings]\nToldo=0\n");
  EXPECT_TRUE(LoadSettings(location).Switches.Ar);  // once it exists, the per-user file rules
  EXPECT_TRUE(LoadSettings(location).Switches.Toldo);
}

TEST(SavedNumber, IsTheFieldsIntegerOrOne) {
  // Surrounding spaces are trimmed, a sign is kept, and $ marks hexadecimal, so $1F is 31.
  // Anything that is not an integer, including an empty field, gives 1.
  EXPECT_EQ(SavedNumber(" 42 "), 42);
  EXPECT_EQ(SavedNumber("-25"), -25);
  EXPECT_EQ(SavedNumber("$1F"), 31);
  EXPECT_EQ(SavedNumber("abc"), 1);
  EXPECT_EQ(SavedNumber(""), 1);
}

}  // namespace
}  // namespace velkaro
