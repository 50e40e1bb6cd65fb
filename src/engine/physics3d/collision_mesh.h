#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vectors.h"

class btBvhTriangleMeshShape;

namespace engine {

/// Triangles for mesh colliders to share. A triangle is solid only from its front, where cross(b - a, c - a) points.
class CollisionMesh {
 public:
  /// A mesh that is only ever used as a convex hull needs no indices.
  explicit CollisionMesh(std::vector<Vec3> points, std::vector<uint32_t> indices = {});
  CollisionMesh(const CollisionMesh&) = delete;
  ~CollisionMesh();

  bool HasTriangles() const { return indices.size() >= 3; }
  /// The corners of its convex hull, worked out on first use.
  const std::vector<Vec3>& HullPoints() const;
  /// Its search tree, built on first use.
  btBvhTriangleMeshShape& Tree() const;

 private:
  struct TreeData;

  std::vector<Vec3> points;
  std::vector<uint32_t> indices;
  mutable std::vector<Vec3> hullPoints;
  mutable std::unique_ptr<TreeData> tree;
};

}  // namespace engine
