#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

/// Announces its body's collisions once for each collider involved, so that a part can learn of its own hits.
class RigidEventSender : public engine::Component {
 public:
  using CollisionDelegate = engine::Event<engine::Collider3D&>;

  /// For all senders. It is off from the 3D car's set-up until a second after its launch.
  static inline bool AllowSendEvents = true;

  CollisionDelegate CollisionEnterEvent, CollisionStayEvent, CollisionExitEvent;

 private:
  void OnCollisionEnter3D(const engine::Collision3D& hit) override { Forward(hit, CollisionEnterEvent); }
  void OnCollisionStay3D(const engine::Collision3D& hit) override { Forward(hit, CollisionStayEvent); }
  void OnCollisionExit3D(const engine::Collision3D& hit) override { Forward(hit, CollisionExitEvent); }

  void Forward(const engine::Collision3D& hit, const CollisionDelegate& event);

  std::vector<engine::Collider3D*> collisionColliders;  ///< Kept only for its memory.
};

}  // namespace game
