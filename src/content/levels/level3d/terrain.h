#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/levels/profile.h"

namespace engine {
class CollisionMesh;
}

namespace content {

/// The ground of a 3D level: a valley floor that follows a profile along z, between sides that rise or fall away.
/// Its triangles grow with their distance from the middle.
class Terrain {
 public:
  using Triangle = std::array<engine::Vec3, 3>;

  explicit Terrain(const engine::Data& ground);

  const Profile& Floor() const { return floor; }
  /// Between one pair of columns each, from left to right; within a strip they run along z.
  const std::vector<std::vector<Triangle>>& Strips() const { return strips; }
  /// On the triangles themselves; beyond the edge, on the plane of the nearest.
  float HeightAt(float x, float z) const;
  engine::Vec3 NormalAt(float x, float z) const;
  std::shared_ptr<const engine::CollisionMesh> BuildCollisionMesh() const;

  static engine::Vec3 NormalOf(const Triangle& triangle);

 private:
  struct Column {
    float x, rise, roughness;
    float step = 0;  ///< Between its points along z.
  };

  std::vector<engine::Vec3> PointsOf(const Column& column) const;
  const Triangle& TriangleAt(float x, float z) const;

  Profile floor;
  std::vector<Column> columns;
  std::vector<std::vector<Triangle>> strips;
};

/// Smooth and repeatable, between -1 and 1, with about one hill for each unit.
float Noise(engine::Vec2 point);

}  // namespace content
