// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's engine: the desktop's words and numeral drawing behind a small
// C API. Texts are UTF-8; each returned text lives until the next call.
#include <emscripten/emscripten.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "glyphs/numeral_drawing.hpp"
#include "glyphs/numerals_text.hpp"
#include "words/base12.hpp"
#include "words/hints.hpp"
#include "words/reader.hpp"
#include "words/spell_number.hpp"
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

// The three strips at 1x and 2x, indexed [ratio 2][marked ? base12 + 1 : 0].
struct Strip {
  std::vector<std::uint32_t> pixels;
  int width = 0;
  int height = 0;
};
std::array<std::array<Strip, 3>, 2> strips;

std::vector<std::uint32_t> picture;
std::vector<std::uint8_t> rgba;

int StripIndex(int base12, int marked) { return marked ? 1 + (base12 ? 1 : 0) : 0; }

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

// `switches`: bit i sets the i-th switch of the settings file's order.
EMSCRIPTEN_KEEPALIVE const char* velkaro_words(std::uint32_t n, int base12, unsigned switches) {
  return Give(SpellNumber(n, BaseOf(base12), OptionsFromBits(switches)).words);
}

// The result in the page's language: `notANumber` and `withErrors` as ReadResultWording has them.
EMSCRIPTEN_KEEPALIVE const char* velkaro_read(const char* text, const char* notANumber, const char* withErrors) {
  return Give(FormatReadResult(ReadQuenya(text), {notANumber, withErrors}));
}

// The hints: the place values of the digits, the unknown words of a text,
// and whether the number field's text reads as a whole number at all.
EMSCRIPTEN_KEEPALIVE const char* velkaro_place_values(const char* digits, int base12) {
  return Give(PlaceValues(digits, base12 != 0 ? 12 : 10));
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_unknown_words(const char* text) { return Give(UnknownWordsList(text)); }

EMSCRIPTEN_KEEPALIVE int velkaro_number_readable(const char* typed) { return IntegerOfText(Trim(typed)) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* velkaro_numerals_text(const char* digits, int base12, int marked) {
  return Give(NumeralsText(digits, base12 != 0, marked != 0));
}

// Room for a strip's canvas bytes; velkaro_take_strip then reads them.
EMSCRIPTEN_KEEPALIVE std::uint8_t* velkaro_strip_room(int width, int height) {
  rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  return rgba.data();
}

EMSCRIPTEN_KEEPALIVE void velkaro_take_strip(int ratio, int base12, int marked, int width, int height) {
  Strip& strip = strips[ratio == 2 ? 1 : 0][static_cast<std::size_t>(StripIndex(base12, marked))];
  strip.width = width;
  strip.height = height;
  strip.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < strip.pixels.size(); ++i) strip.pixels[i] = PixelOfRgba(&rgba[4 * i]);
}

EMSCRIPTEN_KEEPALIVE int velkaro_picture_width(int ratio) { return static_cast<int>(Scaled(kPictureWidth, ratio)); }
EMSCRIPTEN_KEEPALIVE int velkaro_picture_height(int ratio) { return static_cast<int>(Scaled(kPictureHeight, ratio)); }

// The numerals of `digits` as canvas bytes (ratio 1 or 2), as the window draws them.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* velkaro_draw(const char* digits, int base12, int marked, int ratio) {
  const Strip& strip = strips[ratio == 2 ? 1 : 0][static_cast<std::size_t>(StripIndex(base12, marked))];
  const int width = velkaro_picture_width(ratio);
  const int height = velkaro_picture_height(ratio);
  picture.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kWhitePixel);
  DrawNumber(digits, base12 != 0, ConstPixelView{strip.pixels.data(), strip.width, strip.height, strip.width},
             kGlyphRanges, PixelView{picture.data(), width, height, width}, ratio);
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
