// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/commands.hpp"

#include <dlfcn.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <functional>
#include <string>

#include "cli/calendar_layout.hpp"
#include "cli/date_command.hpp"
#include "cli/json.hpp"
#include "cli/word_command.hpp"
#include "glyphs/numerals_reader.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"
#include "words/late_numbers.hpp"
#include "words/reader.hpp"
#include "words/text.hpp"

namespace velkaro::cli {
namespace {

// The number as it was given, sign included, into `at`; returns the end.
char* PutNumber(std::int64_t number, char* at) {
  // A negative number gets its '-' first, then the decimal digits of its magnitude; WriteDigits
  // returns how many it wrote, so the pointer returned is one past the last character and the
  // caller's room must hold a sign and kMaxDigits digits.
  if (number < 0) *at++ = '-';
  return at + WriteDigits(Magnitude(number), OutputBase::Decimal, at);
}

std::string NumberAsGiven(std::int64_t number) {
  // Room for a sign and the most digits, cut back to what PutNumber wrote: -42 leaves "-42", three
  // characters.
  std::string shown(kMaxDigits + 1, ' ');
  shown.resize(static_cast<std::size_t>(PutNumber(number, shown.data()) - shown.data()));
  return shown;
}

// A line of numerals text: its number, which may pass 2^63 - 1, or what is wrong with it.
void ReadNumeralsLine(std::string_view text, std::size_t line, const NumeralsReadingHints& hints, bool json,
                      OutputStream& out, InvalidInputs& invalids) {
  const Result<NumeralsReading> read = ReadNumerals(text, hints);
  if (!read.ok()) {
    // Each faulty line is reported with its line number and still gives one output line, a JSON
    // invalid entry or "not a number", so the output keeps in step with the input.
    invalids.Report("invalid numerals (" + NumeralsFaultMessage(read.error()) + ")", text, line);
    if (json) return AppendInvalidJson(out, text);
    return out.AppendLine("not a number");
  }
  const NumeralsReading& reading = read.value();
  // The magnitude is unsigned and printed apart from the sign, so a reading past 2^63 - 1 still
  // comes out whole, and a negative reading of 5 gives "-5".
  const std::string number = (reading.negative ? "-" : "") + std::to_string(reading.magnitude);
  // Numerals that read at all carry no errors, so the JSON line's error count is always the
  // literal 0.
  out.AppendLine(json ? std::string(kJsonN) + number + std::string(kJsonErrors) + "0}" : number);
}

// The module sits beside the program in the build folder and in its own
// folder under lib when installed; no other place is searched, so that no
// library from elsewhere is ever run.
PictureRunner LoadPictureModule() {
  std::error_code unknown;
  // The error_code form reports a failure in `unknown` instead of throwing, so it can be turned
  // into the WorkError below.
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", unknown);
  // Without it the places would be relative to the current folder, where anyone may put a library.
  if (unknown) throw WorkError{"cannot load the picture module: cannot find the program's own folder"};
  const std::filesystem::path folder = program.parent_path();
  std::string failure = "not found";
  // The installed place is tried before the build folder, both taken from the program's own
  // canonical folder.
  for (const std::filesystem::path& candidate :
       {folder / VELKARO_PICTURE_MODULE_DIR / "velkaro-cli-pictures.so", folder / "velkaro-cli-pictures.so"}) {
    // RTLD_NOW resolves every symbol at load, so a module with unresolved symbols fails here and
    // not mid-drawing; RTLD_LOCAL keeps its symbols out of later lookups.
    if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      // The exported symbol is a PictureRunner object, not a function, so its address is cast and
      // dereferenced; the module is never closed, which keeps the returned runner valid.
      if (const auto* runner = static_cast<const PictureRunner*>(dlsym(module, kPictureRunnerSymbol))) return *runner;
    }
    // dlerror holds the latest failure's reason; the last candidate's reason is the one shown, and
    // "not found" stays only where dlerror has none.
    if (const char* reason = dlerror()) failure = reason;
  }
  throw WorkError{"cannot load the picture module: " + failure};
}

// The line that says what failed, after "velkaro-cli: ".
std::string FailureLine(const Error& failure) {
  // For these actions `path` names the file written; for kEncode and kWriteToTerminal it stands
  // where the picture's kind is named, as in "cannot write a png picture: ...".
  switch (failure.action) {
    case Error::Action::kWrite:
    case Error::Action::kCreateFolder:
      return "cannot write " + failure.path + ": " + failure.reason;
    case Error::Action::kEncode:
      return "cannot write a " + failure.path + " picture: " + failure.reason;
    case Error::Action::kWriteToTerminal:
      return "not writing a " + failure.path + " to a terminal; use -o FILE";
    // Every remaining action is listed so the switch names each enumerator; they all end with the
    // bare reason.
    case Error::Action::kRequest:       // its reason is the whole sentence
    case Error::Action::kRead:          // the picture module reads nothing,
    case Error::Action::kDecode:        // converts no text
    case Error::Action::kOpenLink:      // opens no link
    case Error::Action::kReadNumerals:  // reads no numerals
    case Error::Action::kReadDate:      // no dates
    case Error::Action::kWatchSignals:  // and watches no signals
      break;
  }
  return failure.reason;
}

// A chart of more cells than this says how far it has come, on a terminal.
constexpr std::size_t kProgressCells = 300;

// "velkaro-cli: chart: 45% (450 of 1000 cells)", rewritten in place as the
// percentage grows, and wiped at the end, as a terminal shows it.
std::function<void(std::size_t, std::size_t)> ProgressLine(std::ostream& err) {
  // `shown` starts at 101, a percentage no call reaches, so the first call always prints, even at
  // 0%; `width` keeps the last line's length so the final wipe covers it. `err` is captured by
  // reference and must outlive the request.
  return [&err, shown = std::size_t{101}, width = std::size_t{0}](std::size_t done, std::size_t total) mutable {
    // Integer percent: 450 of 1000 cells gives 45.
    const std::size_t percent = done * 100 / total;
    // Only a new percentage is written, so a chart of any size rewrites the line at most 101
    // times.
    if (percent == shown) return;
    shown = percent;
    // At the end the line is overwritten with as many spaces as it had, then '\r' leaves the
    // cursor at its start for what follows.
    if (done == total) {
      err << '\r' << std::string(width, ' ') << '\r' << std::flush;
      return;
    }
    const std::string line = "velkaro-cli: chart: " + std::to_string(percent) + "% (" + std::to_string(done) + " of " +
                             std::to_string(total) + " cells)";
    width = line.size();
    // The leading '\r' returns to the first column, so each line overwrites the one before in
    // place.
    err << '\r' << line << std::flush;
  };
}

// In the order ChooseValue counts: index 0, the default, is A4.
constexpr std::array<std::string_view, 2> kPapers = {"a4", "letter"};

// The late words fix the forms that the word switches choose; "ar" and the order keep their meaning.
void RefuseSwitchesFixedByLateWords(const Invocation& invocation) {
  // Each switch row the late words fix is refused only when its flag was given, naming the flag in
  // the message.
  for (const SwitchRow& row : kSwitches) {
    if (late::FixedByLateWords(row) && invocation.IsSet(row.cliFlag)) {
      throw UsageError{"--" + std::string(row.cliFlag) + " does not apply to --late"};
    }
  }
}

// --sync's and --imladris-epoch's days, for date and calendar.
DateConventions DateConventionsOption(const Invocation& invocation) {
  // ChooseValue gives the index of the value chosen, 0 by default; --sync 23 picks index 1 of
  // kYestareDays, whose order the static_assert in date_command.hpp ties to these values.
  return {kYestareDays[ChooseValue(invocation, "sync", kSyncValues, 0)],
          kImladrisEpochDays[ChooseValue(invocation, "imladris-epoch", kImladrisEpochValues, 0)]};
}

// calendar's YEAR [MONTH] in its reckoning, or why they are none.
CalendarRequest CalendarOperands(const Invocation& invocation) {
  CalendarRequest calendar;
  calendar.reckoning = kReckonings[ChooseValue(invocation, "reckoning", kReckoningKeys, 0)].reckoning;
  calendar.conventions = DateConventionsOption(invocation);
  calendar.switches = SwitchOptions(invocation);
  calendar.late = invocation.IsSet("late");
  // Switches are refused only with --late; without it they choose the forms as usual.
  if (calendar.late) RefuseSwitchesFixedByLateWords(invocation);
  const std::vector<std::string>& operands = invocation.inputs;
  // One or two operands: YEAR, then an optional MONTH.
  if (operands.empty() || operands.size() > 2) throw UsageError{"calendar takes a YEAR and at most one MONTH"};
  const bool imladris = calendar.reckoning == Reckoning::Imladris;
  const std::optional<std::int32_t> year = ReadYear(calendar.reckoning, operands.front());
  // A year that reads is still refused outside kFirstYear to kLastYear.
  if (!year || *year < kFirstYear || *year > kLastYear) {
    throw UsageError{"invalid YEAR " + Quoted(operands.front()) + ": a " + (imladris ? "loa (or YÉN/LOA)" : "year") +
                     " from 1 to 9999"};
  }
  calendar.year = *year;
  if (operands.size() == 2) {
    // An empty result means the name or number matched no period of this reckoning; the message
    // gives the count of its periods as the upper bound.
    calendar.month = MonthNamed(calendar.reckoning, operands.back());
    if (!calendar.month) {
      throw UsageError{"invalid MONTH " + Quoted(operands.back()) + ": a " + (imladris ? "season" : "month") +
                       "'s name or its number from 1 to " + std::to_string(MonthPeriods(calendar.reckoning).size())};
    }
  }
  // The first and last years of some reckonings reach past our years 1 to 9999, where no day has a date.
  const std::vector<CalendarPage> pages = LayOutCalendar(calendar.reckoning, calendar.year, calendar.conventions);
  if (calendar.month && std::none_of(pages.begin(), pages.end(),
                                     [&](const CalendarPage& page) { return page.month == *calendar.month; })) {
    // The month is an index into the reckoning's periods, which gives its name for the message.
    throw UsageError{std::string(RowOf(calendar.reckoning).periods[*calendar.month].name) + " " + operands.front() +
                     " falls outside the years 1 to 9999 of our calendar"};
  }
  return calendar;
}

// Both the values --format accepts and the names handed to the module, index 0 being the default.
constexpr std::array<std::string_view, 3> kChartFormats = {"pdf", "png", "svg"};

// A JSON line of spell made whole, for the lines that carry more than the fast path writes:
// `more` goes before its closing brace.
std::string SpellJsonLine(std::int64_t number, OutputBase base, std::string_view words, std::string_view more) {
  // The slower string path for JSON lines the fast writer cannot carry; the numerals are written
  // marked, as the fast path writes them.
  const std::uint64_t n = Magnitude(number);
  const bool base12 = base == OutputBase::Duodecimal;
  std::string numerals(kNumeralsTextRoom, ' ');
  // Written into a buffer of the largest room, then cut to the length the writer returns.
  numerals.resize(NumeralsWriterFor(base12, true)(n, numerals.data()));
  // The closing quote ends the numerals' string value, then `more`, such as StandingJsonMember's
  // member, goes in before the brace.
  return std::string(kJsonN) + NumberAsGiven(number) + std::string(base12 ? kJsonBase12 : kJsonBase10) +
         DigitsInBase(n, base) + std::string(kJsonWords) + std::string(words) + std::string(kJsonNumerals) + numerals +
         "\"" + std::string(more) + "}";
}

// An invalid input's row: a JSON line, a table's row that keeps its three columns, or the input.
void AppendInvalidRow(OutputStream& out, std::string_view text, bool json, bool tsv) {
  if (json) return AppendInvalidJson(out, text);
  // An escaped input plus two tabs fills the three columns of spell's table: the number, its
  // digits and its words.
  out.AppendLine(tsv ? TableField(text) + "\t\t" : std::string(text));
}

// spell --ordinal or --fraction: the lexicon's word, or an invalid input where it has none.
void SpellNumberWords(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  if (invocation.IsSet("ordinal") && invocation.IsSet("fraction")) {
    throw UsageError{"--ordinal and --fraction exclude each other"};
  }
  // Only reached with one of the two set, so not ordinal means fraction.
  const NumberWordKind kind = invocation.IsSet("ordinal") ? NumberWordKind::Ordinal : NumberWordKind::Fraction;
  const bool json = invocation.IsSet("json");
  ForEachNumber(
      invocation.inputs, lines, invalids,
      [&](std::int64_t number) {
        const std::uint64_t n = Magnitude(number);
        const std::vector<lexicon::Form> forms = NumberWordForms(kind, n);
        // No form in the lexicon: reported, and the row shows the number in decimal with its sign.
        if (forms.empty()) {
          invalids.ReportMessage(UnknownNumberWordMessage(kind, n), 0);
          return AppendInvalidRow(out, std::to_string(number), json, false);
        }
        if (json) return out.AppendLine(NumberWordJson(kind, n, forms));
        // The first form is the one printed; --explain adds lines for every form.
        out.AppendLine(forms.front().text);
        if (invocation.IsSet("explain")) {
          for (const std::string& line : FormLines(forms)) out.AppendLine(line);
        }
      },
      [&](std::string_view text) { AppendInvalidRow(out, text, json, false); });
}

// spell --late: base 10 with the late words.
void SpellLateWords(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  RefuseSwitchesFixedByLateWords(invocation);
  // Refused only when --base was given and chose something other than base 10; the default base
  // passes.
  if (BaseOption(invocation) != OutputBase::Decimal && invocation.IsSet("base")) {
    throw UsageError{"--late counts in tens: --base 12 does not apply"};
  }
  const bool ar = invocation.IsSet("ar");
  const bool hiFirst = invocation.IsSet("highest-first");
  const bool tsv = invocation.IsSet("tsv");
  const bool json = invocation.IsSet("json");
  const bool explain = invocation.IsSet("explain");
  ForEachNumber(
      invocation.inputs, lines, invalids,
      [&](std::int64_t number) {
        const std::uint64_t n = Magnitude(number);
        // The plain and table lines are written straight into the output block; the room is two
        // numbers' digits, the late words and 3 characters for the sign and two tabs.
        if (!json && !explain) {
          return out.AppendLine(2 * kMaxDigits + late::kLateRoom + 3, [&](char* const start) {
            char* at = start;
            if (tsv) {
              at = PutNumber(number, at);
              *at++ = '\t';
              at += WriteDigits(n, OutputBase::Decimal, at);
              *at++ = '\t';
            }
            // WriteLate returns the count it wrote, which ends the line's length measured from
            // `start`.
            return static_cast<std::size_t>(at + late::WriteLate(n, ar, at, hiFirst) - start);
          });
        }
        const std::string words = late::SpellLate(n, ar, hiFirst);
        if (json) {
          return out.AppendLine(
              SpellJsonLine(number, OutputBase::Decimal, words,
                            explain ? StandingJsonMember(words, CountingWords::Late) : std::string()));
        }
        // Reached only with --explain and without --json: the line, or the table row of the number
        // as given, its magnitude in decimal and the words, then the explanation lines.
        out.AppendLine(tsv ? NumberAsGiven(number) + "\t" + std::to_string(n) + "\t" + words : words);
        for (const std::string& line : ExplanationLines(words, CountingWords::Late)) out.AppendLine(line);
      },
      [&](std::string_view text) { AppendInvalidRow(out, text, json, tsv); });
}

}  // namespace

void Spell(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const OutputBase base = BaseOption(invocation);
  // The base and switches are read before any usage check, so an invalid value there is reported
  // first.
  const NumberSpeller speller(base, SwitchOptions(invocation));
  // Checked before the dispatch, so it holds for --ordinal, --fraction and --late too.
  if (invocation.IsSet("tsv") && invocation.IsSet("json")) throw UsageError{"--tsv and --json exclude each other"};
  if (invocation.IsSet("ordinal") || invocation.IsSet("fraction"))
    return SpellNumberWords(invocation, lines, out, invalids);
  if (invocation.IsSet("late")) return SpellLateWords(invocation, lines, out, invalids);
  const bool explain = invocation.IsSet("explain");
  const auto wordsOf = [&speller](std::uint64_t n) {
    std::string words(kPhraseRoom, ' ');
    words.resize(speller.Write(n, words.data()));
    return words;
  };
  // --json with --explain needs the standing member, which only the string path can add.
  if (invocation.IsSet("json") && explain) {
    ForEachNumber(
        invocation.inputs, lines, invalids,
        [&](std::int64_t number) {
          const std::string words = wordsOf(Magnitude(number));
          out.AppendLine(SpellJsonLine(number, base, words, StandingJsonMember(words)));
        },
        [&](std::string_view text) { AppendInvalidJson(out, text); });
    return;
  }
  if (invocation.IsSet("json")) {
    const bool base12 = base == OutputBase::Duodecimal;
    const NumeralsWriter numerals = NumeralsWriterFor(base12, true);
    // Written straight into the output block, as the plain lines are.
    ForEachNumber(
        invocation.inputs, lines, invalids,
        [&](std::int64_t number) {
          const std::uint64_t n = Magnitude(number);
          out.AppendLine(kSpellJsonRoom, [&](char* const start) {
            // Put copies a constant piece and returns the pointer past it; the line is assembled
            // piece by piece in the block's room of kSpellJsonRoom.
            char* at = PutNumber(number, Put(start, kJsonN));
            at = Put(at, base12 ? kJsonBase12 : kJsonBase10);
            at += WriteDigits(n, base, at);
            at = Put(at, kJsonWords);
            at += speller.Write(n, at);
            at = Put(at, kJsonNumerals);
            at += numerals(n, at);
            // kJsonEnd closes the numerals' string and the object.
            at = Put(at, kJsonEnd);
            return static_cast<std::size_t>(at - start);
          });
        },
        [&](std::string_view text) { AppendInvalidJson(out, text); });
    return;
  }
  const bool tsv = invocation.IsSet("tsv");
  ForEachNumber(
      invocation.inputs, lines, invalids,
      [&](std::int64_t number) {
        const std::uint64_t n = Magnitude(number);
        // The table's number and digits, if any, then the words, all written in place.
        out.AppendLine(2 * kMaxDigits + kPhraseRoom + 2, [&](char* const start) {
          char* at = start;
          if (tsv) {
            at = PutNumber(number, at);
            *at++ = '\t';
            at += WriteDigits(n, base, at);
            *at++ = '\t';
          }
          at += speller.Write(n, at);
          return static_cast<std::size_t>(at - start);
        });
        if (explain) {
          // The explanation is worked from a string of the same words, after the line itself.
          for (const std::string& line : ExplanationLines(wordsOf(n))) out.AppendLine(line);
        }
      },
      // The table keeps its columns: the input, escaped, and empty fields.
      [&](std::string_view text) { AppendInvalidRow(out, text, false, tsv); });
}

void Read(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const bool json = invocation.IsSet("json");
  // Only the base's being 12 and --highest-first reach the numerals and the late-words readers.
  const NumeralsReadingHints hints{BaseOption(invocation) == OutputBase::Duodecimal, invocation.IsSet("highest-first")};
  ForEachInput(invocation.inputs, lines, [&](std::string_view text, std::size_t line) {
    // A text too long for any number is none, unread.
    const bool readable = text.size() <= kLongestInput;
    // Text holding numerals is read as numerals even under --late; only what remains goes to the
    // words readers.
    if (readable && HoldsNumerals(text)) return ReadNumeralsLine(text, line, hints, json, out, invalids);
    // A too-long text gets an empty result, which has no number word and so counts as "not a
    // number".
    const ReadResult result = !readable                  ? ReadResult{}
                              : invocation.IsSet("late") ? late::ReadLate(text, hints.highestFirst)
                                                         : ReadQuenya(text);
    // A non-number is reported; without --json it falls through to the plain line below, written
    // from the empty result.
    if (!result.hasNumberWord) {
      invalids.Report("not a number", text, line);
      if (json) return AppendInvalidJson(out, text);
    } else if (json) {
      return out.AppendLine(kReadJsonRoom, [&](char* const start) {
        char* at = Put(start, kJsonN);
        // 20 characters hold the decimal form of any 64-bit number, signed or unsigned.
        at = std::to_chars(at, at + 20, result.sum).ptr;
        at = Put(at, kJsonErrors);
        at = std::to_chars(at, at + 20, result.errors).ptr;
        *at++ = '}';
        return static_cast<std::size_t>(at - start);
      });
    }
    // Both readable and unreadable lines end here outside JSON, so every input still has one
    // output line.
    out.AppendLine(kReadResultRoom, [&](char* at) { return WriteReadResult(result, at); });
  });
}

void Numerals(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const OutputBase base = BaseOption(invocation);
  const bool base12 = base == OutputBase::Duodecimal;
  const NumeralConventions conventions = ConventionsOption(invocation);
  // Invalid inputs are echoed unchanged on their own line.
  const auto invalid = [&](std::string_view text) { out.AppendLine(text); };
  // Today's conventions have their fast writer; the others are written as the window writes them.
  NumeralConventions fast;
  // The defaults with only `marked` taken from the options: any other convention changed makes the
  // two differ and sends the numbers to the general writer.
  fast.marked = conventions.marked;
  if (conventions == fast) {
    const NumeralsWriter write = NumeralsWriterFor(base12, conventions.marked);
    ForEachNumber(
        invocation.inputs, lines, invalids,
        [&](std::int64_t n) { out.AppendLine(kNumeralsTextRoom, [&](char* at) { return write(Magnitude(n), at); }); },
        invalid);
    return;
  }
  ForEachNumber(
      invocation.inputs, lines, invalids,
      [&](std::int64_t n) {
        // The general writer is told of the sign apart from the magnitude.
        out.AppendLine(kConventionsTextRoom,
                       [&](char* at) { return WriteNumeralsText(Magnitude(n), n < 0, base12, conventions, at); });
      },
      invalid);
}

void Date(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  if (invocation.IsSet("tsv") && invocation.IsSet("json")) throw UsageError{"--tsv and --json exclude each other"};
  DateLineOptions options;
  // Without --reckoning the options keep their default reckoning.
  if (invocation.IsSet("reckoning")) {
    options.reckoning = kReckonings[ChooseValue(invocation, "reckoning", kReckoningKeys, 0)].reckoning;
  }
  options.conventions = DateConventionsOption(invocation);
  options.base = BaseOption(invocation);
  options.switches = SwitchOptions(invocation);
  options.numerals = ConventionsOption(invocation);
  const bool json = invocation.IsSet("json");
  const bool tsv = invocation.IsSet("tsv");
  // Both together were refused above, so at most one of the two applies.
  options.output = json ? DateOutput::Json : tsv ? DateOutput::Tsv : DateOutput::Plain;
  // The late words count in tens; --base still chooses the numerals'.
  options.late = invocation.IsSet("late");
  if (options.late) RefuseSwitchesFixedByLateWords(invocation);
  // Options and today are fixed once, so every line is dated against the same today, even across
  // midnight.
  const DateLines dates(options);
  const Day today = LocalToday();
  ForEachInput(invocation.inputs, lines, [&](std::string_view text, std::size_t line) {
    const DateResult<DateLines::Dated> dated =
        text.size() <= kLongestInput ? dates.Prepare(text, today) : DateResult<DateLines::Dated>(DateFault::NotADate);
    if (!dated.ok()) {
      invalids.Report(DateFaultMessage(dated.fault()), text, line);
      // The table keeps its columns: the input, escaped, and empty fields.
      if (json) return AppendInvalidJson(out, text);
      // In a table the escaped input and kDateTsvColumns - 1 tabs keep the row's column count.
      return out.AppendLine(tsv ? TableField(text) + std::string(kDateTsvColumns - 1, '\t') : std::string(text));
    }
    out.AppendLine(DateLines::kRoom, [&](char* at) { return dates.Write(dated.value(), at); });
  });
}

void Word(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  ForEachInput(invocation.inputs, lines, [&](std::string_view text, std::size_t line) {
    // Splits on single spaces; `end > at` skips the empty runs of doubled, leading or trailing
    // spaces, so "a  b" looks up "a" and "b" only.
    for (std::size_t at = 0; at < text.size();) {
      // find's npos is capped at the end, and `at = end + 1` then passes the end and stops the
      // loop.
      const std::size_t end = std::min(text.find(' ', at), text.size());
      if (end > at) {
        const std::string_view form = text.substr(at, end - at);
        if (const std::optional<std::vector<std::string>> found = WordLookupLines(form)) {
          for (const std::string& foundLine : *found) out.AppendLine(foundLine);
        } else {
          // Each unknown word is reported and still gets its own line.
          invalids.Report("unknown word", form, line);
          out.AppendLine(std::string(form) + ": unknown");
        }
      }
      at = end + 1;
    }
  });
}

int Pictures(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids,
             std::ostream& err, bool errIsTerminal, PictureRunner pictures) {
  PictureRequest request;
  request.command = invocation.command->name;
  const OutputBase base = BaseOption(invocation);
  request.base12 = base == OutputBase::Duodecimal;
  request.conventions = ConventionsOption(invocation);
  request.scale = ScaleOption(invocation);
  // --columns from 1 to 20, 4 by default.
  request.columns = IntegerOption(invocation, "columns", 4, 1, 20);
  request.paper = ChooseValue(invocation, "paper", kPapers, 0) == 0 ? Paper::A4 : Paper::Letter;
  // A chart's formats are known here; draw's are those of Qt's image writer, which the module knows.
  if (request.command != "draw" && invocation.IsSet("format")) {
    request.format = kChartFormats[ChooseValue(invocation, "format", kChartFormats, 0)];
  } else {
    request.format = ToLowerAscii(invocation.Value("format"));
  }
  if (!invocation.IsSet("output")) throw UsageError{std::string(request.command) + " needs -o FILE"};
  request.output = invocation.Value("output");
  // draw takes exactly one operand, checked before it is read.
  if (request.command == "draw" && invocation.inputs.size() != 1) throw UsageError{"draw takes one NUMBER"};
  // With -o - a chart or calendar must name its format; draw's format is left to the module.
  if (request.command != "draw" && request.output == "-" && request.format.empty()) {
    throw UsageError{std::string(request.command) + " -o - needs --format pdf, png or svg"};
  }
  if (request.command == "calendar") {
    // A calendar adds no cells, so the empty-cells check below spares it.
    request.calendar = CalendarOperands(invocation);
  } else if (request.command == "draw") {
    // One number, not a range; when it is none there is nothing to draw, whatever --invalid says.
    const std::string_view text = WithoutByteOrderMark(invocation.inputs.front());
    // The byte order mark is dropped first; an invalid number is an error here, with no line and
    // its whole length in the message.
    const std::int64_t n = text.size() <= kLongestInput ? NumberOfInput(text) : kNotWholeNumber;
    if (n == kNotWholeNumber) throw InvalidInputError{InvalidInputMessage("invalid number", text, 0, text.size())};
    request.cells.push_back(n);
  } else {
    // A cell holds a number: an invalid input has none to show.
    ForEachNumber(
        invocation.inputs, lines, invalids, [&](std::int64_t n) { request.cells.push_back(n); },
        [](std::string_view) {});
  }
  if (request.cells.empty() && request.command == "chart") throw UsageError{"chart needs at least one NUMBER"};
  // Progress only goes to a terminal and for more than kProgressCells cells.
  if (errIsTerminal && request.cells.size() > kProgressCells) request.progress = ProgressLine(err);
  request.note = [&err](const std::string& message) { err << "velkaro-cli: " << message << '\n'; };
  // Text already written is flushed so it comes before anything the module writes to the same
  // descriptor.
  out.Flush();
  // A runner given by the caller wins; otherwise the module is loaded only now, once the request
  // has passed every check.
  const Result<void> done = (pictures ? pictures : LoadPictureModule())(request, out.Descriptor());
  // On success the status is what the invalid inputs make it.
  if (done.ok()) return invalids.Status();
  // A kRequest failure is bad usage, carried as a UsageError; every other failure is a WorkError.
  if (done.error().action == Error::Action::kRequest) throw UsageError{FailureLine(done.error())};
  throw WorkError{FailureLine(done.error())};
}

}  // namespace velkaro::cli
