#pragma once

#include "engine/physics3d/collider_3d.h"

// The shapes that a collider can have. Sizes are metres before the object's scale.
namespace engine {

class CollisionMesh;

class BoxCollider3D : public Collider3D {
 public:
  explicit BoxCollider3D(Vec3 size = Vec3(1), Vec3 center = {}) : Collider3D(center), size(size) {}

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onDynamicBody) const override;

  Vec3 size;
};

/// It takes the largest of the object's three scales.
class SphereCollider3D : public Collider3D {
 public:
  explicit SphereCollider3D(float radius = 0.5f, Vec3 center = {}) : Collider3D(center), radius(radius) {}

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onDynamicBody) const override;

  float radius;
};

/// It lies along one of the object's axes; its length includes the round ends.
class CapsuleCollider3D : public Collider3D {
 public:
  enum Axis { X, Y, Z };

  CapsuleCollider3D(float radius, float length, Axis along = Y, Vec3 center = {})
      : Collider3D(center), radius(radius), length(length), along(along) {}

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onDynamicBody) const override;

  float radius, length;
  Axis along;
};

/// The mesh's own triangles, or its convex hull: when asked for, as a trigger, and on a body that is not kinematic.
class MeshCollider3D : public Collider3D {
 public:
  explicit MeshCollider3D(std::shared_ptr<const CollisionMesh> mesh, bool convex = false)
      : mesh(std::move(mesh)), convex(convex) {}

 private:
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale, bool onDynamicBody) const override;

  std::shared_ptr<const CollisionMesh> mesh;
  bool convex;
};

}  // namespace engine
