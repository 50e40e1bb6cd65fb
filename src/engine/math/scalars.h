#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

/// Unlike std::clamp it tolerates low > high: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

/// Blends numbers, vectors or colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float factor) {
  return from + (to - from) * factor;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float factor) {
  return LerpUnclamped(from, to, Clamp01(factor));
}

/// Where the value lies between from and to, 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

constexpr float SmoothStep(float from, float to, float factor) {
  const float t = Clamp01(factor);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

constexpr float MoveTowards(float from, float to, float maxStep) { return from + Clamp(to - from, -maxStep, maxStep); }

/// 1 for zero too.
constexpr float Sign(float value) { return value < 0 ? -1.f : 1.f; }

/// Wraps into 0..length.
inline float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0.f, length);
}
inline float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

/// The shortest turn between two angles in degrees, -180..180.
inline float DeltaAngle(float from, float to) {
  const float delta = Repeat(to - from, 360);
  return delta > 180 ? delta - 360 : delta;
}

inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

/// Drops the fraction. Saturates at the ends of int's range, and NaN gives 0.
inline int TruncateToInt(double value) {
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, -2147483648.0, 2147483647.0));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

}  // namespace engine
