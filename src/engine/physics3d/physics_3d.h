#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider3D;
class Rigidbody3D;

struct RaycastHit3D {
  Collider3D* collider = nullptr;
  Rigidbody3D* rigidbody = nullptr;  ///< None for the static world.
  Vec3 point, normal;
  float distance = 0;
};

/// The 3D simulation as a whole: its settings, questions about it, and its steps.
class Physics3D {
 public:
  static constexpr Vec3 DefaultGravity{0, -9.81f, 0};
  static constexpr float Unlimited = std::numeric_limits<float>::infinity();

  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);

  /// All layers meet until told otherwise. This holds for triggers and wheels too.
  static void SetLayersCollide(int first, int second, bool collide);
  /// From now on the two neither collide nor trigger each other.
  static void IgnoreCollision(Collider3D& first, Collider3D& second);

  /// The nearest collider on the ray, solid or trigger. One that holds the ray's origin is not hit.
  static std::optional<RaycastHit3D> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Unlimited,
                                             LayerMask layers = AllLayers);
  /// Every collider that a moving sphere touches, nearest first. Those that it starts in have distance 0.
  static std::vector<RaycastHit3D> SphereCastAll(Vec3 origin, float radius, Vec3 direction,
                                                 float maxDistance = Unlimited, LayerMask layers = AllLayers);

  // The engine's own steps.
  /// Puts the transforms of moving bodies back to their simulated poses.
  static void RestorePoses();
  /// Simulates one step, then delivers its contacts.
  static void Step();
  /// Puts the transforms of moving bodies where they are to be drawn.
  static void InterpolatePoses();
};

}  // namespace engine
