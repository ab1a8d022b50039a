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

#include "cli/date_command.hpp"
#include "cli/json.hpp"
#include "glyphs/numerals_reader.hpp"
#include "glyphs/numerals_text.hpp"
#include "glyphs/numerals_writer.hpp"
#include "words/reader.hpp"
#include "words/text.hpp"

namespace velkaro::cli {
namespace {

// The number as it was given, sign included, into `at`; returns the end.
char* PutNumber(std::int64_t number, char* at) {
  if (number < 0) *at++ = '-';
  return at + WriteDigits(Magnitude(number), OutputBase::Decimal, at);
}

// A line of numerals text: its number, which may pass 2^63 - 1, or what is wrong with it.
void ReadNumeralsLine(std::string_view text, std::size_t line, const NumeralsReadingHints& hints, bool json,
                      OutputStream& out, InvalidInputs& invalids) {
  const Result<NumeralsReading> read = ReadNumerals(text, hints);
  if (!read.ok()) {
    invalids.Report("invalid numerals (" + NumeralsFaultMessage(read.error()) + ")", text, line);
    if (json) return AppendInvalidJson(out, text);
    return out.AppendLine("not a number");
  }
  const NumeralsReading& reading = read.value();
  const std::string number = (reading.negative ? "-" : "") + std::to_string(reading.magnitude);
  out.AppendLine(json ? std::string(kJsonN) + number + std::string(kJsonErrors) + "0}" : number);
}

// The module sits beside the program in the build folder and in its own
// folder under lib when installed; no other place is searched, so that no
// library from elsewhere is ever run.
PictureRunner LoadPictureModule() {
  std::error_code unknown;
  const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", unknown);
  // Without it the places would be relative to the current folder, where anyone may put a library.
  if (unknown) throw WorkError{"cannot load the picture module: cannot find the program's own folder"};
  const std::filesystem::path folder = program.parent_path();
  std::string failure = "not found";
  for (const std::filesystem::path& candidate :
       {folder / VELKARO_PICTURE_MODULE_DIR / "velkaro-cli-pictures.so", folder / "velkaro-cli-pictures.so"}) {
    if (void* module = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      if (const auto* runner = static_cast<const PictureRunner*>(dlsym(module, kPictureRunnerSymbol))) return *runner;
    }
    if (const char* reason = dlerror()) failure = reason;
  }
  throw WorkError{"cannot load the picture module: " + failure};
}

// The line that says what failed, after "velkaro-cli: ".
std::string FailureLine(const Error& failure) {
  switch (failure.action) {
    case Error::Action::kWrite:
    case Error::Action::kCreateFolder:
      return "cannot write " + failure.path + ": " + failure.reason;
    case Error::Action::kEncode:
      return "cannot write a " + failure.path + " picture: " + failure.reason;
    case Error::Action::kWriteToTerminal:
      return "not writing a " + failure.path + " to a terminal; use -o FILE";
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
  return [&err, shown = std::size_t{101}, width = std::size_t{0}](std::size_t done, std::size_t total) mutable {
    const std::size_t percent = done * 100 / total;
    if (percent == shown) return;
    shown = percent;
    if (done == total) {
      err << '\r' << std::string(width, ' ') << '\r' << std::flush;
      return;
    }
    const std::string line = "velkaro-cli: chart: " + std::to_string(percent) + "% (" + std::to_string(done) + " of " +
                             std::to_string(total) + " cells)";
    width = line.size();
    err << '\r' << line << std::flush;
  };
}

constexpr std::array<std::string_view, 2> kPapers = {"a4", "letter"};
constexpr std::array<std::string_view, 3> kChartFormats = {"pdf", "png", "svg"};

}  // namespace

void Spell(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const OutputBase base = BaseOption(invocation);
  const NumberSpeller speller(base, SwitchOptions(invocation));
  if (invocation.IsSet("tsv") && invocation.IsSet("json")) throw UsageError{"--tsv and --json exclude each other"};
  if (invocation.IsSet("json")) {
    const bool base12 = base == OutputBase::Duodecimal;
    const NumeralsWriter numerals = NumeralsWriterFor(base12, true);
    // Written straight into the output block, as the plain lines are.
    ForEachNumber(
        invocation.inputs, lines, invalids,
        [&](std::int64_t number) {
          const std::uint64_t n = Magnitude(number);
          out.AppendLine(kSpellJsonRoom, [&](char* const start) {
            char* at = PutNumber(number, Put(start, kJsonN));
            at = Put(at, base12 ? kJsonBase12 : kJsonBase10);
            at += WriteDigits(n, base, at);
            at = Put(at, kJsonWords);
            at += speller.Write(n, at);
            at = Put(at, kJsonNumerals);
            at += numerals(n, at);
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
      },
      // The table keeps its columns: the input, escaped, and empty fields.
      [&](std::string_view text) { out.AppendLine(tsv ? TableField(text) + "\t\t" : std::string(text)); });
}

void Read(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const bool json = invocation.IsSet("json");
  const NumeralsReadingHints hints{BaseOption(invocation) == OutputBase::Duodecimal, invocation.IsSet("highest-first")};
  ForEachInput(invocation.inputs, lines, [&](std::string_view text, std::size_t line) {
    // A text too long for any number is none, unread.
    const bool readable = text.size() <= kLongestInput;
    if (readable && HoldsNumerals(text)) return ReadNumeralsLine(text, line, hints, json, out, invalids);
    const ReadResult result = readable ? ReadQuenya(text) : ReadResult{};
    if (!result.hasNumberWord) {
      invalids.Report("not a number", text, line);
      if (json) return AppendInvalidJson(out, text);
    } else if (json) {
      return out.AppendLine(kReadJsonRoom, [&](char* const start) {
        char* at = Put(start, kJsonN);
        at = std::to_chars(at, at + 20, result.sum).ptr;
        at = Put(at, kJsonErrors);
        at = std::to_chars(at, at + 20, result.errors).ptr;
        *at++ = '}';
        return static_cast<std::size_t>(at - start);
      });
    }
    out.AppendLine(kReadResultRoom, [&](char* at) { return WriteReadResult(result, at); });
  });
}

void Numerals(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  const OutputBase base = BaseOption(invocation);
  const bool base12 = base == OutputBase::Duodecimal;
  const NumeralConventions conventions = ConventionsOption(invocation);
  const auto invalid = [&](std::string_view text) { out.AppendLine(text); };
  // Today's conventions have their fast writer; the others are written as the window writes them.
  NumeralConventions fast;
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
        out.AppendLine(kConventionsTextRoom,
                       [&](char* at) { return WriteNumeralsText(Magnitude(n), n < 0, base12, conventions, at); });
      },
      invalid);
}

void Date(const Invocation& invocation, LineReader& lines, OutputStream& out, InvalidInputs& invalids) {
  if (invocation.IsSet("tsv") && invocation.IsSet("json")) throw UsageError{"--tsv and --json exclude each other"};
  DateCommandOptions options;
  if (invocation.IsSet("reckoning")) {
    options.reckoning = kReckonings[ChooseValue(invocation, "reckoning", kReckoningKeys, 0)].reckoning;
  }
  options.conventions = {kYestareDays[ChooseValue(invocation, "sync", kSyncValues, 0)],
                         kImladrisEpochDays[ChooseValue(invocation, "imladris-epoch", kImladrisEpochValues, 0)]};
  options.base = BaseOption(invocation);
  options.switches = SwitchOptions(invocation);
  options.numerals = ConventionsOption(invocation);
  const bool json = invocation.IsSet("json");
  const bool tsv = invocation.IsSet("tsv");
  options.output = json ? DateOutput::Json : tsv ? DateOutput::Tsv : DateOutput::Plain;
  const DateLines dates(options);
  const Day today = LocalToday();
  ForEachInput(invocation.inputs, lines, [&](std::string_view text, std::size_t line) {
    const DateResult<DateLines::Dated> dated =
        text.size() <= kLongestInput ? dates.Prepare(text, today) : DateResult<DateLines::Dated>(DateFault::NotADate);
    if (!dated.ok()) {
      invalids.Report(DateFaultMessage(dated.fault()), text, line);
      // The table keeps its columns: the input, escaped, and empty fields.
      if (json) return AppendInvalidJson(out, text);
      return out.AppendLine(tsv ? TableField(text) + std::string(kDateTsvColumns - 1, '\t') : std::string(text));
    }
    out.AppendLine(DateLines::kRoom, [&](char* at) { return dates.Write(dated.value(), at); });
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
  request.columns = IntegerOption(invocation, "columns", 4, 1, 20);
  request.paper = ChooseValue(invocation, "paper", kPapers, 0) == 0 ? Paper::A4 : Paper::Letter;
  // A chart's formats are known here; draw's are those of Qt's image writer, which the module knows.
  if (request.command == "chart" && invocation.IsSet("format")) {
    request.format = kChartFormats[ChooseValue(invocation, "format", kChartFormats, 0)];
  } else {
    request.format = ToLowerAscii(invocation.Value("format"));
  }
  if (!invocation.IsSet("output")) throw UsageError{std::string(request.command) + " needs -o FILE"};
  request.output = invocation.Value("output");
  if (request.command == "draw" && invocation.inputs.size() != 1) throw UsageError{"draw takes one NUMBER"};
  if (request.command == "chart" && request.output == "-" && request.format.empty()) {
    throw UsageError{"chart -o - needs --format pdf, png or svg"};
  }
  if (request.command == "draw") {
    // One number, not a range; when it is none there is nothing to draw, whatever --invalid says.
    const std::string_view text = WithoutByteOrderMark(invocation.inputs.front());
    const std::int64_t n = text.size() <= kLongestInput ? NumberOfInput(text) : kNotWholeNumber;
    if (n == kNotWholeNumber) throw InvalidInputError{InvalidInputMessage("invalid number", text, 0, text.size())};
    request.cells.push_back(n);
  } else {
    // A cell holds a number: an invalid input has none to show.
    ForEachNumber(
        invocation.inputs, lines, invalids, [&](std::int64_t n) { request.cells.push_back(n); },
        [](std::string_view) {});
  }
  if (request.cells.empty()) throw UsageError{"chart needs at least one NUMBER"};
  if (errIsTerminal && request.cells.size() > kProgressCells) request.progress = ProgressLine(err);
  request.note = [&err](const std::string& message) { err << "velkaro-cli: " << message << '\n'; };
  out.Flush();
  const Result<void> done = (pictures ? pictures : LoadPictureModule())(request, out.Descriptor());
  if (done.ok()) return invalids.Status();
  if (done.error().action == Error::Action::kRequest) throw UsageError{FailureLine(done.error())};
  throw WorkError{FailureLine(done.error())};
}

}  // namespace velkaro::cli
