#pragma once

#include <vector>

#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/rigidbody_3d.h"

namespace engine {

struct ContactPoint3D {
  Vec3 point;
  Vec3 normal;  ///< From the other collider towards this one.
  Collider3D* thisCollider = nullptr;
  Collider3D* otherCollider = nullptr;
};

/// Two solid colliders touching, as one of them sees it. Good only during the call that delivers it.
struct Collision3D {
  Collider3D* collider = nullptr;        ///< The other collider.
  Rigidbody3D* rigidbody = nullptr;      ///< The other body; none for the static world.
  SceneObject* other = nullptr;          ///< The other body's object, or without a body the other collider's.
  Vec3 relativeVelocity;                 ///< The other's velocity minus this one's, before the impact.
  std::vector<ContactPoint3D> contacts;  ///< Never empty; at the collision's end, the last ones.
};

}  // namespace engine
