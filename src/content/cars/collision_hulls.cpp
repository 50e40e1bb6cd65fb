/*
 * Builds the points of two convex collision shapes: the eight corners of a box, and two rings of
 * rim points for a wheel.
 */
#include "content/cars/collision_hulls.h"

#include "engine/math/scalars.h"
#include "engine/physics3d/collision_mesh.h"

using namespace engine;

namespace content::hulls {

std::shared_ptr<const CollisionMesh> Box(const Bounds& bounds) {
  constexpr float LeastExtent = 0.05f;
  // Extents are half sizes, so even a flat piece comes out 0.1 thick.
  const Vec3 extents = glm::max(bounds.Extents(), LeastExtent);
  std::vector<Vec3> corners;
  // The low three bits of `i` choose the signs: 5 gives (1, -1, 1).
  for (int i = 0; i < 8; ++i)
    corners.push_back(bounds.Center() + extents * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
  return std::make_shared<CollisionMesh>(std::move(corners));
}

std::shared_ptr<const CollisionMesh> Wheel(float radius, float width) {
  constexpr int Sides = 12;
  std::vector<Vec3> rim;
  for (int i = 0; i < Sides; ++i) {
    const float angle = 2 * Pi * i / Sides;
    for (const float x : {-width / 2, width / 2})
      rim.push_back({x, radius * std::cos(angle), radius * std::sin(angle)});
  }
  return std::make_shared<CollisionMesh>(std::move(rim));
}

}  // namespace content::hulls
