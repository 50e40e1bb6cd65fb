/*
 * Turns a collider's size and its object's scale into a Bullet shape. Each MakeShape scales first,
 * then returns null if the result is too thin or small to collide, so callers must expect null.
 * Mirroring scales are made positive for box, sphere and capsule, while a mesh keeps the sign so
 * that its points are mirrored too.
 */
#include "engine/physics3d/shape_colliders.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics3d/collision_mesh.h"
#include "engine/physics3d/detail/conversions.h"

namespace engine {
namespace {

constexpr float SmallestSize = 1e-3f;
/// The rounded skin that keeps shallow contacts cheap and exact, in metres.
constexpr float Skin = 0.02f;

float Smallest(Vec3 v) { return std::min({v.x, v.y, v.z}); }
float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider3D::MakeShape(Vec3 scale, bool) const {
  const Vec3 half = glm::abs(size * scale) / 2.f;
  if (Smallest(half) < SmallestSize) return nullptr;
  // Bullet counts a box's margin inside its half extents, so the skin does not enlarge it. The
  // margin stays below the thinnest half: a half of 0.01 gets 0.005, not 0.02.
  auto box = std::make_unique<btBoxShape>(physics3d::ToBullet(half));
  box->setMargin(std::min(Skin, Smallest(half) / 2));
  return box;
}

std::unique_ptr<btCollisionShape> SphereCollider3D::MakeShape(Vec3 scale, bool) const {
  const float scaled = radius * Largest(glm::abs(scale));
  if (scaled < SmallestSize) return nullptr;
  return std::make_unique<btSphereShape>(scaled);
}

std::unique_ptr<btCollisionShape> CapsuleCollider3D::MakeShape(Vec3 scale, bool) const {
  scale = glm::abs(scale);
  const float scaled = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // Bullet wants the length between the round ends. Radius 0.5 and length 2 leave 1; a length of
  // 0.8 would give -0.2, so it becomes 0 and the capsule a sphere.
  const float straight = std::max(length * scale[along] - 2 * scaled, 0.f);
  if (scaled < SmallestSize) return nullptr;
  if (along == X) return std::make_unique<btCapsuleShapeX>(scaled, straight);
  if (along == Z) return std::make_unique<btCapsuleShapeZ>(scaled, straight);
  return std::make_unique<btCapsuleShape>(scaled, straight);
}

std::unique_ptr<btCollisionShape> MeshCollider3D::MakeShape(Vec3 scale, bool onDynamicBody) const {
  if (!mesh || Smallest(glm::abs(scale)) < SmallestSize) return nullptr;
  if (!convex && !onDynamicBody && !IsTrigger() && mesh->HasTriangles()) {
    // The shape only points to the mesh's tree, so the mesh must outlive it.
    return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->Tree(), physics3d::ToBullet(scale));
  }
  if (mesh->HullPoints().empty()) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& point : mesh->HullPoints()) hull->addPoint(physics3d::ToBullet(point * scale), false);
  // A hull's margin lies outside its points. It is set before the bounds are computed because they
  // include it; addPoint's false put that work off until all points are in.
  hull->setMargin(Skin);
  hull->recalcLocalAabb();
  return hull;
}

}  // namespace engine
