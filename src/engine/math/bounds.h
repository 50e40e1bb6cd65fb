#pragma once

#include "engine/math/vectors.h"

namespace engine {

/// An axis-aligned box. It starts as a point at the origin.
struct Bounds {
  Vec3 min, max;

  static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }
  /// Half the size.
  Vec3 Extents() const { return Size() / 2.f; }

  void Encapsulate(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};

}  // namespace engine
