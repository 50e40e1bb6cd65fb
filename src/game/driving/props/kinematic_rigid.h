#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace game {

/// A prop that stands still until a car reaches it, and is an ordinary body from then on.
/// The component is enabled while it waits.
class KinematicRigid : public engine::Component {
 public:
  /// Releases a 3D prop and those related to it.
  void EnableRigid();
  /// Releases a 2D prop and those related to it.
  void EnableRigid2D();

  bool addCarVelocity = true;  ///< It takes on part of the car's motion.
  bool playSound = true;
  engine::Vec2 playSoundDelay;          ///< The range of a 3D prop's delay before its crack, in seconds.
  bool ignoreGroundCollisions = false;  ///< A 2D prop will fall through the ground that it touches.
  std::vector<engine::Ref<KinematicRigid>> relatedKinematics;
  /// At the release.
  engine::Event<> TriggerEnterEvent;

 private:
  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  /// Announces the release and passes it on.
  void Disarm(void (KinematicRigid::*release)());
};

}  // namespace game
