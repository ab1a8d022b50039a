// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The words engine next to ICU's English spellout, in one run.
#include <benchmark/benchmark.h>
#include <unicode/rbnf.h>

#include <array>
#include <random>
#include <vector>

#include "words/base10.hpp"
#include "words/base12.hpp"
#include "words/reader.hpp"
#include "words/spell_number.hpp"
#include "words/switches.hpp"

namespace {

using velkaro::SpellOptions;

constexpr std::size_t kSampleMask = 1023;  // a power of two less one: no division in the loop

struct Sample {
  std::int32_t n;
  std::string digits12;
  std::string digits10;
  SpellOptions options;
};

const std::vector<Sample>& Samples() {
  static const std::vector<Sample> samples = [] {
    std::mt19937 random(2023);
    std::uniform_int_distribution<std::int32_t> number(0, INT32_MAX);
    std::vector<Sample> result;
    for (std::size_t i = 0; i <= kSampleMask; ++i) {
      const std::int32_t n = number(random);
      const auto bits = random();
      result.push_back({n, velkaro::Base12Digits(static_cast<std::uint32_t>(n)), std::to_string(n),
                        velkaro::OptionsFromBits(bits % velkaro::kSwitchSets)});
    }
    return result;
  }();
  return samples;
}

void WordsBase12(benchmark::State& state) {
  const std::vector<Sample>& samples = Samples();
  std::size_t i = 0;
  for (auto _ : state) {
    const Sample& sample = samples[i++ & kSampleMask];
    benchmark::DoNotOptimize(velkaro::WordsBase12(sample.digits12, sample.options));
  }
}
BENCHMARK(WordsBase12);

// What a stream does for each number: its words from the number itself,
// into a buffer that is used again, under the number's switches.
void NumberSpellerBase12(benchmark::State& state) {
  const std::vector<Sample>& samples = Samples();
  std::array<char, velkaro::kPhraseRoom> words;
  std::size_t i = 0;
  for (auto _ : state) {
    const Sample& sample = samples[i++ & kSampleMask];
    const velkaro::NumberSpeller speller(velkaro::OutputBase::Duodecimal, sample.options);
    benchmark::DoNotOptimize(speller.Write(static_cast<std::uint32_t>(sample.n), words.data()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(NumberSpellerBase12);

void WordsBase10(benchmark::State& state) {
  const std::vector<Sample>& samples = Samples();
  std::size_t i = 0;
  for (auto _ : state) {
    const Sample& sample = samples[i++ & kSampleMask];
    benchmark::DoNotOptimize(velkaro::WordsBase10(sample.digits10, sample.options));
  }
}
BENCHMARK(WordsBase10);

icu::RuleBasedNumberFormat& EnglishSpellout() {
  static UErrorCode status = U_ZERO_ERROR;
  static icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale::getUS(), status);
  return format;
}

void IcuSpelloutFormat(benchmark::State& state) {
  const std::vector<Sample>& samples = Samples();
  icu::RuleBasedNumberFormat& spellout = EnglishSpellout();
  std::size_t i = 0;
  for (auto _ : state) {
    icu::UnicodeString text;
    spellout.format(samples[i++ & kSampleMask].n, text);
    std::string utf8;
    benchmark::DoNotOptimize(text.toUTF8String(utf8));
  }
}
BENCHMARK(IcuSpelloutFormat);

// The peer of NumberSpellerBase12, written as well: ICU's UTF-16 text and
// its UTF-8 form kept from one number to the next, so that neither is
// allocated again.
void IcuSpelloutFormatReused(benchmark::State& state) {
  const std::vector<Sample>& samples = Samples();
  icu::RuleBasedNumberFormat& spellout = EnglishSpellout();
  icu::UnicodeString text;
  std::string utf8;
  std::size_t i = 0;
  for (auto _ : state) {
    text.remove();
    spellout.format(samples[i++ & kSampleMask].n, text);
    utf8.clear();
    benchmark::DoNotOptimize(text.toUTF8String(utf8));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(IcuSpelloutFormatReused);

void ReadQuenyaShort(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(velkaro::ReadQuenya("attamencë tuxa nertë"));
}
BENCHMARK(ReadQuenyaShort);

void ReadQuenyaLongMixedText(benchmark::State& state) {
  std::string text;
  for (const Sample& sample : Samples())
    text += velkaro::WordsBase12(sample.digits12, sample.options) + ", Kwainë foo *tuxa* ";
  for (auto _ : state) benchmark::DoNotOptimize(velkaro::ReadQuenya(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadQuenyaLongMixedText);

// Lines as `velkaro-cli spell` writes them for random 32-bit numbers, read
// one line per call as `velkaro-cli read` does; the argument is the base.
void ReadQuenyaSpelledLines(benchmark::State& state) {
  std::vector<std::string> lines;
  std::int64_t bytes = 0;
  for (const Sample& sample : Samples()) {
    lines.push_back(state.range(0) == 12 ? velkaro::WordsBase12(sample.digits12, {})
                                         : velkaro::WordsBase10(sample.digits10, {}));
    bytes += static_cast<std::int64_t>(lines.back().size()) + 1;  // and its line break
  }
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(velkaro::ReadQuenya(lines[i++ & kSampleMask]));
  state.SetBytesProcessed(state.iterations() * bytes / static_cast<std::int64_t>(lines.size()));
}
BENCHMARK(ReadQuenyaSpelledLines)->Arg(12)->Arg(10);

void ReadQuenyaMegabyte(benchmark::State& state) {
  std::string text;
  while (text.size() < 1 << 20) text += "nertë cainen foo ";
  text.resize(1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(velkaro::ReadQuenya(text));
}
BENCHMARK(ReadQuenyaMegabyte)->Unit(benchmark::kMillisecond);

void IcuSpelloutParse(benchmark::State& state) {
  const icu::UnicodeString text("three thousand six hundred nine");
  for (auto _ : state) {
    icu::Formattable result;
    UErrorCode status = U_ZERO_ERROR;
    EnglishSpellout().parse(text, result, status);
    benchmark::DoNotOptimize(result.getLong(status));
  }
}
BENCHMARK(IcuSpelloutParse);

}  // namespace

BENCHMARK_MAIN();
