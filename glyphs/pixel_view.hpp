// SPDX-FileCopyrightText: 2026 The Velkaro developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture in memory that the numeral drawing works on, whoever owns it
// (a QImage on the desktop, a canvas buffer on the web).
#pragma once

#include <cstddef>
#include <cstdint>

namespace velkaro {

inline constexpr std::uint32_t kWhitePixel = 0xffffffffu;

// 0xffRRGGBB pixels, row y starting `stride` pixels after row y - 1.
template <typename Pixel>
struct BasicPixelView {
  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;

  Pixel* Row(int y) const { return pixels + y * stride; }
};

using PixelView = BasicPixelView<std::uint32_t>;
using ConstPixelView = BasicPixelView<const std::uint32_t>;

}  // namespace velkaro
