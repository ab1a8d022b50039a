// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's engine: the desktop's words, dates and numeral drawing behind a small
// C API. Texts are UTF-8; each returned text lives until the next call.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dates/date_lines.hpp"
#include "glyphs/numerals_drawing.hpp"
#include "glyphs/numerals_reader.hpp"
#include "glyphs/numerals_writer.hpp"
#include "glyphs/strip_marks.hpp"
#include "words/base12.hpp"
#include "words/hints.hpp"
#include "words/late_numbers.hpp"
#include "words/reader.hpp"
#include "words/spell_number.hpp"
#include "words/standing_lines.hpp"
#include "words/switches.hpp"
#include "words/text.hpp"

namespace {

using namespace velkaro;

std::string& Answer() {
  static std::string answer;
  return answer;
}

const char* Give(std::string text) {
  Answer() = std::move(text);
  return Answer().c_str();
}

OutputBase BaseOf(int base12) { return base12 ? OutputBase::Duodecimal : OutputBase::Decimal; }

CountingWords SystemOf(int late) { return late ? CountingWords::Late : CountingWords::Tables; }

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined.append(line).append(1, '\n');
  return joined;
}

// The strips as the page hands them over, at each ratio it draws at:
// [ratio][0] the plain strip, [ratio][1 + i] the mark layer kMarkLayers[i].
struct Strip {
  std::vector<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
  ConstPixelView View() const { return {pixels.data(), width, height, width}; }
};
std::map<double, std::array<Strip, 1 + kMarkLayers.size()>> given;

std::vector<std::uint32_t> picture;
std::vector<std::uint8_t> rgba;

// A strip with marks, made from the plain one and its layers when first asked for.
const Strip& StripWith(double ratio, StripMarks marks) {
  static std::map<std::pair<double, StripMarks>, Strip> made;
  const auto key = std::pair{ratio, marks};
  auto found = made.find(key);
  if (found != made.end()) return found->second;
  const auto& strips = given.at(ratio);
  Strip strip = strips[0];
  for (const bool above : {true, false}) {
    const int layer = MarkLayerIndex(above ? marks.above : marks.below, above);
    if (layer >= 0) {
      LayOver(PixelView{strip.pixels.data(), strip.width, strip.height, strip.width},
              strips[1 + static_cast<std::size_t>(layer)].View());
    }
  }
  return made.emplace(key, std::move(strip)).first->second;
}

// The page's numeral conventions: bit 0 the marks (the diacritics box), then
// bit 1 + i the i-th option of kNumeralOptions that the window offers.
NumeralConventions ConventionsOfBits(unsigned bits) {
  NumeralConventions conventions;
  conventions.marked = (bits & 1u) != 0;
  unsigned bit = 1;
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (row.settingsKey.empty()) continue;
    conventions.*row.member = ((bits >> bit++) & 1u) != 0;
  }
  return conventions;
}

// Canvas bytes R, G, B, A from and to 0xffRRGGBB pixels.
std::uint32_t PixelOfRgba(const std::uint8_t* p) {
  return 0xff000000u | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
}

}  // namespace

extern "C" {

// What the number field shows after `typed` is entered.
EMSCRIPTEN_KEEPALIVE const char* velkaro_number_field(const char* typed) {
  return Give(std::to_string(NumberFieldValue(typed)));
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_digits(std::uint32_t n, int base12) {
  return Give(DigitsInBase(n, BaseOf(base12)));
}

// The switches, a line each in their bits' order: settings key, command-line
// flag, caption, hint and whether it applies to the late system (1 or 0),
// separated by tabs. The page's check boxes are made from it.
EMSCRIPTEN_KEEPALIVE const char* velkaro_switches() {
  std::string table;
  for (const SwitchRow& row : kSwitches) {
    for (const std::string_view field : {row.settingsKey, row.cliFlag, std::string_view(row.caption)}) {
      table.append(field).append(1, '\t');
    }
    table.append(row.hint).append(1, '\t').append(late::FixedByLateWords(row) ? "0" : "1").append(1, '\n');
  }
  return Give(std::move(table));
}

// `switches`: bit i sets the i-th switch of the settings file's order.
EMSCRIPTEN_KEEPALIVE const char* velkaro_words(std::uint32_t n, int base12, unsigned switches) {
  return Give(SpellNumber(n, BaseOf(base12), OptionsFromBits(switches)).words);
}

// The late words of `n`; of the switches in `switches` only "ar" applies.
EMSCRIPTEN_KEEPALIVE const char* velkaro_late_words(std::uint32_t n, unsigned switches) {
  const SpellOptions options = OptionsFromBits(switches);
  return Give(late::SpellLate(n, options.Ar, options.HiFirst));
}

// Each word of `words` with its standing, a line each (StandingLines); `late`: the late system's words.
EMSCRIPTEN_KEEPALIVE const char* velkaro_standing_lines(const char* words, int late) {
  return Give(JoinedLines(StandingLines(words, SystemOf(late))));
}

// The ordinal and the fraction of `n` with their standing, where the lexicon has them, a line each.
EMSCRIPTEN_KEEPALIVE const char* velkaro_ordinal_and_fraction_lines(std::uint32_t n) {
  return Give(JoinedLines(OrdinalAndFractionLines(n)));
}

// The result in the page's language: `notANumber` and `withErrors` as ReadResultWording has them.
// `late`: 0, the tables' words; 1, the late system's, smaller parts first; 2, the late system's, highest first.
EMSCRIPTEN_KEEPALIVE const char* velkaro_read(const char* text, int late, const char* notANumber,
                                              const char* withErrors) {
  return Give(
      FormatReadResult(late != 0 ? late::ReadLate(text, late == 2) : ReadQuenya(text), {notANumber, withErrors}));
}

// The hints: the place values of the digits, the unknown words of a text,
// and whether the number field's text reads as a whole number at all.
EMSCRIPTEN_KEEPALIVE const char* velkaro_place_values(const char* digits, int base12) {
  return Give(PlaceValues(digits, base12 != 0 ? 12 : 10));
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_unknown_words(const char* text) { return Give(UnknownWordsList(text)); }

EMSCRIPTEN_KEEPALIVE int velkaro_number_readable(const char* typed) { return IntegerOfText(Trim(typed)) ? 1 : 0; }

// The page's numerals menu: each option the window offers, by its settings key, in the bits' order.
EMSCRIPTEN_KEEPALIVE int velkaro_numeral_option_count() { return static_cast<int>(WindowOptionCount()); }

EMSCRIPTEN_KEEPALIVE const char* velkaro_numeral_option_key(int option) {
  int i = 0;
  for (const NumeralOptionRow& row : kNumeralOptions) {
    if (!row.settingsKey.empty() && i++ == option) return Give(std::string(row.settingsKey));
  }
  return Give("");
}

// `conventions` as ConventionsOfBits reads them.
EMSCRIPTEN_KEEPALIVE const char* velkaro_numerals_text(const char* digits, int base12, unsigned conventions) {
  return Give(NumeralsText(digits, base12 != 0, ConventionsOfBits(conventions)));
}

// The sentence of each numerals fault, a line each in NumeralsFault's order after None, "%1" for its
// detail: the page's captions are made from them, named numeralsFault<place>.
EMSCRIPTEN_KEEPALIVE const char* velkaro_numerals_faults() {
  std::string sentences;
  for (const char* sentence : kNumeralsFaultSentences) sentences.append(sentence).append(1, '\n');
  return Give(std::move(sentences));
}

// Whether the words field holds numerals rather than words, and what they read as: the number, or
// "!<fault>" with the fault's place in NumeralsFault and its detail after a tab.
EMSCRIPTEN_KEEPALIVE int velkaro_holds_numerals(const char* text) { return HoldsNumerals(text) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* velkaro_read_numerals(const char* text, int base12, int highestFirst) {
  const Result<NumeralsReading> read = ReadNumerals(text, {base12 != 0, highestFirst != 0});
  if (!read.ok()) return Give("!" + std::to_string(read.error().code) + "\t" + read.error().reason);
  const NumeralsReading& reading = read.value();
  return Give((reading.negative ? "-" : "") + std::to_string(reading.magnitude));
}

// The reckonings, a line each in their order: key and name, separated by a tab. The page's choice of
// reckoning is made from it.
EMSCRIPTEN_KEEPALIVE const char* velkaro_reckonings() {
  std::string table;
  for (const ReckoningRow& row : kReckonings) table.append(row.key).append(1, '\t').append(row.name).append(1, '\n');
  return Give(std::move(table));
}

// The months of reckoning `reckoning` (for Imladris the seasons), one a line: a date's period that is
// none of them is a day of its own, the enderi with it.
EMSCRIPTEN_KEEPALIVE const char* velkaro_months(int reckoning) {
  if (reckoning < 0 || static_cast<std::size_t>(reckoning) >= kReckonings.size()) return Give("");
  std::string names;
  for (const Period& period : kReckonings[static_cast<std::size_t>(reckoning)].periods) {
    if (period.kind == PeriodKind::Month) names.append(period.name).append(1, '\n');
  }
  return Give(std::move(names));
}

// The choices of the two conventions, the default first: the December days the Kings' year may begin
// on, a line, then the March days loa 1 may have begun on, each separated by tabs.
EMSCRIPTEN_KEEPALIVE const char* velkaro_date_conventions() {
  std::string table;
  for (const auto& days : {kYestareDays, kImladrisEpochDays}) {
    for (const std::uint8_t day : days) table.append(std::to_string(day)).append(1, day == days.back() ? '\n' : '\t');
  }
  return Give(std::move(table));
}

// The day `iso` ("2027-03-25") in the reckoning `reckoning` (its place in the table), as velkaro-cli date
// --json prints it; `switches` as velkaro_words and `conventions` as ConventionsOfBits read them. Empty
// when it is no day of the years 1 to 9999 there.
EMSCRIPTEN_KEEPALIVE const char* velkaro_date(const char* iso, int reckoning, int yestareInDecember, int epochInMarch,
                                              int base12, unsigned switches, unsigned conventions, int late) {
  if (reckoning < 0 || static_cast<std::size_t>(reckoning) >= kReckonings.size()) return Give("");
  // Only the conventions' own days: another would tie the reckonings to no day of ours.
  const auto isOneOf = [](const auto& days, int day) { return std::find(days.begin(), days.end(), day) != days.end(); };
  if (!isOneOf(kYestareDays, yestareInDecember) || !isOneOf(kImladrisEpochDays, epochInMarch)) return Give("");
  DateLineOptions options;
  options.reckoning = kReckonings[static_cast<std::size_t>(reckoning)].reckoning;
  options.conventions = {static_cast<std::uint8_t>(yestareInDecember), static_cast<std::uint8_t>(epochInMarch)};
  options.base = BaseOf(base12);
  options.switches = OptionsFromBits(switches);
  options.numerals = ConventionsOfBits(conventions);
  options.output = DateOutput::Json;
  options.late = late != 0;
  const DateLines lines(options);
  const DateResult<DateLines::Dated> dated = lines.Prepare(iso, Day{});
  if (!dated.ok()) return Give("");
  std::string line(DateLines::kRoom, '\0');
  line.resize(lines.Write(dated.value(), line.data()));
  return Give(std::move(line));
}

// Room for a strip's canvas bytes; velkaro_take_strip then reads them.
EMSCRIPTEN_KEEPALIVE std::uint8_t* velkaro_strip_room(int width, int height) {
  rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  return rgba.data();
}

// The mark layers' names, in kMarkLayers' order: the page's strip-marks-<name> images.
EMSCRIPTEN_KEEPALIVE int velkaro_mark_layer_count() { return static_cast<int>(kMarkLayers.size()); }

EMSCRIPTEN_KEEPALIVE const char* velkaro_mark_layer_name(int layer) {
  return Give(std::string(kMarkLayers[static_cast<std::size_t>(layer)].name));
}

// `strip`: 0 the plain strip, 1 + i mark layer i, drawn at `ratio`.
EMSCRIPTEN_KEEPALIVE void velkaro_take_strip(double ratio, int strip, int width, int height) {
  Strip& taken = given[ratio][static_cast<std::size_t>(strip)];
  taken.width = width;
  taken.height = height;
  taken.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < taken.pixels.size(); ++i) taken.pixels[i] = PixelOfRgba(&rgba[4 * i]);
}

EMSCRIPTEN_KEEPALIVE int velkaro_picture_width(double ratio) { return static_cast<int>(Scaled(kPictureWidth, ratio)); }
EMSCRIPTEN_KEEPALIVE int velkaro_picture_height(double ratio) {
  return static_cast<int>(Scaled(kPictureHeight, ratio));
}

// The numerals of `digits` as canvas bytes at a ratio whose strips the page
// gave, in `conventions` (ConventionsOfBits), as the window draws them.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velkaro_draw(const char* digits, int base12, unsigned conventions,
                                                      double ratio) {
  const NumeralConventions chosen = ConventionsOfBits(conventions);
  const NumeralStripViews strips{StripWith(ratio, NumeralStripMarks(base12 != 0, chosen.Marks(), false)).View(),
                                 StripWith(ratio, NumeralStripMarks(base12 != 0, chosen.Marks(), chosen.ring)).View()};
  const int width = velkaro_picture_width(ratio);
  const int height = velkaro_picture_height(ratio);
  picture.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhitePixel);
  DrawNumerals(digits, base12 != 0, chosen, strips, kGlyphRanges, PixelView{picture.data(), width, height, width},
               ratio);
  rgba.resize(picture.size() * 4);
  for (std::size_t i = 0; i < picture.size(); ++i) {
    const std::uint32_t p = picture[i];
    rgba[4 * i] = static_cast<std::uint8_t>(p >> 16);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
    rgba[4 * i + 2] = static_cast<std::uint8_t>(p);
    rgba[4 * i + 3] = 0xff;
  }
  return rgba.data();
}

// For the benchmark: WordsBase12 `times` times over 1024 numbers spread
// over the 32-bit range and every switch set, the loop inside WebAssembly.
EMSCRIPTEN_KEEPALIVE std::size_t velkaro_words_base12_repeatedly(int times) {
  static const std::vector<std::string> digits = [] {
    std::vector<std::string> all;
    for (std::uint32_t i = 0; i < 1024; ++i)
      all.push_back(DigitsInBase((i * 2654435761u) >> 1, OutputBase::Duodecimal));
    return all;
  }();
  std::size_t total = 0;
  for (int i = 0; i < times; ++i)
    total +=
        WordsBase12(digits[static_cast<std::size_t>(i) & 1023], OptionsFromBits(static_cast<unsigned>(i) % kSwitchSets))
            .size();
  return total;
}

}  // extern "C"
