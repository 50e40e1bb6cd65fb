#pragma once

#include <vector>

#include "engine/math/vectors.h"

namespace engine {

/// The outline of a 2D collider, in its object's space.
struct Shape2D {
  enum class Kind { Circle, Capsule, Polygon, Edge };

  static Shape2D Circle(float radius, Vec2 center = {}) { return {Kind::Circle, {center}, radius}; }
  /// Two half circles about the given points, and what lies between them.
  static Shape2D Capsule(Vec2 from, Vec2 to, float radius) { return {Kind::Capsule, {from, to}, radius}; }
  /// Convex or not, in either winding. Its sides must not cross.
  static Shape2D Polygon(std::vector<Vec2> corners) { return {Kind::Polygon, std::move(corners)}; }
  static Shape2D Box(Vec2 size, Vec2 center = {}) {
    const Vec2 low = center - size / 2.f, high = center + size / 2.f;
    return Polygon({low, {high.x, low.y}, high, {low.x, high.y}});
  }
  /// An open line that things slide along without catching. It is solid from its left only: from above, when it is
  /// drawn from left to right.
  static Shape2D Edge(std::vector<Vec2> points) { return {Kind::Edge, std::move(points)}; }

  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;
  float radius = 0;
};

}  // namespace engine
