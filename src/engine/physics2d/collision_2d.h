#pragma once

#include <span>

#include "engine/math/vectors.h"

namespace engine {

class Body2D;
class Collider2D;
class SceneObject;

/// A contact between two solid 2D colliders, as one of them sees it. Good only during the call that brings it.
struct Collision2D {
  SceneObject* other = nullptr;  ///< The other collider's object.
  Collider2D* otherCollider = nullptr;
  Body2D* otherBody = nullptr;   ///< None for fixed scenery.
  std::span<const Vec2> points;  ///< In the world; empty when the contact ends.
};

}  // namespace engine
