#pragma once

#include "engine/scene/component.h"

namespace engine {
class Rigidbody3D;
}

namespace game {

/// After each hit on its object's collider, damps the spin of the body above it for a while.
/// All of these share one slow period, so several may sit on one body.
class SlowRigidbodyRotate : public engine::Component {
 private:
  void OnCreate() override;
  void OnDisable() override;

  void HandleCollision(engine::Collider3D& hitCollider);
  engine::Routine RigidSlowCoroutine();
  void RestoreDrag();

  static inline float TimeToEndSlowingRotate = 0;
  static inline bool IsRigidSlowed = false;

  engine::Ref<engine::Rigidbody3D> rigid;
  engine::Ref<engine::Collider3D> collider;
  float defaultAngularDrag = 0;
};

}  // namespace game
