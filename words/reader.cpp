// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "words/reader.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace velkaro {
namespace {

// What the normal form keeps of a text's separators: the reader turns each
// of them into a space; NormaliseQuenya leaves them for whoever reads it.
enum class Separators : bool { Keep, AsSpaces };

// Blanks at either end of a text are dropped: codes 0 to 32, and quotes and
// stars, which the normal form turns into spaces.
constexpr bool IsBlank(unsigned char c) { return c <= 32 || c == '"' || c == '*'; }

constexpr std::string_view kAsciiPunctuation = ",.;:!?()";

// The normal form of each byte: A-Z lowered, k as c, quotes and stars as
// spaces; for the reader also codes 1 to 32 and punctuation as spaces.
constexpr std::array<char, 256> MapOf(Separators separators) {
  std::array<char, 256> map{};
  for (std::size_t code = 0; code < 256; ++code) map[code] = static_cast<char>(code);
  for (char c = 'A'; c <= 'Z'; ++c) map[static_cast<unsigned char>(c)] = static_cast<char>(c - 'A' + 'a');
  map['k'] = map['K'] = 'c';
  map['"'] = map['*'] = ' ';
  if (separators == Separators::AsSpaces) {
    for (std::size_t code = 1; code <= 32; ++code) map[code] = ' ';
    for (char c : kAsciiPunctuation) map[static_cast<unsigned char>(c)] = ' ';
  }
  return map;
}
constexpr std::array<std::array<char, 256>, 2> kMaps = {MapOf(Separators::Keep), MapOf(Separators::AsSpaces)};

// Bytes whose normal form depends on their neighbours: w (kw and cw become
// qu), and the lead bytes of sequences that may be separators. U+00C0 to
// U+00FF (lead byte C3: "ë", "ú") are all letters or symbols, so the common
// accented letters take the plain road.
constexpr std::array<bool, 256> kLooksAround = [] {
  std::array<bool, 256> looks{};
  looks['w'] = looks['W'] = true;
  for (std::size_t code = 0xC0; code < 256; ++code) looks[code] = code != 0xC3;
  return looks;
}();

// Typographic quotes besides the space separators: “ ” ‘ ’ « ».
constexpr std::array<UChar32, 6> kQuotes = {0x201C, 0x201D, 0x2018, 0x2019, 0x00AB, 0x00BB};

bool IsSeparator(UChar32 c) {
  return u_charType(c) == U_SPACE_SEPARATOR || std::find(kQuotes.begin(), kQuotes.end(), c) != kQuotes.end();
}

// Sixteen bytes at once, with the vector extensions of GCC and Clang.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

constexpr bool Any(Bytes16 mask) {
  const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(mask);
  return (halves[0] | halves[1]) != 0;
}

// The normal form of 16 bytes of plain text, as the byte map gives it; false
// (and nothing written) when one of them looks around.
template <Separators separators>
bool NormaliseSixteen(const unsigned char* in, char* out) {
  Bytes16 bytes;
  std::memcpy(&bytes, in, sizeof(bytes));
  const auto lowered = static_cast<Bytes16>(bytes | 0x20);
  if (Any(static_cast<Bytes16>((lowered == 'w') | ((bytes >= 0xC0) & (bytes != 0xC3))))) return false;
  auto spaces = static_cast<Bytes16>((bytes == '"') | (bytes == '*'));
  if constexpr (separators == Separators::AsSpaces) {
    spaces |= static_cast<Bytes16>(static_cast<Bytes16>(bytes - 1) < 32);
    spaces |= [&bytes]<std::size_t... at>(std::index_sequence<at...>) {
      return static_cast<Bytes16>(((bytes == static_cast<std::uint8_t>(kAsciiPunctuation[at])) | ...));
    }
    (std::make_index_sequence<kAsciiPunctuation.size()>());
  }
  const auto upper = static_cast<Bytes16>((bytes >= 'A') & (bytes <= 'Z'));
  const auto hardC = static_cast<Bytes16>(lowered == 'k');
  Bytes16 normal = bytes + (upper & 0x20);
  normal = (normal & ~hardC) | (hardC & 'c');
  normal = (normal & ~spaces) | (spaces & ' ');
  std::memcpy(out, &normal, sizeof(normal));
  return true;
}

// Writes the normal form of `text`, trimmed, into `out` (room for
// text.size() characters) and returns its size.
template <Separators separators>
std::size_t NormaliseInto(std::string_view text, char* out) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = begin + text.size();
  while (begin != end && IsBlank(*begin)) ++begin;
  while (end != begin && IsBlank(end[-1])) --end;
  const std::array<char, 256>& map = kMaps[static_cast<std::size_t>(separators)];
  const auto size = static_cast<std::size_t>(end - begin);
  for (std::size_t i = 0; i < size;) {
    if (i + 16 <= size && NormaliseSixteen<separators>(begin + i, out + i)) {
      i += 16;
      continue;
    }
    // Byte by byte up to the next sixteen; a sequence may reach beyond.
    for (const std::size_t stop = std::min(size, i + 16); i < stop;) {
      const unsigned char c = begin[i];
      out[i] = map[c];
      if (!kLooksAround[c]) [[likely]] {
        ++i;
      } else if (c == 'w' || c == 'W') {
        if (i > 0 && map[begin[i - 1]] == 'c') {
          out[i - 1] = 'q';
          out[i] = 'u';
        }
        ++i;
      } else {
        // A whole sequence: copied, or all spaces when it is a separator.
        UChar32 code = 0;
        std::int32_t consumed = 0;
        U8_NEXT(begin + i, consumed, static_cast<std::int32_t>(std::min<std::size_t>(4, size - i)), code);
        const bool blank = separators == Separators::AsSpaces && code >= 0 && IsSeparator(code);
        for (std::int32_t k = 0; k < consumed; ++k, ++i) out[i] = blank ? ' ' : static_cast<char>(begin[i]);
      }
    }
  }
  return size;
}

// For each size up to 16, the mask that keeps that many bytes of a packed
// word; made from bytes, so it holds in either byte order.
constexpr auto kKeepFirst = [] {
  std::array<vocabulary::Packed, VocabularyWord::kCapacity + 1> masks{};
  for (std::size_t size = 0; size < masks.size(); ++size) {
    std::array<unsigned char, VocabularyWord::kCapacity> bytes{};
    for (std::size_t i = 0; i < size; ++i) bytes[i] = 0xFF;
    masks[size] = std::bit_cast<vocabulary::Packed>(bytes);
  }
  return masks;
}();

// The first `size` (at most 16) bytes at `word`, zero-padded; 16 bytes
// from `word` on must be readable.
[[gnu::always_inline]] inline vocabulary::Packed LoadPadded(const char* word, std::size_t size) {
  vocabulary::Packed packed;
  std::memcpy(&packed, word, sizeof(packed));
  return {packed.low & kKeepFirst[size].low, packed.high & kKeepFirst[size].high};
}

// Powers of a base up to the last below 2^63; 0 past it.
constexpr std::array<std::int64_t, 64> PowersOf(std::int64_t base) {
  std::array<std::int64_t, 64> powers{};
  std::int64_t power = 1;
  for (std::size_t exponent = 0; exponent < powers.size(); ++exponent) {
    powers[exponent] = power;
    if (power > INT64_MAX / base) break;
    power *= base;
  }
  return powers;
}
constexpr std::array<std::int64_t, 64> kPowersOf10 = PowersOf(10);
constexpr std::array<std::int64_t, 64> kPowersOf12 = PowersOf(12);
static_assert(kPowersOf12[17] == 2218611106740436992 && kPowersOf12[18] == 0);
static_assert(std::ranges::all_of(vocabulary::kWords,
                                  [](const VocabularyWord& word) {
                                    return word.kind != WordKind::Prefix || word.base == 10 || word.base == 12;
                                  }),
              "a prefix counts in a base that has powers here");

struct Reading {
  enum Kind : std::uint8_t { Unknown, Conjunction, Number } kind = Unknown;
  std::int64_t value = 0;
};

// A prefix followed by a decimal exponent that the index does not hold
// whole: stem times base^exponent, or unknown when that passes 2^63 - 1.
[[gnu::noinline]] Reading ReadSymbolic(const char* word, std::size_t size) {
  std::size_t stem = size;
  while (stem > 0 && word[stem - 1] >= '0' && word[stem - 1] <= '9') --stem;
  if (stem == size || stem > VocabularyWord::kCapacity) return {};
  const VocabularyWord* prefix = Vocabulary::Find(LoadPadded(word, stem), stem);
  if (prefix == nullptr || prefix->kind != WordKind::Prefix) return {};
  std::size_t exponent = 0;
  for (std::size_t at = stem; at < size; ++at) {
    exponent = exponent * 10 + static_cast<std::size_t>(word[at] - '0');
    if (exponent >= 64) return {};
  }
  const std::int64_t power = (prefix->base == 12 ? kPowersOf12 : kPowersOf10)[exponent];
  std::int64_t value = 0;
  if (power == 0 || __builtin_mul_overflow(prefix->value, power, &value)) return {};
  return {Reading::Number, value};
}

// A word already in folded form, with 16 readable bytes after its start.
[[gnu::always_inline]] inline Reading ReadFolded(const char* word, std::size_t size) {
  if (size <= VocabularyWord::kCapacity) {
    const VocabularyWord* found = Vocabulary::Find(LoadPadded(word, size), size);
    if (found != nullptr && found->kind != WordKind::Prefix) [[likely]] {
      return {found->kind == WordKind::Number ? Reading::Number : Reading::Conjunction, found->value};
    }
  }
  return ReadSymbolic(word, size);
}

// A token not found as it is: folded, when it has letters beyond ASCII, and
// looked up again. (A token that equals a folded word folds to itself.)
[[gnu::cold, gnu::noinline]] Reading ReadUnfolded(std::string_view token) {
  if (std::all_of(token.begin(), token.end(), [](char c) { return static_cast<unsigned char>(c) < 128; })) return {};
  std::optional<std::string> folded = FoldForMatching(token);
  if (!folded || *folded == token) return {};
  const std::size_t foldedSize = folded->size();
  folded->append(16, '\0');
  return ReadFolded(folded->data(), foldedSize);
}

// A token of the normal form, with 16 readable bytes after its start.
[[gnu::always_inline]] inline Reading ReadToken(const char* token, std::size_t size) {
  const Reading reading = ReadFolded(token, size);
  if (reading.kind != Reading::Unknown) [[likely]]
    return reading;
  return ReadUnfolded({token, size});
}

void Add(const Reading& reading, ReadResult& result) {
  std::int64_t sum = 0;
  if (reading.kind == Reading::Number && !__builtin_add_overflow(result.sum, reading.value, &sum)) {
    result.sum = sum;
    result.hasNumberWord = true;
  } else if (reading.kind != Reading::Conjunction) {
    ++result.errors;
  }
}

constexpr std::size_t kBitsPerWord = 64;

// One bit for each of the 16 bytes at `text`, set for a space; in memory order.
std::uint64_t SpacesAmong16(const char* text) {
  Bytes16 bytes;
  std::memcpy(&bytes, text, sizeof(bytes));
  const auto spaces = std::bit_cast<std::array<std::uint64_t, 2>>(static_cast<Bytes16>((bytes == ' ') & 1));
  // Gathers the low bit of each byte into the top byte, byte k to bit 56 + k.
  const auto gather = [](std::uint64_t lowBits) {
    if constexpr (std::endian::native == std::endian::big) lowBits = __builtin_bswap64(lowBits);
    return (lowBits * 0x0102040810204080u) >> 56;
  };
  return gather(spaces[0]) | gather(spaces[1]) << 8;
}

// One bit per byte of `text`, set for each space.
void MarkSpaces(const char* text, std::size_t words, std::uint64_t* bits) {
  for (std::size_t word = 0; word < words; ++word) {
    std::uint64_t mask = 0;
    for (std::size_t part = 0; part < kBitsPerWord / 16; ++part) {
      mask |= SpacesAmong16(text + word * kBitsPerWord + part * 16) << (part * 16);
    }
    bits[word] = mask;
  }
}

}  // namespace

std::string NormaliseQuenya(std::string_view text) {
  std::string normal(text.size(), ' ');
  normal.resize(NormaliseInto<Separators::Keep>(text, normal.data()));
  return normal;
}

namespace {

// Calls `onToken(token, reading)` for each token of the normal form of
// `text`, in order, while it returns true.
template <typename OnToken>
void ForEachToken(std::string_view text, const OnToken& onToken) {
  // The normal form padded with spaces to whole words of the space mask
  // (which ends every token in the last word) and 16 bytes more (so that
  // each token can be loaded whole), and the mask. A typed line fits on the stack.
  const std::size_t words = text.size() / kBitsPerWord + 1;
  const std::size_t room = words * kBitsPerWord + 16;
  constexpr std::size_t kWordsOnStack = 8;
  std::array<char, kWordsOnStack * kBitsPerWord + 16> textOnStack;  // written before it is read
  std::array<std::uint64_t, kWordsOnStack> bitsOnStack;
  std::unique_ptr<char[]> textOnHeap;
  std::unique_ptr<std::uint64_t[]> bitsOnHeap;
  char* normal = textOnStack.data();
  std::uint64_t* bits = bitsOnStack.data();
  if (words > kWordsOnStack) {
    textOnHeap = std::make_unique_for_overwrite<char[]>(room);
    bitsOnHeap = std::make_unique_for_overwrite<std::uint64_t[]>(words);
    normal = textOnHeap.get();
    bits = bitsOnHeap.get();
  }
  const std::size_t size = NormaliseInto<Separators::AsSpaces>(text, normal);
  std::fill(normal + size, normal + room, ' ');
  MarkSpaces(normal, words, bits);

  std::size_t word = 0;
  std::uint64_t pending = ~bits[0];  // token bytes not yet passed
  while (true) {
    while (pending == 0) {
      if (++word == words) return;
      pending = ~bits[word];
    }
    const std::size_t start = word * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(pending));
    // The token ends at the next space; the last word ends in spaces.
    std::uint64_t spaces = bits[word] & (~std::uint64_t{0} << (start % kBitsPerWord));
    while (spaces == 0) spaces = bits[++word];
    const std::size_t end = word * kBitsPerWord + static_cast<std::size_t>(std::countr_zero(spaces));
    if (!onToken(std::string_view(normal + start, end - start), ReadToken(normal + start, end - start))) return;
    pending = ~bits[word] & (~std::uint64_t{0} << (end % kBitsPerWord));
  }
}

}  // namespace

ReadResult ReadQuenya(std::string_view text) {
  ReadResult result;
  ForEachToken(text, [&result](std::string_view, const Reading& reading) {
    Add(reading, result);
    return true;
  });
  return result;
}

std::vector<WordCount> UnrecognisedWords(std::string_view text, std::size_t limit) {
  std::vector<WordCount> words;
  if (limit == 0) return words;
  // Read to the end, for the counts; a word past the limit is only counted as there being more.
  ForEachToken(text, [&words, limit](std::string_view token, const Reading& reading) {
    if (reading.kind != Reading::Unknown) return true;
    const auto seen = std::find_if(words.begin(), words.end(), [&](const WordCount& w) { return w.word == token; });
    if (seen != words.end()) {
      ++seen->count;
    } else if (words.size() < limit) {
      words.push_back({std::string(token), 1});
    } else {
      return false;
    }
    return true;
  });
  return words;
}

std::size_t WriteReadResult(const ReadResult& result, char* out) {
  const auto put = [&out](std::string_view text) { out = std::copy(text.begin(), text.end(), out); };
  char* const start = out;
  if (!result.hasNumberWord) {
    put("not a number");
  } else {
    out = std::to_chars(out, out + 20, result.sum).ptr;
    if (result.errors > 0) {
      put(" - ");
      out = std::to_chars(out, out + 20, result.errors).ptr;
      put(" error(s)");
    }
  }
  return static_cast<std::size_t>(out - start);
}

std::string FormatReadResult(const ReadResult& result, const ReadResultWording& wording) {
  if (!result.hasNumberWord) return std::string(wording.notANumber);
  const std::string sum = std::to_string(result.sum);
  if (result.errors == 0) return sum;
  std::string text(wording.withErrors);
  // Each place holder once, the sum's first: a sum never holds "%2".
  for (const auto& [holder, value] : {std::pair{"%1", sum}, std::pair{"%2", std::to_string(result.errors)}}) {
    if (const std::size_t at = text.find(holder); at != std::string::npos) text.replace(at, 2, value);
  }
  return text;
}

}  // namespace velkaro
