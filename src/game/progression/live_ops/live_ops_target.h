#pragma once

#include "engine/scene/component.h"
#include "game/progression/fwd.h"

namespace game {

/// The trigger that wins the mission: the target shatters when the car, or something that it pushed, arrives.
class LiveOpsTarget : public engine::Component {
 public:
  void HitTarget(engine::Rigidbody3D& hitter);

  /// Each child is a shard: a kinematic body whose collider is a trigger until the hit.
  engine::Ref<engine::SceneObject> shatterParent;

 private:
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  void ReleaseShards();
};

}  // namespace game
