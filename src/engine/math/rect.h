/*
 * Describes a rectangle by two corners, where a maximum that isn't above its minimum, or a NaN,
 * makes it empty.
 */
#pragma once

#include "engine/math/vectors.h"

namespace engine {

/// An axis-aligned rectangle from its lower left to its upper right corner.
struct Rect {
  Vec2 min, max;

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  // The upper edges are left out, so a point on the border of two adjoining rectangles lies in one
  // only.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  // Rectangles that are apart give a max below min, which IsEmpty reports.
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
