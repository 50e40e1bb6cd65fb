#pragma once

#include <memory>

#include "engine/math/bounds.h"

namespace engine {
class CollisionMesh;
}

// Simple convex shapes for mesh colliders.
namespace content::hulls {

/// No side is thinner than a hand, so that even a flat piece can lie on the ground.
std::shared_ptr<const engine::CollisionMesh> Box(const engine::Bounds& bounds);
/// With its axle along x.
std::shared_ptr<const engine::CollisionMesh> Wheel(float radius, float width);

}  // namespace content::hulls
