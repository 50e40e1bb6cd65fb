#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity in 0..1, not premultiplied. It starts as opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  /// From "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above; the opacity stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
