#pragma once

#include <optional>

#include "engine/math/vectors.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider2D;

struct RayHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

/// The one 2D physics world.
class World2D {
 public:
  static Vec2 Gravity();
  static void SetGravity(Vec2 acceleration);

  /// Whether colliders on two layers meet, as solids or as triggers. At first all do.
  static void SetLayersCollide(int layerA, int layerB, bool collide);

  /// The nearest solid collider along a ray.
  static std::optional<RayHit2D> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask = AllLayers);

  // The engine's own steps.
  /// Puts the objects where their bodies really are.
  static void ShowSimulatedPoses();
  /// Simulates one physics step and delivers its contacts.
  static void Step();
  /// Puts the objects between their bodies' last two poses, for drawing.
  static void ShowInterpolatedPoses();
};

}  // namespace engine
