#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "engine/math/color.h"
#include "engine/render/image.h"

namespace test {

/// A pixel's colour, equal to another when no channel differs by more than rounding and filtering explain.
struct Pixel {
  Pixel(engine::Color color) : Pixel(color.r * 255, color.g * 255, color.b * 255) {}
  Pixel(int r, int g, int b) : r(r), g(g), b(b) {}

  bool operator==(const Pixel& other) const {
    return std::abs(r - other.r) <= 4 && std::abs(g - other.g) <= 4 && std::abs(b - other.b) <= 4;
  }
  friend std::ostream& operator<<(std::ostream& out, const Pixel& p) { return out << p.r << ' ' << p.g << ' ' << p.b; }

  int r, g, b;
};

/// The pixel at fractions of the picture from its bottom left.
inline Pixel PixelAt(const engine::Image& image, float x, float y) {
  const std::uint8_t* bytes = image.At(static_cast<int>(x * image.width), static_cast<int>((1 - y) * image.height));
  return {bytes[0], bytes[1], bytes[2]};
}

/// The most that any channel of two pictures of one size differs by.
inline int LargestDifference(const engine::Image& a, const engine::Image& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
  return largest;
}

}  // namespace test
