#pragma once

#include <vector>

#include "engine/math/vectors.h"

namespace engine {

/// A value over time (or over anything else), as cubic pieces between keys.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< Slope in value per unit of time.
    float outTangent = 0;
  };
  /// What lies before the first key and after the last.
  enum class Wrap { Clamp, Loop, PingPong };

  Curve() = default;
  explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);

  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
  /// Straight lines through (time, value) points in rising time.
  static Curve Polyline(const std::vector<Vec2>& points);
  /// A rounded line through (time, value) points in rising time that never overshoots them.
  static Curve Smooth(const std::vector<Vec2>& points);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

  Wrap wrap = Wrap::Clamp;

 private:
  std::vector<Key> keys;
};

}  // namespace engine
