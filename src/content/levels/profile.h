#pragma once

#include "engine/data/data.h"
#include "engine/math/vectors.h"

namespace content {

/// The top of a piece of ground or of a range of hills: a line of at least two points from left to right.
struct Profile {
  /// From a list of [x, y] or [x, y, radius]; a radius rounds that corner off with an arc.
  static Profile Read(const engine::Data& corners);

  float Left() const { return points.front().x; }
  float Right() const { return points.back().x; }
  bool Spans(float x) const { return x >= Left() && x <= Right(); }
  float Lowest() const;
  /// Beyond its ends, the height of the nearer end.
  float HeightAt(float x) const;
  /// Degrees, rising to the right positive.
  float SlopeAt(float x) const;

  std::vector<engine::Vec2> points;
};

}  // namespace content
