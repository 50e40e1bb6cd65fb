#pragma once

// Private to physics2d.

#include <box2d/box2d.h>

#include <functional>

#include "engine/scene/component.h"

namespace engine {

/// Nothing is simulated farther than this from the origin, in metres.
inline constexpr float WorldReach2D = 1e6f;

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }
inline bool IsWithinReach(Vec2 point) { return Length(point) <= WorldReach2D; }

inline Collider2D& ColliderOf(b2Fixture& fixture) {
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// Visits the convex shapes that make up a collider, scaled and in the unscaled space of `frame`, its own object or
/// one above it. What is too small or too large to simulate is left out.
void ForEachShape(const Collider2D& collider, const SceneObject& frame,
                  const std::function<void(const b2Shape&)>& visit);

}  // namespace engine
