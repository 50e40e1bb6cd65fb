#pragma once

#include <LinearMath/btTransform.h>

#include <optional>

class btCollisionShape;
class btConvexShape;

/// Exact geometric tests between two placed shapes. Triangle meshes only have a front side.
namespace engine::physics3d {

struct ShapeHit {
  btScalar fraction;  ///< How far along the path, 0..1.
  btVector3 point;
  btVector3 normal;  ///< Of the surface that was met.
};

/// The normal of a triangle's front, from which its corners are seen clockwise.
btVector3 FrontNormal(const btVector3& a, const btVector3& b, const btVector3& c);

/// Where a ray first meets `target`. A ray that starts inside a convex shape does not meet it.
std::optional<ShapeHit> CastRay(const btVector3& from, const btVector3& to, const btCollisionShape& target,
                                const btTransform& targetPose);

/// Where `shape`, moved by `motion` without turning, first runs into `target`.
std::optional<ShapeHit> CastShape(const btConvexShape& shape, const btTransform& pose, const btVector3& motion,
                                  const btCollisionShape& target, const btTransform& targetPose);

/// Whether `shape` touches `target` anywhere on the straight way from `pose` to `pose` + `motion`.
bool TouchesAlong(const btConvexShape& shape, const btTransform& pose, const btVector3& motion,
                  const btCollisionShape& target, const btTransform& targetPose);

}  // namespace engine::physics3d
