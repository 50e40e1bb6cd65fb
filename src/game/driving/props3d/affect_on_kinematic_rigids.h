#pragma once

#include "engine/physics3d/collider_3d.h"
#include "engine/physics3d/rigidbody_3d.h"

namespace game {

/// Marks what may knock waiting props and live-ops targets loose.
class AffectOnKinematicRigids : public engine::Component {
 public:
  /// Whether the collider's own object has the mark.
  static bool IsOn(const engine::Collider3D& collider) { return collider.Get<AffectOnKinematicRigids>() != nullptr; }

  engine::Ref<engine::Rigidbody3D> rigid;  ///< The body on the same object, if any.

 private:
  void OnCreate() override { rigid = Get<engine::Rigidbody3D>(); }
};

}  // namespace game
