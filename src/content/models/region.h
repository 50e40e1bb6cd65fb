#pragma once

#include <vector>

#include "content/models/mesh_builder.h"

namespace content {

/// A convex part of space, for cutting and painting meshes. The outlines must be convex.
class Region {
 public:
  /// All of space.
  Region() = default;

  /// What lies behind an outline in (z, y), seen from the side.
  static Region FromSide(const Outline& outline) { return Prism(outline, 2, 1); }
  /// What lies behind an outline in (x, y), seen from the front or the back.
  static Region FromEnd(const Outline& outline) { return Prism(outline, 0, 1); }
  /// What lies under an outline in (x, z).
  static Region FromAbove(const Outline& outline) { return Prism(outline, 0, 2); }

  // Each narrows a copy to a range along one axis.
  Region X(float min, float max = Far) const { return Within(0, min, max); }
  Region Y(float min, float max = Far) const { return Within(1, min, max); }
  Region Z(float min, float max = Far) const { return Within(2, min, max); }

  /// A point p is inside while dot(plane, (p, 1)) is not negative for any of these.
  const std::vector<engine::Vec4>& Planes() const { return planes; }

  static constexpr float Far = 1e4f;

 private:
  static Region Prism(const Outline& outline, int firstAxis, int secondAxis);
  Region Within(int axis, float min, float max) const;

  std::vector<engine::Vec4> planes;
};

}  // namespace content
