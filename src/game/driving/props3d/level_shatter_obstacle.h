#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/flow/feedback/clip_type.h"

namespace engine {
class Rigidbody3D;
}

namespace game {

class RearWheelDrive;

/// An obstacle that bursts into its pieces when the 3D car, or something thrown by it, enters its trigger.
class LevelShatterObstacle : public engine::Component {
 public:
  /// Breaks it, once. A related obstacle neither scores nor sounds.
  void HitTarget(engine::Rigidbody3D* hitRigid, RearWheelDrive* rwd, bool itsRelatedObject);

  engine::Event<> OnTriggered;
  std::vector<ClipType> clipsOnTrigger;  ///< One of them sounds.
  engine::Vec2 clipsPitchRandom{0.9f, 1.1f};
  engine::Vec2 clipsSoundRandom{0.4f, 0.6f};  ///< The range of the volume.
  bool addPointsOnHit = true;
  engine::Ref<engine::SceneObject> wholeObject;  ///< Optional: shown until the hit, in place of the pieces.
  /// Its children are the pieces; its own object by default. Without children the obstacle is its only piece.
  engine::Ref<engine::SceneObject> shatterParent;
  float explosionForce = 3000;  ///< Newtons.
  float explosionRadius = 10;   ///< Metres.
  std::vector<engine::Ref<LevelShatterObstacle>> relatedShatterObjects;

 private:
  struct Piece {
    engine::Ref<engine::Rigidbody3D> rigid;
    engine::Ref<engine::Collider3D> collider;
  };

  void OnCreate() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;

  void Announce(engine::Vec3 position) const;

  engine::Ref<engine::Collider3D> collider;
  std::vector<Piece> pieces;
  bool disableMainCollider = true;
  bool isTriggered = false;
};

}  // namespace game
