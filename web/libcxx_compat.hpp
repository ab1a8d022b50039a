// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// emscripten 3.1.6's libc++ lacks std::bit_cast and some std::ranges
// algorithms; the words use them in constant expressions. Forced into the
// web build only, as the same functions over the builtin and iterators.
#pragma once
#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
#if !defined(__cpp_lib_ranges)
namespace std::ranges {
template <class Range, class Value, class Projection>
constexpr std::ptrdiff_t count(const Range& range, const Value& value, Projection projection) {
  std::ptrdiff_t n = 0;
  for (const auto& element : range) n += std::invoke(projection, element) == value ? 1 : 0;
  return n;
}
template <class Range, class Predicate>
constexpr bool none_of(const Range& range, Predicate predicate) {
  return std::none_of(std::begin(range), std::end(range), predicate);
}
template <class Range, class Predicate>
constexpr bool all_of(const Range& range, Predicate predicate) {
  return std::all_of(std::begin(range), std::end(range), predicate);
}
}  // namespace std::ranges
#endif
#if !defined(__cpp_lib_smart_ptr_for_overwrite)
namespace std {
template <class T>
requires std::is_unbounded_array_v<T> std::unique_ptr<T> make_unique_for_overwrite(std::size_t n) {
  return std::unique_ptr<T>(new std::remove_extent_t<T>[n]);
}
}  // namespace std
#endif
